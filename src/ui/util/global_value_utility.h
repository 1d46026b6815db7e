#pragma once

#include "data/tables/mission_types.h"
#include "data/tables/music_types.h"
#include "data/tables/tower_types.h"

namespace KVRTUtility {

enum class TabMenuType { None, Stage, Like, Spcial };
enum class CollectSortType { OrderNumberAsc, OrderNumberDesc, StateAsc, StateDesc, Like, GradeAsc, GradeDesc, Max };
enum class MissionOpenType { Daily, Stamp, Challenge };

// What the screens remember across scenes for one run. None of it is saved.
struct GlobalValueUtility {
    // A stored list position of 1 means that none is stored.
    static inline MusicSortType LobbyMusicLikeTabSortType = MusicSortType::StageNumberAsc;
    static inline TabMenuType gSelectedLobyTabMenu = TabMenuType::Stage;
    static inline float MusicListScrollPosition = 1;

    static inline CollectSortType LobbyCollectSortType = CollectSortType::OrderNumberAsc;
    static inline CollectSortType LobbyCustomCollectSortType = CollectSortType::StateDesc;
    static inline CollectionType gSelectedCollectTabMenu = CollectionType::NoteSkin;
    static inline float CollectionListScrollPosition = 1;

    static inline MissionOpenType gSelectedMissionOpenType = MissionOpenType::Daily;
    static inline bool IsMarbleMissionPlay = false;

    // The look of a preview play.
    static inline int gPreviewThemaIndex = 0, gPreviewNoteSkinIndex = 0;

    // Paid plays since the special-chance offer last counted them, and what that offer holds.
    static inline int PlayMusicCount = 0;
    static inline int gSpecialChanceShopIndex = 0, gSpecialChanceThemaIndex = 0, gSpecialChanceNoteSkinIndex = 0;

    // The total stars at the last reminder about automatic saving.
    static inline int AutoSaveCheckPrevTotlaStarCount = 0;

    static inline bool UseFPS = false, UseMemoryDisplay = false;
};

} // namespace KVRTUtility
