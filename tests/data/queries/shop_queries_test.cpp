/*
 * Checks which shop offers a player is shown, and that an icon can be had once its atlas is
 * loaded. SetUp links shop rows to products and groups by index; the tests then change what the
 * player owns, when an offer was answered or how often a pack was bought, and ask again. These
 * changes build on each other within a test, so the order of its steps matters.
 */
#include "data/queries/shop_queries.h"

#include <gmock/gmock.h>

#include "core/tasks/common_utility.h"
#include "data/queries/fill_table.h"
#include "data/state/data_manager.h"
#include "engine/assets/assets.h"
#include "engine/assets/atlas.h"
#include "engine/platform/settings.h"
#include "services/billing/billing_manager.h"
#include "services/config/config_utility.h"
#include "support/frames.h"

namespace KVRT {
namespace {

using namespace test;

class ShopQueries : public testing::Test {
    void SetUp() override {
        Fill(tables.SHOPPRODUCTONFO, "Index,ProductInfoType,Value", "1,8,70 2,9,80 3,4,500");
        // Row 2 links to row 3 through PlayInduceLink. Products 1 and 2 carry the values 70 and
        // 80, which the collection test uses as recipes, and 99 names a product that does not
        // exist.
        Fill(tables.SHOPINFO, "Index,Use,ItemCodeName,ProductID_AOS,ProductInfos,PlayInduceLink,ItemFileName",
             "1,true,THEME,theme,1,0,star 2,true,PACK,pack,'1,3,99',3 3,true,BIG,big,'2,1',0 4,false,OFF,off,3,0");
        Fill(tables.SHOPGROUP, "Index,ShopType,ShopIndex", "1,5,'2,4,99'");
    }

protected:
    // Gives the index of the offered row, or 0 when there is no offer or it is for a recipe other
    // than 70. The item is read only after the query has succeeded.
    static int CollectionOffer() {
        const ShopCSVData* item = nullptr;
        int recipe = 0;
        return ShopInfoUtility::VaildCollectionInduce(item, recipe) && recipe == 70 ? item->Index : 0;
    }
};

TEST_F(ShopQueries, TheCollectionOfferSkipsWhatIsOwnedOrWasAnsweredToday) {
    auto& player = DataManager::PlayerInfo;
    player.RecipeInfo.SetSpecialChanceTime(70, "2026-02-01 12:00:00");
    EXPECT_EQ(CollectionOffer(), 0);
    player.TutorialInfo.SetTutorialInfo(14, true);
    // The group names row 2, but its linked row 3 is offered first. Once recipe 80, part of row 3,
    // is complete, the offer falls back to row 2.
    EXPECT_EQ(CollectionOffer(), 3);
    player.RecipeInfo.SetRecipeComplete(80, true);
    EXPECT_EQ(CollectionOffer(), 2);

    player.RecipeInfo.SetSpecialChanceTime(70, DateTime::Now().ToString());
    EXPECT_EQ(CollectionOffer(), 0);
    // A time that cannot be read counts as not answered today.
    player.RecipeInfo.SetSpecialChanceTime(70, "unreadable");
    EXPECT_EQ(CollectionOffer(), 2);
    // Purchases are kept by product ID, not by ItemCodeName. The theme holds the same product 1 as
    // the pack, so owning it ends the offer.
    DataManager::ShopInfo.SetShopInfo("theme", 1);
    EXPECT_EQ(CollectionOffer(), 0);

    Fill(tables.SHOPGROUP, "Index", "");
    EXPECT_EQ(CollectionOffer(), 0);
}

TEST_F(ShopQueries, ThePackOfferIsTheNextRowOnSale) {
    Settings::Set("remoteConfig", nlohmann::json::object());
    BillingManager::Instance().Init();
    ASSERT_TRUE(RunUntil([] { return BillingManager::Instance().IsInitialized(); }));
    Fill(tables.SHOPINFO, "Index,Use,ItemCodeName", "1,true,A 2,true,B 3,false,OFF");
    EXPECT_FALSE(ShopInfoUtility::GetShopInduceData());

    ConfigUtility::Add("ShopPackPopupsConfig", R"({"coinPacks": {"order": ["GONE", "OFF", "A", "B"]},
                                                   "themePacks": {"order": ["GONE", "OFF", "A", "B"]}})");
    // The search starts after the last position and wraps around. From -1 it passes GONE, which
    // has no row, and OFF, which is not in use, and stops at A; from 2 it finds B; 3 and the
    // out-of-range 50 lead back to A.
    for (const auto& [last, next] : std::map<int, int>{{-1, 1}, {2, 2}, {3, 1}, {50, 1}}) {
        DataManager::ShopInduceInfo.Load(last, last);
        EXPECT_EQ(ShopInfoUtility::GetShopInduceData(), ShopInfoUtility::GetShopInfoData(next)) << last;
    }
    // B stands at position 3 in both orders, and the coin packs win.
    EXPECT_EQ(ShopInfoUtility::GetShopPopSaveData(ShopInfoUtility::GetShopInfoData("B")),
              std::pair(ShopPopupCategory::Coin, 3));

    // A pack bought up to its limit is no offer; one with purchases left, or no limit, still is.
    Fill(tables.SHOPINFO, "Index,Use,ItemCodeName,PurchaseCount,ProductID_AOS",
         "1,true,A,1,pack.a 2,true,B,2,pack.b 3,false,OFF,0,pack.off");
    DataManager::ShopInduceInfo.Load(3, 3);
    DataManager::ShopInfo.SetShopInfo("pack.a", 1);
    // From position 3 the search wraps, skips A at its limit of 1 and comes full circle to B,
    // which may be offered again.
    EXPECT_EQ(ShopInfoUtility::GetShopInduceData(), ShopInfoUtility::GetShopInfoData(2));
    DataManager::ShopInfo.SetShopInfo("pack.b", 1);
    EXPECT_EQ(ShopInfoUtility::GetShopInduceData(), ShopInfoUtility::GetShopInfoData(2));
    DataManager::ShopInfo.SetShopInfo("pack.b", 2);
    EXPECT_FALSE(ShopInfoUtility::GetShopInduceData());
}

TEST_F(ShopQueries, AnIconAskedForTooEarlyArrivesWithTheAtlas) {
    Assets::RegisterLoader("Icon_Shop.spriteatlas", [](auto&&...) { return Atlas::Load("Sparks"); });
    Assets::Override("AssetBundle/Dynamic/Atlas/IconAtlas/Icon_Shop.spriteatlas", "");
    auto& shop = ShopInfoUtility::Instance();
    // Asking before the atlas is loaded gives nothing, and must not spoil the same request
    // afterwards.
    EXPECT_FALSE(shop.GetShopItemSprite(1));

    int completions = 0;
    CommonUtility::StartTask(shop.LoadShopAtlas([&completions] { ++completions; }));
    RunFrames(3);
    EXPECT_EQ(completions, 1);
    EXPECT_TRUE(shop.GetShopItemSprite(1));
}

} // namespace
} // namespace KVRT
