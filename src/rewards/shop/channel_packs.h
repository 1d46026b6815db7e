#pragma once

#include <string_view>

namespace KVRT {

// The channel edition sells its ruby and gold packs for vouchers, under names of its own.
struct ChannelPack {
    std::string_view itemCodeName;
    std::string_view name; // a text key
    int vouchers;
    bool isRubyPack;
};

inline constexpr ChannelPack kChannelPacks[] = {
    {"SHOP_ITEM_10_RUBY", "100红宝石", 168, true},  {"SHOP_ITEM_55_RUBY", "200红宝石", 298, true},
    {"SHOP_ITEM_120_RUBY", "500红宝石", 648, true}, {"SHOP_ITEM_330_RUBY", "1000红宝石", 1288, true},
    {"SHOP_ITEM_GOLD_1", "金币500", 168, false},    {"SHOP_ITEM_GOLD_2", "金币1000", 298, false},
    {"SHOP_ITEM_GOLD_3", "金币2500", 648, false},   {"SHOP_ITEM_GOLD_4", "金币5000", 1288, false},
};

inline const ChannelPack* FindChannelPack(std::string_view itemCodeName) {
    for (const ChannelPack& pack : kChannelPacks) {
        if (pack.itemCodeName == itemCodeName) return &pack;
    }
    return nullptr;
}

} // namespace KVRT
