#pragma once

#include <memory>

#include "core/assets/asset_folder.h"
#include "core/namespaces.h"
#include "data/tables/music_types.h"
#include "engine/base/callback.h"

namespace KVRT {
struct GuitarJsonData;
struct MusicInfoCSVData;
} // namespace KVRT

namespace KVRT::GameData {

class MissionInfoData;

// Carries the chosen song from the screen that starts it to the loading and in-game scenes. Never saved.
class InGamePlayData {
public:
    int SelectMusicIndex = 0;
    bool IsHighLightPlay = false;
    bool IsSpecialChance = false;
    bool IsMarbleMission = false;
    int PaidGold = 0;     // for a song that has not started yet; leaving it gives this back
    int RefundedGold = 0; // given back on the way to the lobby, which shows it coming
    std::shared_ptr<GuitarJsonData> InGameSkillData;
    InstrumentType SelectInstrumentType = InstrumentType::CLASSIC_GUITAR;

    void SetSelectedMusicIndex(int index, bool isHighlight = false, bool isSpecialChance = false,
                               bool isMarbleMission = false);
    // A challenge play counts for the board when the board started it, or when it is the board's song while a board
    // is laid out: the song list marks that song as the board's, so its score must not be dropped.
    bool IsMarbleSongPlay(int musicIndex, const MissionInfoData& missions, bool isChallenge) const;
    // Loads the selected song's chart and calls `loaded`. When the song or its chart is missing or unreadable, it logs
    // why, keeps the chart it held and answers false: the caller must not go on to play.
    [[nodiscard]] bool SetSkillData(const Action<>& loaded = {});
    // The song's chart, its file held by `group`; empty, with the reason logged, when it is missing or unreadable.
    static std::shared_ptr<GuitarJsonData> ReadChart(const MusicInfoCSVData& song, AssetGroup group);
    void ClearSkillData();
};

} // namespace KVRT::GameData
