/*
 * Holds the song chosen for play and turns it into a loaded chart. SetSelectedMusicIndex comes
 * first, because SetSkillData looks up the song by the index stored there. ReadChart does the file
 * work without touching any member, so it also serves songs that are not selected. The held chart
 * gives way to the new one once that has been read and parsed.
 */
#include "data/state/in_game_play_data.h"

#include "core/assets/addressable_loader.h"
#include "data/queries/music_queries.h"
#include "data/state/mission_info_data.h"
#include "engine/base/log.h"
#include "gamemode/chart/guitar_json_data.h"
#include "ui/util/global_value_utility.h"

namespace KVRT::GameData {

void InGamePlayData::SetSelectedMusicIndex(int index, bool isHighlight, bool isSpecialChance, bool isMarbleMission) {
    SelectMusicIndex = index;
    IsHighLightPlay = isHighlight;
    IsSpecialChance = isSpecialChance;
    IsMarbleMission = isMarbleMission;
    // The flag lives here and in a global, so writing the member directly would leave the two
    // apart.
    GlobalValueUtility::IsMarbleMissionPlay = isMarbleMission;
}

bool InGamePlayData::IsMarbleSongPlay(int musicIndex, const MissionInfoData& missions, bool isChallenge) const {
    if (!isChallenge) return false;
    if (IsMarbleMission) return true;
    // The test for a positive index keeps a song index of 0 from matching a board whose song is
    // unset, which is also 0.
    return !missions.MarbleMissionComplete && musicIndex > 0 && musicIndex == missions.MarbleMissionMusicIndex;
}

bool InGamePlayData::SetSkillData(const Action<>& loaded) {
    const MusicInfoCSVData* song = MusicInfoUtility::GetMusicInfoData(SelectMusicIndex);
    if (!song) {
        Log::Error("There is no song {}", SelectMusicIndex);
        return false;
    }
    SelectInstrumentType = InstrumentType(song->instrumentType);

    auto chart = ReadChart(*song, AssetGroup::GameScene);
    if (!chart) return false;

    // Empties the old chart object itself, so whoever still shares it sees it emptied too.
    ClearSkillData();
    InGameSkillData = std::move(chart);
    loaded();
    return true;
}

std::shared_ptr<GuitarJsonData> InGamePlayData::ReadChart(const MusicInfoCSVData& song, AssetGroup group) {
    const auto file = AddressableLoader::Load<TextAsset>(song.MusicFileName, AssetFolder::NoteSkillData, group);
    // A missing file and a failed parse both end as an empty optional, and `file` tells them apart
    // in the log.
    auto chart = file ? GuitarJsonData::FromJson(file->Text()) : std::nullopt;
    if (chart) return std::make_shared<GuitarJsonData>(std::move(*chart));
    Log::Error("The chart {} is {}", song.MusicFileName, file ? "unreadable" : "missing");
    return nullptr;
}

void InGamePlayData::ClearSkillData() {
    if (InGameSkillData) InGameSkillData->Clear();
    InGameSkillData.reset();
}

} // namespace KVRT::GameData
