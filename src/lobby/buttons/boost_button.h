#pragma once

#include "engine/base/date_time.h"
#include "lobby/buttons/side_buttons.h"

namespace engine {
class Text;
class SkeletonGraphic;
class Outline;
} // namespace engine

namespace KVRT::UI {
class CommonButton;
}

namespace KVRT::Config {
class FloatingButtonConfig;
}

namespace KVRT {

// A boost earned by a video a few times a day (or given to VIP players): locked, offered, waiting to be started,
// running with its countdown, or gone for the day.
class LobbyBoostButton : public LobbySideButton {
public:
    WIRED(_button, _spine, _time, _adRemaindCount, _adBadge, _outline, _lockIcon)

    void Refresh() override;
    void StopTimer();
    // Until then the button shows only its lock.
    bool IsFTUEOver() const;

    Ref<UI::CommonButton> _button;
    Ref<SkeletonGraphic> _spine;
    Ref<Text> _time, _adRemaindCount;
    Ref<Outline> _outline;
    Ref<Node> _adBadge, _lockIcon; // the badge holds the count of videos left

protected:
    struct State {
        bool running = false, waiting = false;
        int adsLeft = 0;
        DateTime end;
    };
    // Refills the day's videos first.
    virtual State Read() const = 0;
    // The songs to play before it unlocks, when that is configured.
    virtual int UnlockPlays(const Config::FloatingButtonConfig& config) const = 0;
    virtual bool ShowsAdsLeft() const { return false; }

private:
    Routine Countdown(DateTime end);

    Task _countdown;
};

class TicketBoostButton : public LobbyBoostButton {
protected:
    State Read() const override;
    int UnlockPlays(const Config::FloatingButtonConfig& config) const override;
};

class AngleWindButton : public LobbyBoostButton {
protected:
    State Read() const override;
    int UnlockPlays(const Config::FloatingButtonConfig& config) const override;
    bool ShowsAdsLeft() const override { return true; }
};

} // namespace KVRT
