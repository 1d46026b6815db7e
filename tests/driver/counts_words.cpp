// The counts on screen against the player's state, at every frame; and the developer's console, one of the roads that
// change that state.

#include <charconv>
#include <map>
#include <optional>

#include "data/state/data_manager.h"
#include "driver/words.h"
#include "engine/base/time.h"
#include "engine/canvas/survey.h"
#include "engine/canvas/text.h"
#include "engine/platform/debug_console.h"
#include "ui/top_bar/common_top_ui_popup.h"
#include "ui/top_bar/currency_counters.h"
#include "ui/top_bar/goods_counter.h"
#include "ui/top_bar/material_bar_ui.h"
#include "ui/widgets/common_button.h"

namespace driver {
namespace {

using namespace KVRT;

// A whole number as a count draws it ("1,096", "-3"), or nothing for an abbreviated one ("2.5M").
std::optional<std::int64_t> DrawnNumber(std::string_view text) {
    std::string digits;
    for (const char c : text) {
        if (c != ',') digits += c;
    }
    std::int64_t value = 0;
    const auto end = digits.data() + digits.size();
    const auto [at, error] = std::from_chars(digits.data(), end, value);
    if (digits.empty() || error != std::errc() || at != end) return {};
    return value;
}

int Balance(GoodsType goods) {
    const PlayerInfoData& player = DataManager::PlayerInfo;
    switch (goods) {
        case GoodsType::Gold: return player.Gold();
        case GoodsType::Ruby: return player.Ruby();
        default: return player.Ticket();
    }
}

// A top-bar count may roll from what it drew towards the balance, as icons land, but never away from it nor past it:
// any other number is one the player never had.
class CountWatch {
public:
    // Once for each frame drawn: between two frames a script's command may have changed the state that the next frame
    // shows.
    void Check() {
        if (std::exchange(_frame, engine::Time::FrameCount()) == _frame) return;
        const auto bar = CommonTopUIPopup::Instance();
        for (const GoodsType goods : {GoodsType::Gold, GoodsType::Ruby, GoodsType::Ticket}) {
            CheckCount(bar ? bar->CounterOf(goods) : nullptr, Balance(goods));
        }
        // The row of materials under the bar, while it shows.
        const auto materials = bar ? bar->MaterialBarUI : nullptr;
        if (materials) {
            for (const auto& counter : materials->_materialList) {
                if (!counter) continue;
                CheckCount(counter, DataManager::PlayerInfo.MaterialInfo.GetMatrialCount(counter->materialIndex));
            }
            if (materials->_goldenTicket) CheckCount(materials->_goldenTicket, DataManager::PlayerInfo.GoldenTicket());
        }
        CheckTicketBar();
    }

    // Whether the counter drew a number between where it stood and the balance since this was last asked: a count
    // that jumps draws none.
    bool TakeRolled(const std::string& key) { return std::exchange(_rolled[key], false); }

private:
    void CheckCount(const Ref<GoodsCounter>& counter, std::int64_t balance) {
        if (!counter) return;
        const std::string key = counter->GetNode().Path();
        const auto drawn =
            counter->_text && counter->GetNode().IsActive() ? DrawnNumber(counter->_text->GetText()) : std::nullopt;
        if (!drawn) {
            _last.erase(key);
            return;
        }
        const auto last = _last.find(key);
        const std::int64_t from = last == _last.end() ? *drawn : last->second;
        if (*drawn < std::min(from, balance) || *drawn > std::max(from, balance)) {
            Fail("{} drew {} after {}, with {} held", key, *drawn, from, balance);
        }
        if (*drawn != from && *drawn != balance) _rolled[key] = true;
        _last[key] = *drawn;
    }

    // The tower panel's tickets against the next object's price, whenever it shows them, and Build lit when they
    // cover it.
    static void CheckTicketBar() {
        const auto count = engine::FindShown("BottomPanel/Tickets/Count");
        const auto text = count ? count->Get<engine::Text>() : nullptr;
        if (!text) return;
        const std::string& shown = text->GetText();
        const auto slash = shown.find('/');
        if (slash == shown.npos) return;
        const auto tickets = DrawnNumber(std::string_view(shown).substr(0, slash));
        const auto price = DrawnNumber(std::string_view(shown).substr(slash + 1));
        const int held = Balance(GoodsType::Ticket);
        if (tickets && *tickets != held) Fail("the panel's tickets read {} with {} held", shown, held);
        const auto install = engine::FindShown("BottomPanel/Install");
        const auto build = install ? install->Get<UI::CommonButton>() : nullptr;
        if (build && price && build->Interactable() != (held >= *price)) {
            Fail("Build is {} with {} tickets held for {}", build->Interactable() ? "lit" : "dark", held, *price);
        }
    }

    std::map<std::string, std::int64_t> _last;
    std::map<std::string, bool> _rolled;
    std::int64_t _frame = -1;
};

CountWatch& Watch() {
    static CountWatch watch;
    return watch;
}

bool watching = false;

void WatchCounts(Arguments&) {
    if (std::exchange(watching, true)) return;
    CheckEveryFrame([] { Watch().Check(); });
}

void ExpectRolled(Arguments& in) {
    if (!watching) Fail("expect rolled needs watch counts before it");
    const std::string path = NodeNamed(in.Word()).Path();
    if (!Watch().TakeRolled(path)) Fail("{} jumped: it drew no number on its way", path);
}

void Console(Arguments& in) {
    const std::string answer = engine::DebugConsole::Execute(in.Rest());
    if (!answer.empty()) Fail("the console answered: {}", answer);
}

const Word kWatchCounts{"watch counts",
                        "(from here on, at every frame: the top bar's counts and the materials under it only roll "
                        "towards the balances, the panel's tickets read them)",
                        WatchCounts};
const Word kExpectRolled{"expect rolled",
                         "COUNTER (under watch counts: since it was last asked, the counter counted its way to a new "
                         "balance rather than jumping there)",
                         ExpectRolled};
const Word kConsole{"console", "COMMAND VALUE (a developer command, as typed into the game's terminal)", Console};

} // namespace
} // namespace driver
