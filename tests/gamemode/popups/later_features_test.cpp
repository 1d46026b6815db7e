// What a song offers with the shop and without it, and the boxes that fall in it.

#include "gamemode/display/screen_fixture.h"
#include "layouts/kit/kit.h"
#include "lobby/tutorial/tutorial_manager.h"
#include "rewards/boxes/box_popups.h"
#include "rewards/shop/shop_item_popup.h"

namespace test {
namespace {

class ShopAndBoxes : public PlayScreenTest, public testing::WithParamInterface<bool> {
protected:
    void SetUp() override {
        if (GetParam()) {
            kit::PrefabLayout("UI/BonusBoxOpenPopupUI", [](Node& root) { root.Add<BonusBoxOpenPopupUI>(); });
        }
        PlayScreenTest::SetUp();
    }
};

TEST_P(ShopAndBoxes, ItemsThatAreNotOwnedAreForSale) {
    EnterChallenge();
    EXPECT_TRUE(Shows("Items"));
    EXPECT_TRUE(Shows("Endurance/Buy"));
}

TEST_P(ShopAndBoxes, BoxesFallAndTheResultShowsThem) {
    Enter(kPianoSong);
    Start();
    Play();
    Await("DeclineDouble");
    EXPECT_GT(DataManager::BonusBoxInfo.BoxesCollected, 0);
    EXPECT_TRUE(Shows("Gifts"));
}

INSTANTIATE_TEST_SUITE_P(WithAndWithout, ShopAndBoxes, testing::Bool());

} // namespace
} // namespace test
