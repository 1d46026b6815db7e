/*
 * Names the codes that tower rows hold as ints, counted from 0 in the order written. Add new names
 * at the end, since the rows store numbers.
 */
#pragma once

#include <boost/describe/enum.hpp>

#include "core/namespaces.h"

namespace KVRT {

// Has no `None`: 0 is the real group `Default`, so it cannot stand for a missing colour.
BOOST_DEFINE_ENUM_CLASS(TowerColorGroup, Default, Red, Green, Blue)

// Everything after `TypeB` is a special object.
BOOST_DEFINE_ENUM_CLASS(TowerInteriorType, None, Default, TypeA, TypeB, SpecialTypeA, SpecialTypeB, SpecialTypeC,
                        SpecialTypeD, SpecialTypeE)

BOOST_DEFINE_ENUM_CLASS(SupportSoundType, None, SE_SupportSpeakType_1, SE_SupportSpeakType_2, SE_SupportSpeakType_3,
                        SE_SupportSpeakType_4, SE_SupportSpeakType_5, SE_SupportSpeakType_6, SE_SupportSpeakType_7,
                        SE_SupportSpeakType_8, SE_SupportSpeakType_9)

BOOST_DEFINE_ENUM_CLASS(CollectionType, None, Thema, NoteSkin, SpecialObject)

BOOST_DEFINE_ENUM_CLASS(CraftType, None, Material, Ruby, Cash, Event, Default)

} // namespace KVRT
