#pragma once

#include <boost/describe/enum.hpp>

#include "core/namespaces.h"

namespace KVRT {

// The codes of every reward column.
enum class RewardType {
    None,
    Gold,
    Ticket,
    Ruby,
    Material_1,
    Material_2,
    Material_3,
    Material_4,
    GoldKey,
    TicketBoost,
    SuperRecoveryPotion,
    BombRemovalItem,
    SlowdownItem,
    EnduranceItem,
    GolenTicket,
    BonusBox,
    Clock,
    MaterialBox,
    RecipeThema,
    RecipeNoteSkin,
    PianoMusic,
    GuitarMusic
};
BOOST_DESCRIBE_ENUM(RewardType, None, Gold, Ticket, Ruby, Material_1, Material_2, Material_3, Material_4, GoldKey,
                    TicketBoost, SuperRecoveryPotion, BombRemovalItem, SlowdownItem, EnduranceItem, GolenTicket,
                    BonusBox, Clock, MaterialBox, RecipeThema, RecipeNoteSkin, PianoMusic, GuitarMusic)

// The same values as `RewardType`.
enum class GoodsType {
    None,
    Gold,
    Ticket,
    Ruby,
    Material_1,
    Material_2,
    Material_3,
    Material_4,
    GoldKey,
    TicketBoost,
    SuperRecoveryPotion,
    BombRemovalItem,
    SlowdownItem,
    EnduranceItem,
    GoldenTicket,
    BonusBox,
    Clock,
    MaterialBox,
    RecipeThema,
    RecipeNoteSkin,
    PianoMusic,
    GuitarMusic,
    END
};
BOOST_DESCRIBE_ENUM(GoodsType, None, Gold, Ticket, Ruby, Material_1, Material_2, Material_3, Material_4, GoldKey,
                    TicketBoost, SuperRecoveryPotion, BombRemovalItem, SlowdownItem, EnduranceItem, GoldenTicket,
                    BonusBox, Clock, MaterialBox, RecipeThema, RecipeNoteSkin, PianoMusic, GuitarMusic, END)
static_assert(static_cast<int>(GoodsType::SuperRecoveryPotion) == static_cast<int>(RewardType::SuperRecoveryPotion) &&
              static_cast<int>(GoodsType::GuitarMusic) == static_cast<int>(RewardType::GuitarMusic));

} // namespace KVRT
