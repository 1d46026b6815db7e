/*
 * Keeps string keys and values in the list held by the player's state, with whole numbers stored
 * as decimal text. Reads, writes and deletes scan that one list, and `SetInt` goes through
 * `SetString`, which replaces a value in place, so a key is not entered twice.
 * `MoveFromPreferences` fills the same list from the preferences store, once per player state, and
 * leaves values that are already there untouched.
 */
#include "data/state/saved_keys.h"

#include <algorithm>
#include <charconv>

#include "data/queries/shop_queries.h"
#include "data/state/data_manager.h"
#include "engine/platform/preferences.h"

namespace KVRT::GameData {
namespace {

std::vector<StoredKey>& Keys() {
    return DataManager::PlayerInfo.StoredKeys;
}

// The pointer leads into a vector, so use it at once: adding or deleting a key may move the
// entries.
StoredKey* Find(std::string_view key) {
    const auto found = std::ranges::find(Keys(), key, &StoredKey::Key);
    return found == Keys().end() ? nullptr : &*found;
}

// The counts and marks that earlier versions kept in the preferences store; the owned items come from the shop.
constexpr std::string_view kIntKeys[] = {"YaroCouponCount",         "YaroAllCouponCount",  "YaroUncommonSkinChipCount",
                                         "YaroFreeAdFragmentCount", "YaroTenGachaCount",   "YaroPlayerGachaCount",
                                         "YaroBuyStoreItemCount",   "YaroBuyStoreItemTime"};
constexpr std::string_view kStringKeys[] = {"YaroRemoveAds", "YaroOneGachaNextTime", "YaroPlayerDeraziShare"};
constexpr std::string_view kVipEndKey = "VipSubscriptionEnd";

} // namespace

bool SavedKeys::HasKey(std::string_view key) {
    return Find(key) != nullptr;
}

int SavedKeys::GetInt(std::string_view key, int fallback) {
    const StoredKey* stored = Find(key);
    if (!stored) return fallback;
    int value = fallback;
    const char* end = stored->Value.data() + stored->Value.size();
    // The whole text has to be a number that fits an int. "12" gives 12, while "12a" stops early
    // and an empty or too large value is an error, so these give the fallback.
    const auto [at, error] = std::from_chars(stored->Value.data(), end, value);
    return error == std::errc() && at == end ? value : fallback;
}

std::string SavedKeys::GetString(std::string_view key, std::string fallback) {
    const StoredKey* stored = Find(key);
    return stored ? stored->Value : fallback;
}

void SavedKeys::SetInt(std::string_view key, int value) {
    SetString(key, std::to_string(value));
}

void SavedKeys::SetString(std::string_view key, std::string value) {
    if (StoredKey* stored = Find(key)) {
        stored->Value = std::move(value);
    } else {
        Keys().push_back({std::string(key), std::move(value)});
    }
}

void SavedKeys::DeleteKey(std::string_view key) {
    std::erase_if(Keys(), [key](const StoredKey& stored) { return stored.Key == key; });
}

bool SavedKeys::MoveFromPreferences() {
    PlayerInfoData& player = DataManager::PlayerInfo;
    // The flag is set before anything is copied, so a second call returns false even if the first
    // found nothing.
    if (std::exchange(player.KeysMoved, true)) return false;
    const Preferences& store = Preferences::Instance();
    bool moved = false;
    const auto take = [&](const std::string& key, auto&& move) {
        // A value already in the save is newer than the store's, so it wins.
        if (!store.HasKey(key) || HasKey(key)) return;
        move(key);
        moved = true;
    };
    for (const std::string_view key : kIntKeys) {
        take(std::string(key), [&](const std::string& name) { SetInt(name, store.GetInt(name)); });
    }
    for (const std::string_view key : kStringKeys) {
        take(std::string(key), [&](const std::string& name) { SetString(name, store.GetString(name)); });
    }
    for (const ShopCSVData* row : ShopInfoUtility::ShopInfoTableData()) {
        // Only the key's presence counts here: whatever value the store held, the item is recorded
        // as 1.
        take("Store.Owned." + row->ProductID_AOS, [](const std::string& name) { SetInt(name, 1); });
    }
    const auto vipEnd = DateTime::Parse(store.GetString(std::string(kVipEndKey)));
    // An end time already in the save is kept. When one is taken over, the time of purchase
    // becomes the moment of the move.
    if (vipEnd && player.VipSubscriptionEnd == DateTime()) {
        player.VipSubscriptionEnd = vipEnd->ToLocalTime();
        player.VipSubscriptionBought = GameClock::Now();
        moved = true;
    }
    return moved;
}

} // namespace KVRT::GameData
