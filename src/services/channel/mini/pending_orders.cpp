/*
 * Keeps the orders as one JSON array under a single preferences key. Each change reads the whole
 * list, edits that copy and writes all of it back.
 */
#include "services/channel/mini/pending_orders.h"

#include "engine/base/json_record.h"
#include "engine/base/log.h"
#include "engine/platform/preferences.h"
#include "services/channel/channel_json.h"

namespace NibSDK {
namespace {

void Store(const std::vector<OrderInfo>& orders) {
    Preferences& preferences = Preferences::Instance();
    // An empty list deletes the key, so the HasKey test in removeOrder fails once the last order
    // is gone.
    if (orders.empty()) {
        preferences.DeleteKey(PendingOrders::orderKey);
    } else {
        preferences.SetString(PendingOrders::orderKey, Dump(ToJson(orders)));
    }
    preferences.Save();
}

} // namespace

std::vector<OrderInfo> PendingOrders::All() {
    std::vector<OrderInfo> orders;
    Guarded(orderKey, [&] { FromJson(Json::parse(Preferences::Instance().GetString(orderKey, "[]")), orders); });
    return orders;
}

void PendingOrders::saveOrder(const OrderInfo& order) {
    auto orders = All();
    // Order ids stay unique: a second save of the same id returns here and writes nothing.
    if (std::ranges::count(orders, order.orderId, &OrderInfo::orderId) > 0) return;
    orders.push_back(order);
    Store(orders);
}

void PendingOrders::removeOrder(Str orderID) {
    if (!Preferences::Instance().HasKey(orderKey)) return Log::Info("removeOrder------------------->faild");
    auto orders = All();
    std::erase_if(orders, [&](const OrderInfo& order) { return order.orderId == orderID; });
    Store(orders);
}

} // namespace NibSDK
