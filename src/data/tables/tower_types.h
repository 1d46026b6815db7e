#pragma once

#include <boost/describe/enum.hpp>

#include "core/namespaces.h"

namespace KVRT {

enum class TowerColorGroup { Default, Red, Green, Blue };
BOOST_DESCRIBE_ENUM(TowerColorGroup, Default, Red, Green, Blue)

// Everything after `TypeB` is a special object.
enum class TowerInteriorType {
    None,
    Default,
    TypeA,
    TypeB,
    SpecialTypeA,
    SpecialTypeB,
    SpecialTypeC,
    SpecialTypeD,
    SpecialTypeE
};
BOOST_DESCRIBE_ENUM(TowerInteriorType, None, Default, TypeA, TypeB, SpecialTypeA, SpecialTypeB, SpecialTypeC,
                    SpecialTypeD, SpecialTypeE)

enum class SupportSoundType {
    None,
    SE_SupportSpeakType_1,
    SE_SupportSpeakType_2,
    SE_SupportSpeakType_3,
    SE_SupportSpeakType_4,
    SE_SupportSpeakType_5,
    SE_SupportSpeakType_6,
    SE_SupportSpeakType_7,
    SE_SupportSpeakType_8,
    SE_SupportSpeakType_9
};
BOOST_DESCRIBE_ENUM(SupportSoundType, None, SE_SupportSpeakType_1, SE_SupportSpeakType_2, SE_SupportSpeakType_3,
                    SE_SupportSpeakType_4, SE_SupportSpeakType_5, SE_SupportSpeakType_6, SE_SupportSpeakType_7,
                    SE_SupportSpeakType_8, SE_SupportSpeakType_9)

enum class CollectionType { None, Thema, NoteSkin, SpecialObject };
BOOST_DESCRIBE_ENUM(CollectionType, None, Thema, NoteSkin, SpecialObject)

enum class CraftType { None, Material, Ruby, Cash, Event, Default };
BOOST_DESCRIBE_ENUM(CraftType, None, Material, Ruby, Cash, Event, Default)

} // namespace KVRT
