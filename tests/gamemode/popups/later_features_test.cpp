// What a song offers with the shop and without it, and the boxes that fall in it.

#include "gamemode/display/screen_fixture.h"
#include "lobby/tutorial/tutorial_manager.h"
#include "rewards/boxes/box_popups.h"
#include "rewards/shop/shop_item_popup.h"

namespace test {
namespace {

using ShopAndBoxes = PlayScreenTest;

TEST_F(ShopAndBoxes, ItemsThatAreNotOwnedAreForSale) {
    EnterChallenge();
    EXPECT_TRUE(Shows("Items"));
    EXPECT_TRUE(Shows("Endurance/Buy"));
}

TEST_F(ShopAndBoxes, BoxesFallAndTheResultShowsThem) {
    Enter(kPianoSong);
    Start();
    Play();
    Await("DeclineDouble");
    EXPECT_GT(DataManager::BonusBoxInfo.BoxesCollected, 0);
    EXPECT_TRUE(Shows("Gifts"));
}

} // namespace
} // namespace test
