#pragma once

#include <boost/describe/enum.hpp>

#include "core/namespaces.h"
#include "core/sound/fx_sound.h"

namespace KVRTUtility {

enum class eStageType { None, Stage, Special };
BOOST_DESCRIBE_ENUM(eStageType, None, Stage, Special)

// A secret song opens once its videos are watched, a special song by its unlock rule.
enum class MusicOptionType { None, Stage_Normal, Stage_Secret, Stage_Special };
BOOST_DESCRIBE_ENUM(MusicOptionType, None, Stage_Normal, Stage_Secret, Stage_Special)

enum class UnLockType { None, Star, Crown, Gold, Ruby };
BOOST_DESCRIBE_ENUM(UnLockType, None, Star, Crown, Gold, Ruby)

enum class MusicSortType { StageNumberAsc, StageNumberDesc, PointAsc, PointDesc, Max };
BOOST_DESCRIBE_ENUM(MusicSortType, StageNumberAsc, StageNumberDesc, PointAsc, PointDesc, Max)

} // namespace KVRTUtility

namespace KVRT {

BOOST_DESCRIBE_ENUM(InstrumentType, CLASSIC_GUITAR, PIANO, MAX)

enum class NoteMirrorType { Note_Mirror_Shift, Note_Mirror_Reverse };
BOOST_DESCRIBE_ENUM(NoteMirrorType, Note_Mirror_Shift, Note_Mirror_Reverse)

} // namespace KVRT
