#pragma once

#include "data/tables/reward_type.h"
#include "engine/base/callback.h"

namespace KVRT {

enum class GoodsUseType { NONE, PLAY_MUSIC, CREATE_ITEM, CREATE_TOWER, BUY_GOLD, PLAY_LEVEL };

namespace GameMode {

// A spending icon sets off, and arrives: its share, and the whole value.
using GoodsGetStartCallBack = Action<int, int>;
using GoodsUseEndCallBack = Action<int, int>;
// Any icon arrives: its kind and its share.
using GoodsGetEndCallBack = Action<GoodsType, int>;

} // namespace GameMode
} // namespace KVRT
