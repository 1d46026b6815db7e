// What a song offers with the shop and the boxes, and without them.

#include "gamemode/display/screen_fixture.h"
#include "layouts/kit/kit.h"
#include "lobby/tutorial/tutorial_manager.h"
#include "rewards/boxes/box_popups.h"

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

TEST_P(ShopAndBoxes, BoxesFallOnlyIfTheyCanBeOpened) {
    Enter(kPianoSong);
    Start();
    Play();
    Await("DeclineDouble");
    EXPECT_EQ(DataManager::BonusBoxInfo.BoxesCollected > 0, GetParam());
    EXPECT_EQ(Shows("Gifts"), GetParam());
}

INSTANTIATE_TEST_SUITE_P(WithAndWithout, ShopAndBoxes, testing::Bool());

TEST(TutorialPhases, OneSongCompletesThemUnlessATutorialHasBegun) {
    PlayerInfoData& player = DataManager::PlayerInfo;
    player.TutorialInfo.GetOrAddTutorialInfo(14); // as merely asking for an offer does
    EXPECT_FALSE(TutorialManager::IsPhaseComplete(14));
    player.TotalMusicPlayed = 1;
    EXPECT_TRUE(TutorialManager::IsPhaseComplete(14));
    player.TutorialInfo.SetTutorialInfo(1, true);
    EXPECT_TRUE(TutorialManager::IsPhaseComplete(1));
    EXPECT_FALSE(TutorialManager::IsPhaseComplete(14));
}

} // namespace
} // namespace test
