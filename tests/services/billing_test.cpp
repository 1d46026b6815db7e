/*
 * Buys, refuses and restores products through BillingManager with the shop's real screens, and
 * checks what the player ends up with. The fixture's Buy requests an item, presses whatever
 * checkout and message box appear, and leaves the outcome in `results`, while `completions` counts
 * the manager's own event. Saved state is read through DataManager, which the start-up helpers
 * have to fill first. The last check reads the product catalog alone.
 */
#include "data/options/option_data_manager.h"
#include "data/queries/shop_queries.h"
#include "data/state/data_manager.h"
#include "engine/platform/preferences.h"
#include "lobby/lobby_support.h"
#include "rewards/channel/yaro_static_manager.h"
#include "services/billing/billing_manager.h"
#include "services/billing/iap_product_catalog.h"
#include "services/screen_helpers.h"
#include "ui/popup/loading_block_utility.h"

namespace KVRT {
namespace {

using namespace test;
using testing::ElementsAre;

class Billing : public testing::Test {
protected:
    void SetUp() override {
        BillingManager::Instance().OnPurchaseCompleted.Add([this](const auto&) { ++completions; });
    }
    // `answer` is the button pressed at the store's checkout, if it shows.
    void Buy(const std::string& item, const char* answer = "StoreCheckout/Confirm") {
        // The callback belongs to this one request and reports failures too, unlike
        // OnPurchaseCompleted, which rises only for granted purchases.
        BillingManager::Instance().BuyProduct(item, ShopSource::Store, [this](bool ok) { results.push_back(ok); });
        RunFrames(2);
        // Both windows are optional: a request refused early never opens the checkout, and
        // pressing a missing button must not be tried.
        if (FindShown("StoreCheckout")) TapAndSettle(answer);
        if (FindShown("MessageBox/Confirm")) TapAndSettle("MessageBox/Confirm");
        // Holds for each outcome, since a loading block left up after a refusal or a cancel would
        // keep covering the screen.
        EXPECT_FALSE(LoadingBlockUtility::IsLoading()) << item;
    }

    std::vector<bool> results;
    int completions = 0;
};

TEST_F(Billing, AfterALanguageChangeAPurchaseIsGrantedOnce) {
    StartInOpenLobby();
    // The change runs the start-up once more.
    for (const char* button : {"Options", "Language", "Korean", "LanguagePage/Confirm"}) TapAndSettle(button);
    // Start-up has now run twice. If it left two purchase listeners behind, the balance below
    // would rise by twice packSize.
    ASSERT_TRUE(RunUntilScene("Title") && RunUntilLobbyIsOpen());
    ASSERT_EQ(OptionDataManager::Instance().LanguageType(), LanguageType::Korean);

    // The amount is read from the shop tables, so a change to the pack does not break the check.
    const int product = ShopInfoUtility::GetShopInfoData("SHOP_ITEM_10_RUBY")->ProductInfos.at(0);
    const int packSize = ShopProductInfoUtility::GetShopProductInfoData(product)->Value;
    const int rubies = DataManager::PlayerInfo.Ruby();
    // The channel edition's ruby packs cost vouchers too.
    Preferences::Instance().SetInt(YaroStaticManager::kCouponKey, 168);
    Buy("SHOP_ITEM_10_RUBY");
    EXPECT_EQ(DataManager::PlayerInfo.Ruby(), rubies + packSize);
    EXPECT_TRUE(DataManager::PlayerInfo.IsFirstPurchase);
    EXPECT_THAT(results, ElementsAre(true));
    EXPECT_EQ(completions, 1);
}

TEST_F(Billing, WhatIsNotGrantedIsReportedAsAFailure) {
    Buy("SHOP_ITEM_10_RUBY"); // before start-up
    StartInLobby();
    Buy("NO_SUCH_ITEM");
    Buy("SHOP_PACKAGE_20", "StoreCheckout/Cancel");
    Buy("SHOP_PACKAGE_20");
    Buy("SHOP_PACKAGE_20"); // beyond its limit
    // Goes to the store directly and not through BuyProduct, so it adds no result. The five
    // results are those of the five Buy calls, and only the fourth is granted.
    Coinlet::Instance().Purchase("no.such.product");
    EXPECT_THAT(results, ElementsAre(false, false, false, true, false));
    EXPECT_EQ(completions, 1);
}

TEST_F(Billing, WhatIsOwnedIsRestoredOnANewSave) {
    StartInLobby();
    Buy("SHOP_SKIN_WOOD");
    Buy("SHOP_ITEM_10_RUBY");
    const int recipe = ShopProductInfoUtility::GetShopProductInfoData(
                           ShopInfoUtility::GetShopInfoData("SHOP_SKIN_WOOD")->ProductInfos.at(0))
                           ->Value;
    ASSERT_TRUE(DataManager::PlayerInfo.RecipeInfo.IsRecipeComplete(recipe));

    // Clearing the recipe and the purchase count imitates a new save, while the store still knows
    // the skin as owned.
    DataManager::PlayerInfo.RecipeInfo.SetRecipeComplete(recipe, false);
    DataManager::ShopInfo.SetShopInfo(ShopInfoUtility::GetShopInfoData("SHOP_SKIN_WOOD")->GetProductID(), 0);
    // Read after the ruby pack was bought, so a restore that granted the pack again would show as
    // a higher balance.
    const int rubies = DataManager::PlayerInfo.Ruby();
    BillingManager::Instance().RestorePurchases();
    EXPECT_TRUE(DataManager::PlayerInfo.RecipeInfo.IsRecipeComplete(recipe));
    EXPECT_EQ(DataManager::PlayerInfo.Ruby(), rubies) << "what was used up stays so";
}

TEST(IAPProductCatalog, LoadsTheShopAndTypesItsProducts) {
    using enum CorvinaFramework::Coinlet::ProductType;
    const IAPProductCatalog catalog;
    std::map<std::string, CorvinaFramework::Coinlet::ProductType> types;
    // emplace gives false for an id already in the map, which makes a duplicate product id fail
    // here by name.
    for (const auto& item : catalog.GetItems()) EXPECT_TRUE(types.emplace(item.id, item.type).second) << item.id;
    EXPECT_EQ(types.at("org.tunegala.item_10_ruby"), Consumable);
    EXPECT_EQ(types.at("org.tunegala.vip_lifetime"), NonConsumable);
    EXPECT_EQ(types.at("org.tunegala.vip_sub_weekly"), Subscription);
}

} // namespace
} // namespace KVRT
