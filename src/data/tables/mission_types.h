/*
 * Enums behind the coded columns of the mission tables. Values count up from 0 in the order
 * written, so `Play3Music` is 17, and a name inserted in the middle would shift the meaning of
 * numbers already in use.
 */
#pragma once

#include <boost/describe/enum.hpp>

#include "core/namespaces.h"

namespace KVRT {

BOOST_DEFINE_ENUM_CLASS(MissionGroupType, None, GamePlay, AD, ETC)

BOOST_DEFINE_ENUM_CLASS(MissionType, None, GetStar, ShortNote, ChallengeStart, ChallengePoint, ChangeObject,
                        UseRoulette, CatchUFO, OpenBonusBox, OpenMaterialBox, ThemaSetting, NoteSkinSetting, ShareSNS,
                        CreateObject, CreateNextObject, CompleteObject, CompleteNextObject, Play3Music)

BOOST_DEFINE_ENUM_CLASS(MarbleEventType, None, Reward, Dice, Portal, Direction)

} // namespace KVRT
