#pragma once

#include <string>
#include <string_view>

#include "data/tables/shop_records.h"

namespace KVRT {

// The question asked before a purchase: what it buys and its price. A pack of several goods names each of them with
// its amount, as its detail list shows them.
std::string PurchaseQuestion(const ShopCSVData& row, std::string_view price);

} // namespace KVRT
