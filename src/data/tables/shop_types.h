#pragma once

#include <boost/describe/enum.hpp>

#include "core/namespaces.h"

namespace KVRT {

enum class ShopLocationType {
    None,
    RecommendedShop,
    SpecialShop,
    RubyShop,
    GoldShop,
    PackageShop,
    YaroGacha,
    YaroStore
};
BOOST_DESCRIBE_ENUM(ShopLocationType, None, RecommendedShop, SpecialShop, RubyShop, GoldShop, PackageShop, YaroGacha,
                    YaroStore)

enum class ShopSlotSize { None, Default, Medium, Largy, Special, Super, VIPSubscription, Yaro01, Yaro02 };
BOOST_DESCRIBE_ENUM(ShopSlotSize, None, Default, Medium, Largy, Special, Super, VIPSubscription, Yaro01, Yaro02)

enum class ShopPopUpType { None, TypeA, TypeB, TypeC };
BOOST_DESCRIBE_ENUM(ShopPopUpType, None, TypeA, TypeB, TypeC)

enum class ShopPurchaseType { None, Cash, Ruby, Ad, Free };
BOOST_DESCRIBE_ENUM(ShopPurchaseType, None, Cash, Ruby, Ad, Free)

enum class ShopProductInfoType {
    None,
    BoxOpenKey,
    TicketBust,
    Ruby,
    Gold,
    Material_1,
    Material_2,
    Material_3,
    Thema,
    NoteSkin,
    Ticket,
    SuperRecoveryPotion,
    BombRemovalItem,
    SlowdownItem,
    EnduranceItem,
    VIP,
    VipSubscription,
    TimedNoAds
};
BOOST_DESCRIBE_ENUM(ShopProductInfoType, None, BoxOpenKey, TicketBust, Ruby, Gold, Material_1, Material_2, Material_3,
                    Thema, NoteSkin, Ticket, SuperRecoveryPotion, BombRemovalItem, SlowdownItem, EnduranceItem, VIP,
                    VipSubscription, TimedNoAds)

enum class ShopProductType { None, Consumable, Non_Consumable, Subscription };
BOOST_DESCRIBE_ENUM(ShopProductType, None, Consumable, Non_Consumable, Subscription)

enum class ShopPopupCategory { Coin, Theme };
BOOST_DESCRIBE_ENUM(ShopPopupCategory, Coin, Theme)

} // namespace KVRT
