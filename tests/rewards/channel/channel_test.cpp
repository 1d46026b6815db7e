/*
 * Checks the channel's card draw, its result panels, voucher store and gift codes, and what the
 * edition setting shows on screen. The fixture opens the lobby and takes the draw panel from the
 * static manager; its tests then call panel methods directly or tap, and let frames run so that
 * message boxes can appear. Balances are read back from the saved keys, which the panels and the
 * store share. The edition tests stand outside the fixture because their setting has to be written
 * before the game starts.
 */
#include <gmock/gmock.h>

#include "data/state/data_manager.h"
#include "data/state/saved_keys.h"
#include "engine/base/clock.h"
#include "engine/base/random.h"
#include "engine/canvas/text.h"
#include "engine/canvas/text_field.h"
#include "engine/platform/settings.h"
#include "engine/scene/scenes.h"
#include "lobby/lobby_support.h"
#include "rewards/channel/card_drawing_system.h"
#include "rewards/channel/yaro_derazi_share_panel.h"
#include "rewards/channel/yaro_edition_ui.h"
#include "rewards/channel/yaro_gacha_panel.h"
#include "rewards/channel/yaro_static_manager.h"
#include "rewards/channel/yaro_store_panel.h"
#include "ui/top_bar/common_top_ui_popup.h"

namespace KVRT {
namespace {

using namespace test;
using CardType = CardDrawingSystem::CardType;

int Vouchers() {
    return SavedKeys::GetInt(YaroStaticManager::kCouponKey);
}

// A hidden box or one without text gives an empty string, so a missing message fails the
// comparison instead of dereferencing null.
std::string MessageShown() {
    const auto box = FindShown("MessageBox/Message");
    return box && box->Get<Text>() ? box->Get<Text>()->GetText() : "";
}

TEST(CardDraw, KindsComeByTheirWeights) {
    // The fixed seed makes the 40,000 draws repeat from run to run.
    Random::Seed(7);
    std::map<CardType, int> counts;
    constexpr int kDraws = 40000;
    for (int i = 0; i < kDraws; ++i) ++counts[CardDrawingSystem::GetRandomCardType()];
    for (const auto& [type, weight] : CardDrawingSystem::kWeights) {
        // The tolerance grows with the weight but has a floor: a weight of 0.05 may be off by
        // 0.01, one of 0.3 by 0.03. A kind that was never drawn reads as 0 through the map's
        // operator[].
        EXPECT_NEAR(double(counts[type]) / kDraws, weight, 0.01 * std::max(1.f, weight * 10)) << int(type);
    }
}

class ChannelPanels : public testing::Test {
protected:
    void SetUp() override {
        StartInOpenLobby();
        panel = YaroStaticManager::_YaroGachaPanel;
        ASSERT_TRUE(panel);
    }
    // Puts a chosen card in the place of a random draw. The result is set before the card is made
    // and shown, and nothing is credited until a test takes, doubles or closes it.
    void DrawOne(CardType type) {
        panel->oneDrawResult = {type};
        panel->SetOneGachaCard();
        panel->ShowGachaResult(false);
    }

    Ref<YaroGachaPanel> panel;
};

TEST_F(ChannelPanels, EachResultIsCreditedOnceAndADoubleOnceMore) {
    SavedKeys::SetString(YaroStaticManager::kRemoveAdsKey, ""); // the doubles need no video then
    DrawOne(CardType::Coupon198);
    panel->OneShowResultPanel();
    // A second call for the same result must add nothing, so the balance stays at 198.
    panel->OneShowResultPanel();
    EXPECT_EQ(Vouchers(), 198);
    panel->OneAdsDouble();
    EXPECT_EQ(Vouchers(), 396);
    EXPECT_EQ(SavedKeys::GetInt("YaroAllCouponCount"), 396);

    // Doubled before it was taken, then taken: twice in all.
    DrawOne(CardType::Coupon6);
    panel->OneAdsDouble();
    panel->OneShowResultPanel();
    // The double and the later taking add 6 each: 396 + 12 = 408.
    EXPECT_EQ(Vouchers(), 408);

    // One press of close credits what waits, and closes.
    DrawOne(CardType::Coupon30);
    panel->ClosePanel();
    EXPECT_EQ(Vouchers(), 438);
    EXPECT_FALSE(panel->IsActiveSelf());

    panel->ClearCardDrawResultList();
    // Three cards of 6 and seven of 30 make 18 + 210 = 228, so the balance goes from 438 to 666
    // and, doubled, to 894.
    for (int i = 0; i < 10; ++i) panel->AddCardDrawResultList({i < 3 ? CardType::Coupon6 : CardType::Coupon30});
    panel->SetTenGachaCard();
    panel->ShowGachaResult(true);
    panel->TenShowResultPanel();
    EXPECT_EQ(Vouchers(), 438 + 228);
    panel->TenAdsDouble();
    EXPECT_EQ(Vouchers(), 438 + 456);
    // Everything is credited by now, so this close pays nothing, unlike the one above that still
    // had a card waiting.
    panel->ClosePanel();
    EXPECT_EQ(Vouchers(), 438 + 456);
}

// "Tap a card to turn it over" is said only while there is a card to turn, by either road.
TEST_F(ChannelPanels, TheHintToTurnGoesWithTheTurn) {
    for (const bool byCard : {true, false}) {
        DrawOne(CardType::Coupon6);
        RunFrames();
        ASSERT_TRUE(FindShown("One/Hint"));
        if (byCard) {
            Tap(FindShown("One/Card"));
        } else {
            panel->OneShowResultPanel();
        }
        RunSeconds(1);
        EXPECT_FALSE(FindShown("One/Hint")) << byCard;
    }
}

TEST_F(ChannelPanels, TheVoucherStoreKeepsItsLimitAndItsPrices) {
    EXPECT_EQ(YaroSetCouponCoin::Format(999), "999");
    // Thousands and millions are cut off, not rounded: 1500 gives 1K and 2.6 million gives 2M.
    EXPECT_EQ(YaroSetCouponCoin::Format(1500), "1K");
    EXPECT_EQ(YaroSetCouponCoin::Format(2'600'000), "2M");

    const auto stores = Scenes::FindAllByType<YaroStorePanel>(Search::All);
    ASSERT_FALSE(stores.empty());
    YaroStorePanel& shop = *stores.front();
    // One voucher short of the price of 88, so the refusal comes in place of the question.
    SavedKeys::SetInt(YaroStaticManager::kCouponKey, 87);
    shop.YaroBuyStoreItem(1);
    RunSeconds(0.3);
    EXPECT_EQ(MessageShown(), "You need more vouchers.");
    TapAndSettle("MessageBox/Confirm");

    // Money for six purchases, though five are allowed. The sixth is then refused for the daily
    // limit and not for want of vouchers, and 88 are left at the end.
    SavedKeys::SetInt(YaroStaticManager::kCouponKey, 88 * 6);
    for (int i = 0; i < 5; ++i) {
        shop.YaroBuyStoreItem(1);
        RunSeconds(0.3);
        EXPECT_EQ(MessageShown(), "Buy 2 skin chips?\nPrice: 88 vouchers");
        TapAndSettle("MessageBox/Confirm");
    }
    EXPECT_EQ(SavedKeys::GetInt(YaroStaticManager::kSkinChipKey), 10);
    shop.YaroBuyStoreItem(1);
    RunSeconds(0.3);
    EXPECT_EQ(MessageShown(), "That's all for today. Come back tomorrow!");
    TapAndSettle("MessageBox/Confirm");

    Clock::Skip(TimeSpan::FromDays(1));
    // The limit is worked out anew here, after the clock has moved to the next day.
    shop.YaroInitBuyDailyItem();
    EXPECT_TRUE(shop.YaroCanBuyDailyItem());
    EXPECT_EQ(Vouchers(), 88);
}

TEST_F(ChannelPanels, AGiftOfUnknownGoodsIsAFailure) {
    const auto gifts = Scenes::FindAllByType<YaroGiftPanel>(Search::All);
    ASSERT_EQ(gifts.size(), 1u);
    YaroGiftPanel& gift = *gifts.front();
    const int rubies = DataManager::PlayerInfo.Ruby();
    // The answer says "success", but goods of an unknown kind must still be told as a failure and
    // pay nothing; the ruby count at the end would show it.
    gift.OnRedeemResult(50, "no such goods", "success", "");
    RunSeconds(0.3);
    EXPECT_EQ(MessageShown(), "That code didn't work.");
    TapAndSettle("MessageBox/Confirm");
    gift.OnRedeemResult(50, "ruby", "success", "");
    RunSeconds(0.3);
    EXPECT_EQ(MessageShown(), "Redeemed! Enjoy your gift.");
    EXPECT_EQ(DataManager::PlayerInfo.Ruby(), rubies + 50);
}

// The code is marked used with its goods: a code sent twice before its first answer pays once.
TEST_F(ChannelPanels, ACodeSentTwiceAtOncePaysOnce) {
    Settings::Set("channel/giftCodes", R"({"TWICE": {"propType": "coupon", "propNumber": 600}})"_json);
    const auto gifts = Scenes::FindAllByType<YaroGiftPanel>(Search::All);
    ASSERT_EQ(gifts.size(), 1u);
    YaroGiftPanel& gift = *gifts.front();
    const int vouchers = Vouchers();
    gift._inputField->SetText("TWICE");
    gift.GetGift();
    // No frame runs between the two calls, so the second goes out before the first is answered.
    gift.GetGift();
    RunSeconds(0.3);
    EXPECT_EQ(Vouchers(), vouchers + 600);
    std::vector<std::string> told{MessageShown()};
    TapAndSettle("MessageBox/Confirm");
    // The second message shows once the first is confirmed. Which answer comes first is left open,
    // hence the unordered comparison.
    told.push_back(MessageShown());
    EXPECT_THAT(told, testing::UnorderedElementsAre("Redeemed! Enjoy your gift.", "That code didn't work."));
}

// Only the channel edition shows its sign on the first screen, which starts the channel's services once it has come
// in, and a top bar that counts its vouchers.
void StartInEdition(bool edition) {
    // Written before the start, so that the first screen already comes up in the chosen edition.
    Settings::Set("channel/edition", edition);
    KVRT::StartGame();
    ASSERT_TRUE(test::RunUntilScene("Logo"));
    test::RunSeconds(0.2);
    EXPECT_EQ(bool(test::FindShown("ChannelLogo")), edition);
    test::RunSeconds(0.5);
    const auto logo = test::FindShown("ChannelLogo");
    EXPECT_EQ(bool(logo && logo->GetInChildren<YaroLogo>() && test::FindShown("ChannelLogo/Services")), edition);

    ASSERT_TRUE(test::RunUntilLobbyIsOpen());
    const auto bar = CommonTopUIPopup::Instance();
    ASSERT_TRUE(bar);
    const auto top = bar->GetNode().GetInChildren<YaroSetTopUI>(Search::All);
    // Fatal on purpose: past this line a channel edition is sure to have a bar to dereference
    // below.
    ASSERT_EQ(bool(top), edition);
    EXPECT_EQ(bool(test::FindShown("TopBar/Vouchers/Count")), edition);
    if (edition) EXPECT_EQ(top->topUi.Get(), &top->GetNode());
}

TEST(ChannelEdition, ItsSignAndItsTopBarShowInItsEdition) {
    StartInEdition(true);
}

TEST(ChannelEdition, TheOrdinaryEditionShowsNeither) {
    StartInEdition(false);
}

} // namespace
} // namespace KVRT
