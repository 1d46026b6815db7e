#include "core/scene/popups.h"
#include "data/state/data_manager.h"
#include "engine/canvas/selectable.h"
#include "lobby/lobby_support.h"
#include "lobby/music/prev_music_list_popup.h"
#include "lobby/options/screen_shot_share_popup.h"
#include "lobby/popups/collection_purchase_induce_popup.h"
#include "lobby/popups/generic_shop_pack_popup.h"
#include "lobby/popups/lobby_ad_reward_popup.h"
#include "lobby/tutorial/tutorial_manager.h"

namespace KVRT {
namespace {

using namespace test;

// A control without the tag is one that no tutorial step can point at; hidden ones count, as a step may wait for them.
std::vector<std::string> Untagged(const Node& root) {
    std::vector<std::string> missing;
    for (const auto& control : root.GetAllInChildren<Selectable>(Search::All)) {
        if (control->GetNode().Tag() != TutorialManager::kTag) missing.push_back(control->GetNode().Path());
    }
    return missing;
}

TEST(LobbySides, EveryControlIsOneATutorialStepMayName) {
    StartInOpenLobby();
    const auto lobby = LobbyScene::Current();
    const Ref<Node> roots[] = {
        lobby->GetNode().FindDescendant("SideButtons"), lobby->GetNode().FindDescendant("ListenSongs"),
        Popups::Get<LobbyAdRewardPopup>()->GetNode(),   Popups::Get<GenericShopPackPopup>()->GetNode(),
        Popups::Get<PrevMusicListPopup>()->GetNode(),   Popups::Get<CollectionPurchaseInducePopup>()->GetNode(),
        Popups::Get<ScreenShotSharePopup>()->GetNode(),
    };
    for (const Ref<Node>& root : roots) {
        ASSERT_TRUE(root);
        EXPECT_THAT(Untagged(*root), testing::IsEmpty()) << root->Name();
    }
}

// The badge follows the recipes' new marks, which the book clears for the tab it closes on.
TEST(LobbySides, TheBookCarriesABadgeWhileARecipeIsNew) {
    StartInOpenLobby();
    EXPECT_FALSE(FindShown("Book/Badge"));
    KVRT::DataManager::PlayerInfo.RecipeInfo.SetRecipeNew(102, true); // a theme
    LobbyScene::Current()->SetCollectionNotice();
    RunFrames();
    EXPECT_TRUE(FindShown("Book/Badge"));

    TapAndSettle("Book");
    RunSeconds(1);
    TapAndSettle("ObjectTab");
    TapAndSettle("CollectionListPopup/Close");
    RunSeconds(1);
    EXPECT_TRUE(FindShown("Book/Badge")) << "the theme is still new";
    TapAndSettle("Book");
    RunSeconds(1);
    TapAndSettle("ThemeTab");
    TapAndSettle("CollectionListPopup/Close");
    RunSeconds(1);
    EXPECT_FALSE(FindShown("Book/Badge"));
}

} // namespace
} // namespace KVRT
