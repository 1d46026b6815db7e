#pragma once

#include <boost/describe/enum.hpp>

#include "core/namespaces.h"
#include "core/sound/fx_sound.h"

namespace KVRTUtility {

BOOST_DEFINE_ENUM_CLASS(eStageType, None, Stage, Special)

// A secret song opens once its videos are watched, a special song by its unlock rule.
BOOST_DEFINE_ENUM_CLASS(MusicOptionType, None, Stage_Normal, Stage_Secret, Stage_Special)

BOOST_DEFINE_ENUM_CLASS(UnLockType, None, Star, Crown, Gold, Ruby)

BOOST_DEFINE_ENUM_CLASS(MusicSortType, StageNumberAsc, StageNumberDesc, PointAsc, PointDesc, Max)

} // namespace KVRTUtility

namespace KVRT {

BOOST_DESCRIBE_ENUM(InstrumentType, CLASSIC_GUITAR, PIANO, MAX)

BOOST_DEFINE_ENUM_CLASS(NoteMirrorType, Note_Mirror_Shift, Note_Mirror_Reverse)

} // namespace KVRT
