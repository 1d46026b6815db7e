#pragma once

#include <string>
#include <vector>

#include "lobby/music/music_list_type.h"

namespace KVRT {

// A row of the stage list or the special list. It holds no player record, since one may be created at any time.
struct MusicScrollItemInfo {
    enum class GroupPositionType { Top, Center, Bottom };

    int GroupIndex = 0; // a tower, or a special group's order
    int MusicIndex = -1;
    MusicListType Type = MusicListType::Line;
    GroupPositionType PositionType = GroupPositionType::Center;
    int GroupCount = 1; // the songs that the group lists, in use or not
    std::string towerName;
    int towerLevel = 0; // orders the stage list; 0 in the special list
    const MusicInfoCSVData* musicInfo = nullptr;
    bool isPrevPlay = false;
    bool isUnLock = false;

    bool IsTop() const { return PositionType == GroupPositionType::Top; }
};

// An icon of the stage list's shortcut strip.
struct MusicScrollShortCutItemInfo {
    int TowerIndex = 0;
    int TowerLevel = 0;
    bool isUnLock = false;
    bool isSelect = false;
};

struct MusicListRows {
    // The player's towers in the order in which they were first built, then the others in table order.
    static MusicListRows Stage();
    // In table order.
    static MusicListRows Special();

    std::vector<MusicScrollItemInfo> rows; // a line closes each group
    std::vector<MusicScrollShortCutItemInfo> shortCuts;
};

} // namespace KVRT
