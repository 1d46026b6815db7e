#pragma once

#include "core/app/common_behaviour.h"
#include "engine/routine/routine.h"
#include "engine/tween/tween.h"

namespace engine {
class CanvasGroup;
}

namespace KVRT {

// A control that the tutorial opens: it shows `normal` once tutorial phase `unlockedAt` is done, and `locked` before.
class LockUI : public CommonBehaviour {
public:
    void Refresh();
    void OnEnable() override { Refresh(); }
    virtual bool IsUnlocked() const;

    int unlockedAt = 0;
    Ref<Node> normal, locked;

    WIRED(normal, locked)
};

// The missions' button, which the first mission of the day also opens.
class MissionButtonLockUI : public LockUI {
public:
    static constexpr int kOpeningMission = 27;

    bool IsUnlocked() const override;
};

// A word that something is locked: it fades in, stays a while, and fades out.
class LockedNoticeDisplay : public CommonBehaviour {
public:
    void OnCreate() override;
    // Starts again from the alpha it has: a notice half faded in takes half the time to come back.
    void Show();

    Ref<CanvasGroup> canvasGroup;
    float fadeInDuration = 0.5f, fadeOutDuration = 0.5f, visibleDuration = 2;

    WIRED(canvasGroup)

private:
    Routine Sequence();

    Task _sequence;
    Tween _fadeIn, _fadeOut;
};

} // namespace KVRT
