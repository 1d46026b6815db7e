#pragma once

#include <functional>

#include "lobby/buttons/side_buttons.h"

namespace engine {
class SkeletonGraphic;
class Text;
} // namespace engine

namespace KVRT {

// The crown of a lifetime VIP, which explains itself when tapped.
class OldVIPButton : public LobbySideButton {
public:
    WIRED(_vipSpine)
    void Refresh() override;

    Ref<SkeletonGraphic> _vipSpine;
};

// This edition sells no subscription, so the button stays out of sight.
class VIPSubscriptionButton : public LobbySideButton {
public:
    void Refresh() override { GetNode().SetActive(false); }
};

// The first days' bundle, offered for a while after it starts.
class StarterBundleButton : public LobbySideButton {
public:
    WIRED(_timerLabel)
    void Refresh() override;
    // It has just come on since the last refresh, so the lobby may show its pack.
    bool ShowPopup = false;

    Ref<Text> _timerLabel;
};

// The days without adverts that a bundle gave, counted down.
class LimitedNoAdsButton : public LobbySideButton {
public:
    WIRED(_timerLabel)
    void Refresh() override;
    // They have just run out since the last refresh.
    bool ShowPopup = false;

    Ref<Text> _timerLabel;

private:
    Routine Countdown(int minutes);

    Task _countdown;
};

} // namespace KVRT
