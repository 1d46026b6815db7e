#pragma once

#include <boost/describe/enum.hpp>

#include "core/namespaces.h"

namespace KVRT {

// The codes of every reward column.
BOOST_DEFINE_ENUM_CLASS(RewardType, None, Gold, Ticket, Ruby, Material_1, Material_2, Material_3, Material_4, GoldKey,
                        TicketBoost, SuperRecoveryPotion, BombRemovalItem, SlowdownItem, EnduranceItem, GolenTicket,
                        BonusBox, Clock, MaterialBox, RecipeThema, RecipeNoteSkin, PianoMusic, GuitarMusic)

// The same values as `RewardType`.
BOOST_DEFINE_ENUM_CLASS(GoodsType, None, Gold, Ticket, Ruby, Material_1, Material_2, Material_3, Material_4, GoldKey,
                        TicketBoost, SuperRecoveryPotion, BombRemovalItem, SlowdownItem, EnduranceItem, GoldenTicket,
                        BonusBox, Clock, MaterialBox, RecipeThema, RecipeNoteSkin, PianoMusic, GuitarMusic, END)
static_assert(static_cast<int>(GoodsType::SuperRecoveryPotion) == static_cast<int>(RewardType::SuperRecoveryPotion) &&
              static_cast<int>(GoodsType::GuitarMusic) == static_cast<int>(RewardType::GuitarMusic));

} // namespace KVRT
