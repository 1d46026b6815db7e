#pragma once

#include "core/namespaces.h"

namespace KVRT {

// Developer commands. They change the bought part of a balance and show it on the top bar; the next save keeps it.
class DebugCommands {
public:
    static void Register();

    static void SetTicket(int ticket);
    static void AddTicket(int value);
    static void AddGold(int value);
    static void AddGems(int value);
    static void EditGoods(int);
};

} // namespace KVRT
