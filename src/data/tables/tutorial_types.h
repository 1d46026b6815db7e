#pragma once

#include <boost/describe/enum.hpp>

#include "core/namespaces.h"

namespace KVRT {

enum class NarratorType { Guitar, Piano };
BOOST_DESCRIBE_ENUM(NarratorType, Guitar, Piano)

enum class NarratorPosType { Default, Bottom };
BOOST_DESCRIBE_ENUM(NarratorPosType, Default, Bottom)

enum class TutorialEventType { None, ObjectCopy, ObjectLoad, SpineCopy, Arrow, DestoryTower };
BOOST_DESCRIBE_ENUM(TutorialEventType, None, ObjectCopy, ObjectLoad, SpineCopy, Arrow, DestoryTower)

enum class CheckType { Lobby, InGameStart, InGameResult };
BOOST_DESCRIBE_ENUM(CheckType, Lobby, InGameStart, InGameResult)

enum class TriggerType {
    FristPlay,
    ClearPhase,
    EnoughGold,
    EnoughTicket,
    RemindTime,
    AutoSaveOn,
    AutoSaveOff,
    LogOut,
    LogIn,
    CompleteAllObject,
    NotEnoughTicket,
    TowerInteriorCheck,
    CompleteObject,
    DailyMissionComplete,
    EnoughMaterialBox,
    CanCraftReceipe
};
BOOST_DESCRIBE_ENUM(TriggerType, FristPlay, ClearPhase, EnoughGold, EnoughTicket, RemindTime, AutoSaveOn, AutoSaveOff,
                    LogOut, LogIn, CompleteAllObject, NotEnoughTicket, TowerInteriorCheck, CompleteObject,
                    DailyMissionComplete, EnoughMaterialBox, CanCraftReceipe)

enum class SavePhaseTrigger { Auto, AutoSaveOn };
BOOST_DESCRIBE_ENUM(SavePhaseTrigger, Auto, AutoSaveOn)

} // namespace KVRT
