#pragma once

#include <functional>

#include "core/namespaces.h"
#include "engine/base/ref.h"
#include "engine/routine/routine.h"
#include "engine/tween/tween.h"

namespace KVRT {

namespace UI {
class CommonText;
} // namespace UI

// A tab's clock and the time left to its missions' turnover. The time is taken once and then stepped each real
// second, on the game object so that it outlives recycled cells. At zero the missions are renewed and the lobby's
// popups close, so the list is never shown stale.
class MissionCountdown {
public:
    void Start(Ref<Node> clock, Ref<UI::CommonText> text, int seconds, bool withDays, std::function<void()> renew);
    void Stop();
    bool IsRunning() const { return bool(_task); }

private:
    Routine Run(Ref<UI::CommonText> text, int seconds, bool withDays, std::function<void()> renew);

    Task _task;
    Tween _spin;
};

} // namespace KVRT
