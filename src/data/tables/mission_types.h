#pragma once

#include <boost/describe/enum.hpp>

#include "core/namespaces.h"

namespace KVRT {

enum class MissionGroupType { None, GamePlay, AD, ETC };
BOOST_DESCRIBE_ENUM(MissionGroupType, None, GamePlay, AD, ETC)

enum class MissionType {
    None,
    GetStar,
    ShortNote,
    ChallengeStart,
    ChallengePoint,
    ChangeObject,
    UseRoulette,
    CatchUFO,
    OpenBonusBox,
    OpenMaterialBox,
    ThemaSetting,
    NoteSkinSetting,
    ShareSNS,
    CreateObject,
    CreateNextObject,
    CompleteObject,
    CompleteNextObject,
    Play3Music
};
BOOST_DESCRIBE_ENUM(MissionType, None, GetStar, ShortNote, ChallengeStart, ChallengePoint, ChangeObject, UseRoulette,
                    CatchUFO, OpenBonusBox, OpenMaterialBox, ThemaSetting, NoteSkinSetting, ShareSNS, CreateObject,
                    CreateNextObject, CompleteObject, CompleteNextObject, Play3Music)

enum class MarbleEventType { None, Reward, Dice, Portal, Direction };
BOOST_DESCRIBE_ENUM(MarbleEventType, None, Reward, Dice, Portal, Direction)

} // namespace KVRT
