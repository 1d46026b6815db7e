// The pieces of the shop page and its popups.
#pragma once

#include "data/tables/shop_types.h"
#include "layouts/kit/kit.h"

namespace KVRT {

class ShopItemUI;
class YaroGachaPanel;

// A slot that shows one shop row; `size` chooses which parts it has.
ShopItemUI& AddShopSlot(Node& parent, std::string name, kit::Place place, ShopSlotSize size);

// The rows of the page that are not slots. Each returns its hidden group.
Node& AddVipShopRow(NodeArg row);
Node& AddCardDrawRow(NodeArg row);
Node& AddVoucherStoreRow(NodeArg row);

// The card draw's result panel, over the whole page.
YaroGachaPanel& AddCardDrawPanel(Node& page);
// The channel's gift-code, ten-draw reward and share panels, with their entries in `column` from `top` down.
void AddChannelEntries(Node& page, Node& column, float top, float step);

} // namespace KVRT
