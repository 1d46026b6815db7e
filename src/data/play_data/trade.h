// The one place that makes a trade: a price for what it buys, checked and made whole in one call.
#pragma once

#include <functional>
#include <optional>
#include <string_view>
#include <vector>

#include "data/play_data/protocol.h"
#include "data/tables/reward_type.h"

namespace KVRT {

// What a price is paid in.
// The channel edition's rare skin chips and no-ads fragments are counted beside its vouchers.
enum class Currency {
    Gold,
    Ruby,
    Ticket,
    Voucher,
    GoldKey,
    Material_1,
    Material_2,
    Material_3,
    Material_4,
    SkinChip,
    AdFragment
};

int Balance(Currency currency);
// The message that tells the player that `currency` is short.
std::string_view ShortageTextKey(Currency currency);

struct Shortage {
    Currency currency;
    int price;
    int held;
};

// Names the prices and the goods of one trade, then makes it at the confirming tap:
//
//     Trade trade(LOBBY::CREATE_USE_TICKET);
//     trade.Write([target] { MarkBuilt(target); }).Pay(Currency::Ticket, price);
//     if (trade.Make() != PlayDataResult::Success) return Tell(trade.Short());
//
// `Make` checks every price against the balance of that moment. Short of any, it changes and broadcasts nothing and
// answers why. Otherwise it takes the prices, grants the goods and runs the writes in the order they were named, calls
// for the save (which writes them all, or none, at the frame's end) and then broadcasts. Nothing of a trade waits for
// an animation: what flies afterwards shows what is already true.
class Trade {
public:
    // `code` is broadcast once the trade is made, after the codes of its goods.
    explicit Trade(PlayDataCode code) : _code(code) {}
    // A trade that has no code of its own to broadcast, such as a claim that only screens of its own show.
    Trade() = default;
    // Its steps refer to it.
    Trade(const Trade&) = delete;
    Trade& operator=(const Trade&) = delete;

    // A negative price is refused whole: it would pay the player.
    Trade& Pay(Currency currency, int amount);
    // Goods counted by kind; `code`, when given, is broadcast for them (and answers a boost's question).
    Trade& Give(RewardType kind, int amount, std::optional<LOBBY> code = {});
    // A change of the player's records that belongs to this trade: an object built, a box opened, a reward taken.
    Trade& Write(std::function<void()> change);
    // A further code broadcast after the goods' codes, before the trade's own.
    Trade& Broadcast(PlayDataCode code);
    // Refuses the whole trade with `refusal` unless `condition` holds (a limit, a state the goods need).
    Trade& Require(bool condition, PlayDataResult refusal = PlayDataResult::Failed);

    PlayDataResult Make();

    // After a refused `Make`, the first price that could not be paid.
    const std::optional<Shortage>& Short() const { return _short; }
    // Shows the shortage's message; false when the trade was not refused for a price.
    bool TellShortage() const;

private:
    struct Price {
        Currency currency;
        int amount;
    };
    struct Step {
        std::optional<Price> price;
        std::function<void()> change;
    };

    std::optional<PlayDataCode> _code;
    std::vector<Step> _steps;
    std::vector<PlayDataCode> _broadcasts;
    std::optional<PlayDataResult> _refusal;
    std::optional<Shortage> _short;
    bool _made = false;
};

} // namespace KVRT
