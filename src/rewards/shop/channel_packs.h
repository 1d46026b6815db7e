#pragma once

#include <string_view>

namespace KVRT {

// The channel edition sells its ruby and gold packs for vouchers, under names of its own. The ordinary edition has no
// vouchers: it sells the same goods in rows of its own, the rubies at the store and the gold for rubies.
struct ChannelPack {
    std::string_view itemCodeName;
    std::string_view name; // a text key
    int vouchers;
    bool isRubyPack;
    std::string_view ordinaryCodeName; // the row that stands in its place in the ordinary edition
};

inline constexpr ChannelPack kChannelPacks[] = {
    {"SHOP_ITEM_10_RUBY", "100红宝石", 168, true, "SHOP_RUBY_100"},
    {"SHOP_ITEM_55_RUBY", "200红宝石", 298, true, "SHOP_RUBY_200"},
    {"SHOP_ITEM_120_RUBY", "500红宝石", 648, true, "SHOP_RUBY_500"},
    {"SHOP_ITEM_330_RUBY", "1000红宝石", 1288, true, "SHOP_RUBY_1000"},
    {"SHOP_ITEM_GOLD_1", "金币500", 168, false, "SHOP_GOLD_500"},
    {"SHOP_ITEM_GOLD_2", "金币1000", 298, false, "SHOP_GOLD_1000"},
    {"SHOP_ITEM_GOLD_3", "金币2500", 648, false, "SHOP_GOLD_2500"},
    {"SHOP_ITEM_GOLD_4", "金币5000", 1288, false, "SHOP_GOLD_5000"},
};

// Whether a row of one edition's packs is out of place in the edition being played.
inline bool IsOtherEditionsPack(std::string_view itemCodeName, bool isChannelEdition) {
    for (const ChannelPack& pack : kChannelPacks) {
        if (pack.itemCodeName == itemCodeName) return !isChannelEdition;
        if (pack.ordinaryCodeName == itemCodeName) return isChannelEdition;
    }
    return false;
}

inline const ChannelPack* FindChannelPack(std::string_view itemCodeName) {
    for (const ChannelPack& pack : kChannelPacks) {
        if (pack.itemCodeName == itemCodeName) return &pack;
    }
    return nullptr;
}

} // namespace KVRT
