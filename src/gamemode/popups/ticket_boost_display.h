#pragma once

#include <string>

#include "core/app/common_behaviour.h"

namespace engine {
class SkeletonGraphic;
class Text;
} // namespace engine

namespace KVRT {

// The result's badge for a running ticket boost, with the time that it has left.
class TicketBoostDisplay : public CommonBehaviour {
public:
    // Hides when no boost runs. `payOut` is called at the moment at which the badge gives up its tickets.
    void Refresh(Action<> payOut = {});
    void Hide();
    // "01:05", or "01:02:05" from an hour up.
    static std::string FormatTime(int seconds);

    Ref<SkeletonGraphic> _spine;
    Ref<Text> _timeText;
    Ref<Node> _goal; // where the tickets fly

private:
    Routine CountDown();

    Task _timer;

    WIRED(_spine, _timeText, _goal)
};

} // namespace KVRT
