/*
 * Marks tutorial phases as complete when a later phase, an older app version, the floor level or
 * an unlocked tower slot already implies them. The rules only ever set phases and never clear one,
 * so a second run on the same state changes nothing. The version rule rests on a comparison that
 * eats both dotted strings part by part.
 */
#include "data/state/tutorial_info_data.h"

#include <charconv>
#include <optional>

#include "data/state/data_manager.h"
#include "engine/app/application.h"

namespace KVRT::GameData {
namespace {

constexpr int kFirstClosingPhase = 14, kLastPhase = 18;

// Takes the part before the first dot off `version`.
std::optional<int> TakeNumber(std::string_view& version) {
    const std::string_view part = version.substr(0, version.find('.'));
    // The extra 1 drops the dot. The last part has none, so the cap at the remaining size keeps
    // the cut inside the view.
    version.remove_prefix(std::min(version.size(), part.size() + 1));
    int number = 0;
    const auto [end, error] = std::from_chars(part.data(), part.data() + part.size(), number);
    if (error != std::errc() || end != part.data() + part.size()) return {};
    return number;
}

} // namespace

void TutorialInfoData::NewTutorialCheck() {
    const auto completeClosingPhases = [this] {
        for (int phase = kFirstClosingPhase; phase <= kLastPhase; ++phase) SetTutorialInfo(phase, true);
    };

    if (IsTutorialPhaseComplete(4)) SetTutorialInfo(3, true);
    if (IsVersionOlder(Application::Version(), "1.7.0") && IsTutorialPhaseComplete(10)) completeClosingPhases();
    // Sets the last phase alone; phases 15 to 17 keep their state.
    if (IsTutorialPhaseComplete(kFirstClosingPhase)) SetTutorialInfo(kLastPhase, true);

    PlayerInfoData& player = DataManager::PlayerInfo;
    const TowerInteriorInfo* fourthSlot = player.TowerInteriorInfo.GetTowerInteriorInfo(1, 1, 4);
    if (player.FloorLevel > 1 || (fourthSlot && fourthSlot->IsUnLock)) completeClosingPhases();
}

bool TutorialInfoData::IsVersionOlder(std::string_view current, std::string_view target) {
    while (!current.empty() && !target.empty()) {
        const auto have = TakeNumber(current), want = TakeNumber(target);
        // The first differing pair decides: "1.6.9" against "1.7.0" stops at 6 < 7. A pair with an
        // unreadable part, such as "7b", is passed over.
        if (have && want && have != want) return have < want;
    }
    return false;
}

} // namespace KVRT::GameData
