// Gold that comes with no sign of where it came from: the player sees a larger number and nothing that gave it.

#include <optional>

#include "data/state/data_manager.h"
#include "driver/words.h"
#include "engine/base/time.h"
#include "engine/canvas/survey.h"
#include "engine/scene/scenes.h"
#include "ui/goods/goods_get_manager.h"
#include "ui/top_bar/common_top_ui_popup.h"
#include "ui/top_bar/goods_counter.h"

namespace driver {
namespace {

using namespace KVRT;

// Long enough for a wheel to stop or a box to open and put its coins in the air.
constexpr double kSignWaitSeconds = 10;

bool IsGrantShown() {
    if (const auto goods = GoodsGetManager::Instance(); goods && goods->IsFlying()) return true;
    const auto bar = CommonTopUIPopup::Instance();
    const auto gold = bar ? bar->CounterOf(GoodsType::Gold) : nullptr;
    if (gold && gold->IsEffectRunning()) return true;
    // A song's result lists what the song earned before its coins fly.
    for (const char* sign : {"MessageBox/Message", "InstanceMessage/Toast", "InGameResultPopup"}) {
        if (engine::FindShown(sign)) return true;
    }
    return false;
}

class GrantWatch {
public:
    void Check() {
        if (std::exchange(_frame, engine::Time::FrameCount()) == _frame) return;
        const int gold = DataManager::PlayerInfo.Gold();
        if (gold > _gold && !_rise) _rise = Rise{_gold, 0};
        _gold = gold;
        if (!_rise) return;
        // A song's end has its own pace, and what it earned shows on its result or flies once the lobby is in.
        const std::string& scene = engine::Scenes::ActiveName();
        if (scene != "InGame" && scene != "Loading") _rise->waited += engine::Time::UnscaledDelta();
        if (IsGrantShown()) {
            _rise.reset();
        } else if (_rise->waited > kSignWaitSeconds) {
            Fail("gold rose from {} to {} in {} with nothing flying to it and no message", _rise->from, gold,
                 engine::Scenes::ActiveName());
        }
    }

private:
    struct Rise {
        int from;
        double waited;
    };
    int _gold = DataManager::PlayerInfo.Gold();
    std::optional<Rise> _rise;
    std::int64_t _frame = -1;
};

void WatchGrants(Arguments&) {
    static bool watching = false;
    if (std::exchange(watching, true)) return;
    static GrantWatch watch;
    CheckEveryFrame([] { watch.Check(); });
}

const Word kWatchGrants{"watch grants",
                        "(from here on: gold that rises shows where it came from within 10 s, by icons flying to its "
                        "counter, the counter's glow or a message)",
                        WatchGrants};

} // namespace
} // namespace driver
