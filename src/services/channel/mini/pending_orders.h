#pragma once

#include <vector>

#include "services/channel/nib_sdk_interface.h"

namespace NibSDK {

struct OrderInfo {
    std::string orderId, productId;
    int orderMoney = 0; // in whole currency units
    std::string productName;
};
BOOST_DESCRIBE_STRUCT(OrderInfo, (), (orderId, productId, orderMoney, productName))

// The orders whose payment is not confirmed yet. They are kept in the preferences, to survive a restart.
class PendingOrders {
public:
    static constexpr auto orderKey = "NIBORDER";

    static std::vector<OrderInfo> All();
    // An order that is pending already stays as it is.
    static void saveOrder(const OrderInfo& order);
    static void removeOrder(Str orderID);
};

} // namespace NibSDK
