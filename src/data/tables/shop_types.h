/*
 * Names the codes that shop rows hold as ints. Each enum counts from 0 in the order written, so
 * `RubyShop` is 3, and a name put in the middle would shift the later codes away from numbers
 * already stored.
 */
#pragma once

#include <boost/describe/enum.hpp>

#include "core/namespaces.h"

namespace KVRT {

// `None` is 0, the same as the default of `ShopType` in the records.
BOOST_DEFINE_ENUM_CLASS(ShopLocationType, None, RecommendedShop, SpecialShop, RubyShop, GoldShop, PackageShop,
                        YaroGacha, YaroStore)

BOOST_DEFINE_ENUM_CLASS(ShopSlotSize, None, Default, Medium, Largy, Special, Super, VIPSubscription, Yaro01, Yaro02)

BOOST_DEFINE_ENUM_CLASS(ShopPopUpType, None, TypeA, TypeB, TypeC)

BOOST_DEFINE_ENUM_CLASS(ShopPurchaseType, None, Cash, Ruby, Ad, Free)

BOOST_DEFINE_ENUM_CLASS(ShopProductInfoType, None, BoxOpenKey, TicketBust, Ruby, Gold, Material_1, Material_2,
                        Material_3, Thema, NoteSkin, Ticket, SuperRecoveryPotion, BombRemovalItem, SlowdownItem,
                        EnduranceItem, VIP, VipSubscription, TimedNoAds)

BOOST_DEFINE_ENUM_CLASS(ShopProductType, None, Consumable, Non_Consumable, Subscription)

BOOST_DEFINE_ENUM_CLASS(ShopPopupCategory, Coin, Theme)

} // namespace KVRT
