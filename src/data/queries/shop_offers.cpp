// ShopInfoUtility's choice of the offers that open as popups.

#include "core/util/list_extension.h"
#include "data/queries/key_value_info_utility.h"
#include "data/queries/shop_queries.h"
#include "data/state/data_manager.h"
#include "services/billing/billing_manager.h"
#include "services/config/config_records.h"
#include "ui/util/global_value_utility.h"

namespace KVRTUtility {
namespace {

// The tutorial phase that has to be complete before the collection offer may show.
constexpr int kCollectionTutorialPhase = 14;

// Keeps the order of ProductInfos, which RecipeToOffer relies on when it takes the last look.
// Indexes without a product row are skipped, so the result can be empty.
std::vector<const ShopProductInfoCSVData*> LooksIn(const ShopCSVData& package) {
    std::vector<const ShopProductInfoCSVData*> looks;
    for (const int index : package.ProductInfos) {
        const auto* product = ShopProductInfoUtility::GetShopProductInfoData(index);
        if (!product) continue;
        const auto type = static_cast<ShopProductInfoType>(product->ProductInfoType);
        if (type == ShopProductInfoType::Thema || type == ShopProductInfoType::NoteSkin) looks.push_back(product);
    }
    return looks;
}

// Whether one of the package's themes or note skins was bought on its own or crafted.
bool OwnsPartOf(const ShopCSVData& package) {
    // For a package without looks this is false, so such a package is not held to be owned.
    return std::ranges::any_of(LooksIn(package), [&](const auto* look) {
        // The search leaves out the package itself, so having bought the whole package does not
        // count here; another row that sells the look does.
        const auto* single = ShopInfoUtility::GetShopInfoDatabyProductInfo(package.Index, look->Index);
        return (single && DataManager::ShopInfo.GetPurchaseCount(single->GetProductID()) > 0) ||
               DataManager::PlayerInfo.RecipeInfo.IsRecipeComplete(look->Value);
    });
}

// The record of the package's last look, unless its offer was answered today.
const RecipeInfo* RecipeToOffer(const ShopCSVData& package) {
    const auto looks = LooksIn(package);
    const auto* recipe =
        looks.empty() ? nullptr : DataManager::PlayerInfo.RecipeInfo.GetRecipeInfo(looks.back()->Value);
    if (!recipe) return nullptr;
    // A time that does not parse becomes the earliest date, so the offer counts as not answered
    // today.
    const DateTime answered = DateTime::Parse(recipe->SpecialChanceTime).value_or(DateTime::MinValue());
    // Compares dates, not elapsed hours: an answer at 23:50 holds the offer back just until the
    // date changes.
    return answered.Date() != DateTime::Today() ? recipe : nullptr;
}

bool IsCollectionOfferDue() {
    auto& player = DataManager::PlayerInfo;
    return player.TutorialInfo.GetOrAddTutorialInfo(kCollectionTutorialPhase).IsComplete &&
           GlobalValueUtility::PlayMusicCount >= KeyValueInfoUtility::GetValue<int>("SPECAIL_CHANCE_PLAY_COUNT") &&
           player.CurrGameMode != GameModeType::ChallengeMode;
}

// A pack bought up to its limit can only show "Sold out": offering it would recommend nothing.
bool IsOnSale(const ShopCSVData& row) {
    // A row limit of 0 or less means no limit. With a limit of 1, one purchase makes 1 < 1 false
    // and takes the pack out of the offers.
    return row.Use &&
           (row.PurchaseCount <= 0 || DataManager::ShopInfo.GetPurchaseCount(row.GetProductID()) < row.PurchaseCount);
}

} // namespace

// Tosses for the coin or the theme list, then walks that list once, starting after the pack shown
// last, and returns the first one on sale. The last shown positions are read here but not
// advanced.
const ShopCSVData* ShopInfoUtility::GetShopInduceData() {
    const auto* config = ConfigUtility::Get<ShopPackPopupsConfig>();
    if (!ShopInfoTableData().IsLoaded() || !config || !BillingManager::Instance().IsInitialized()) return nullptr;

    const bool coins = Random::Range(0.f, 1.f) > 0.5f;
    // The toss is final: when the chosen list has nothing on sale the result is null, and the
    // other list is not tried.
    const auto& order = (coins ? config->CoinPacks() : config->ThemePacks()).Order();
    const auto& shown = DataManager::ShopInduceInfo;
    const int last = coins ? shown.LastCoinPackIndex : shown.LastThemePackIndex;

    const int count = int(order.size());
    // A position outside the list, such as -1 or one left from a longer list, starts again at 0.
    // In a list of 4, last = 1 visits 2, 3, 0, 1, and last = 3 gives first = 4, which the modulo
    // wraps to 0. An empty list never reaches the modulo.
    const int first = last >= 0 && last < count ? last + 1 : 0;
    for (int step = 0; step < count; ++step) {
        if (const auto* row = GetShopInfoData(order[(first + step) % count]); row && IsOnSale(*row)) return row;
    }
    return nullptr;
}

std::pair<ShopPopupCategory, int> ShopInfoUtility::GetShopPopSaveData(const ShopCSVData* row) {
    using enum ShopPopupCategory;
    const auto* config = ConfigUtility::Get<ShopPackPopupsConfig>();
    // A null row gives the same answer as the first coin pack, so a caller that must tell them
    // apart has to check the row itself.
    if (!row || !config) return {Coin, 0};

    // Coin is searched first, so a code name present in both lists is reported as a coin pack.
    for (const auto category : {Coin, Theme}) {
        const auto& order = (category == Coin ? config->CoinPacks() : config->ThemePacks()).Order();
        if (const auto found = std::ranges::find(order, row->ItemCodeName); found != order.end()) {
            return {category, int(found - order.begin())};
        }
    }
    return {Coin, 0};
}

bool ShopInfoUtility::VaildCollectionInduce(const ShopCSVData*& item, int& recipeIdx) {
    // Both outputs are cleared before any check, so a false result leaves null and 0 behind rather
    // than the caller's old values.
    item = nullptr;
    recipeIdx = 0;
    const auto* group = ShopGroupInfoUtility::GetShopGroupInfoData(ShopLocationType::PackageShop);
    if (!IsCollectionOfferDue() || !group) return false;

    // A copy, because the group's row is const and the shuffle needs a list of its own to reorder.
    std::vector<int> numbers = group->ShopIndex;
    for (const int number : ListExtension::Shuffle(numbers)) {
        const auto* package = GetShopInfoData(number);
        if (!package || !package->Use || OwnsPartOf(*package)) continue;
        const auto* recipe = RecipeToOffer(*package);
        if (!recipe) continue;

        const auto* linked = GetShopInfoData(package->PlayInduceLink);
        // The linked item takes the package's place if it exists and none of its looks is owned.
        // The recipe below remains that of the package drawn, whichever item is shown.
        item = linked && !OwnsPartOf(*linked) ? linked : package;
        recipeIdx = recipe->Index;
        return true;
    }
    return false;
}

} // namespace KVRTUtility
