/*
 * Names the codes in tutorial rows, counted from 0 in the order written, so reordering a list
 * changes what stored rows mean.
 */
#pragma once

#include <boost/describe/enum.hpp>

#include "core/namespaces.h"

namespace KVRT {

// 0 is a real choice here, as in the other enums below except `TutorialEventType`, which starts
// with `None`.
BOOST_DEFINE_ENUM_CLASS(NarratorType, Guitar, Piano)

BOOST_DEFINE_ENUM_CLASS(NarratorPosType, Default, Bottom)

BOOST_DEFINE_ENUM_CLASS(TutorialEventType, None, ObjectCopy, ObjectLoad, SpineCopy, Arrow, DestoryTower)

BOOST_DEFINE_ENUM_CLASS(CheckType, Lobby, InGameStart, InGameResult)

BOOST_DEFINE_ENUM_CLASS(TriggerType, FristPlay, ClearPhase, EnoughGold, EnoughTicket, RemindTime, AutoSaveOn,
                        AutoSaveOff, LogOut, LogIn, CompleteAllObject, NotEnoughTicket, TowerInteriorCheck,
                        CompleteObject, DailyMissionComplete, EnoughMaterialBox, CanCraftReceipe)

BOOST_DEFINE_ENUM_CLASS(SavePhaseTrigger, Auto, AutoSaveOn)

} // namespace KVRT
