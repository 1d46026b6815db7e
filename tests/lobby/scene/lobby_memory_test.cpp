#include <gtest/gtest.h>

#include "data/save/off_line_data_manager.h"
#include "data/save/off_line_data_utility.h"
#include "engine/assets/art_detail.h"
#include "engine/assets/assets.h"
#include "engine/assets/atlas.h"
#include "engine/canvas/image.h"
#include "engine/canvas/survey.h"
#include "engine/input/input.h"
#include "engine/platform/files.h"
#include "engine/scene/node.h"
#include "engine/skeleton/skeleton_pictures.h"
#include "lobby/lobby_support.h"
#include "lobby/scene/lobby_scroll_controller.h"
#include "rewards/boxes/bonus_box_open_popup_ui.h"
#include "support/watched_display.h"
#include "tower/collection/collection_item_ui.h"
#include "tower/collection/collection_list_popup.h"
#include "ui/top_bar/common_top_ui_popup.h"

namespace KVRT {
namespace {

using namespace test;

bool IsHeld(std::string_view picture) {
    const auto held = engine::Assets::HeldAddresses();
    return std::ranges::any_of(held,
                               [picture](const std::string& address) { return address.find(picture) != address.npos; });
}

// Every picture the lobby holds is kept on the graphics device for as long as it is held: the open lobby of a player
// with six towers holds what it shows and the pages beside it, not the title's logo, a popup that has not opened, nor
// a tower's floor below the view.
TEST(LobbyMemory, HoldsNoPictureOfWhatItDoesNotShow) {
    ASSERT_TRUE(KVRTUtility::OffLineDataUtility::SaveText(
        OffLineDataManager::kSavePath, engine::Files::Read(TESTS_DIR "/saves/tower_six.json").value()));
    StartInOpenLobby();
    RunSeconds(4);
    for (const char* shown : {"Atlas/TowerChalet-", "Atlas/TowerPier-", "Atlas/DistantView-"}) {
        EXPECT_TRUE(IsHeld(shown)) << shown;
    }
    // The missions, the board and the book show one picture each in the lobby, and their atlases go with them.
    for (const char* unseen : {"TitleLogo/GameLogo", "Atlas/Roulette-", "Atlas/TowerJazz-", "Atlas/Marble-",
                               "Atlas/Missions-", "Atlas/Collection-"}) {
        EXPECT_FALSE(IsHeld(unseen)) << unseen;
    }

    // The wheel is built as it first opens.
    const auto lobby = LobbyScene::Current();
    lobby->OnOpenRoulettePop();
    RunSeconds(0.5);
    EXPECT_TRUE(FindShown("Wheel/Body/Disc"));
    EXPECT_TRUE(IsHeld("Atlas/Roulette-"));
}

// The popups that the top bar shares between scenes are built at once and kept: the atlas of their boxes stood on the
// graphics device in the lobby and in every song, never drawn until a box opened. It goes back to its file while they
// are closed, and the gift box that opens has it sent again.
TEST(LobbyMemory, TheSharedPopupsHoldNoPictureOfTheirBoxesWhileClosed) {
    auto& display = engine::Display::Install<WatchedDisplay>();
    ASSERT_TRUE(KVRTUtility::OffLineDataUtility::SaveText(
        OffLineDataManager::kSavePath, engine::Files::Read(TESTS_DIR "/saves/tower_six.json").value()));
    StartInOpenLobby();
    RunSeconds(1);
    const auto boxOpening = CommonTopUIPopup::Instance()->BonusBoxPopInstance();
    ASSERT_TRUE(boxOpening);
    auto pictures = engine::SkeletonPictures(boxOpening->GetNode());
    // Those that the lobby's own animations draw too.
    Ref<Node> lobby = LobbyScene::Current()->GetNode();
    while (lobby->Parent()) lobby = lobby->Parent();
    for (const auto& shown : engine::SkeletonPictures(*lobby)) pictures.erase(shown);
    ASSERT_FALSE(pictures.empty());
    for (const auto& picture : pictures) {
        EXPECT_FALSE(picture->deviceCopy) << picture->Width() << " x " << picture->Height();
        EXPECT_EQ(picture->HeldBytes(), 0u);
    }

    display.device.sent.clear();
    TapAndSettle("RewardButtons/GiftBox");
    ASSERT_TRUE(FindShown("Stage/Window")) << "the gift box is open";
    for (const auto& picture : pictures) EXPECT_TRUE(picture->deviceCopy || picture->IsDecodeBegun());
}

// The book's objects come one from each tower. Each shows a copy of just its own picture: drawn from its tower's icons,
// the book would put six whole icon pages on the graphics device, and those stay until the next song.
TEST(LobbyMemory, TheBooksObjectsHoldNoTowersIcons) {
    ASSERT_TRUE(KVRTUtility::OffLineDataUtility::SaveText(
        OffLineDataManager::kSavePath, engine::Files::Read(TESTS_DIR "/saves/tower_six.json").value()));
    StartInOpenLobby();
    RunSeconds(1);
    TapAndSettle("BoostButtons/Book");
    TapAndSettle("Tabs/ObjectTab");
    RunSeconds(1);
    int shown = 0;
    for (const auto& entry : engine::Scenes::FindAllByType<CollectionItemUI>()) {
        if (!entry->_collectImg->IsActiveAndEnabled()) continue;
        EXPECT_TRUE(entry->_collectImg->GetSprite()) << entry->GetNode().Path();
        ++shown;
    }
    EXPECT_EQ(shown, 6);
    EXPECT_FALSE(IsHeld("IconAtlas/Tower_"));
}

// A popup that has closed goes with what it held: its nodes, and the pictures only it showed. Kept until the next song,
// every screen of a round stood in memory at once, the book alone with some 1,200 nodes and its atlas.
TEST(LobbyMemory, AClosedPopupLetsGoOfItsNodesAndPictures) {
    ASSERT_TRUE(KVRTUtility::OffLineDataUtility::SaveText(
        OffLineDataManager::kSavePath, engine::Files::Read(TESTS_DIR "/saves/tower_six.json").value()));
    StartInOpenLobby();
    RunSeconds(4);
    const auto lobby = LobbyScene::Current();
    struct Case {
        const char* name;
        void (LobbyScene::*open)();
        const char* atlas; // held only while the popup stands
    };
    const Case cases[] = {
        {"CollectionListPopup", &LobbyScene::OnOpenCollectionPop, "Atlas/Collection-"},
        {"RoulettePopup", &LobbyScene::OnOpenRoulettePop, "Atlas/Roulette-"},
        {"MissionListPopup", &LobbyScene::OnOpenMissionPop, "Atlas/Missions-"},
        {"MusicMenuItem", &LobbyScene::OnOpenMusicList, nullptr},
    };
    for (const Case& popup : cases) {
        SCOPED_TRACE(popup.name);
        const std::size_t before = engine::Node::LiveCount();
        ((*lobby).*popup.open)();
        // The wheel's close button comes a second after it opens.
        RunSeconds(1.5);
        ASSERT_TRUE(FindShown(popup.name));
        EXPECT_GT(engine::Node::LiveCount(), before + 50);
        if (popup.atlas) EXPECT_TRUE(IsHeld(popup.atlas));
        PressBack();
        RunSeconds(1);
        EXPECT_FALSE(FindShown(popup.name));
        EXPECT_LE(engine::Node::LiveCount(), before + 10);
        if (popup.atlas) EXPECT_FALSE(IsHeld(popup.atlas));
    }
    // Asked for again, it is built again.
    lobby->OnOpenCollectionPop();
    RunSeconds(1);
    EXPECT_TRUE(FindShown("CollectionListPopup"));
}

// On a screen where the tower is drawn smaller, its objects are drawn at about four tenths of their finest texels:
// the towers' atlases load from the set that suits the size they are drawn at, the far scenery from the one that gives
// it a texel a pixel, while the rest keeps the screen's.
TEST(LobbyMemory, TheTowersPicturesLoadAtTheDetailTheyAreDrawnAt) {
    ASSERT_TRUE(KVRTUtility::OffLineDataUtility::SaveText(
        OffLineDataManager::kSavePath, engine::Files::Read(TESTS_DIR "/saves/tower_six.json").value()));
    engine::ArtDetail::ChooseFor(1);
    StartInOpenLobby();
    RunSeconds(4);
    ASSERT_TRUE(IsHeld("Atlas/TowerChalet-"));
    const auto seat = engine::LoadSprite("TowerChalet/Chalet_Seat_A");
    EXPECT_EQ(seat->region.width, seat->size.x * 1);
    const auto meadow = engine::LoadSprite("DistantView/meadow");
    EXPECT_EQ(meadow->region.width, meadow->size.x * 1);
    const auto panel = engine::LoadSprite("Kit/panel");
    EXPECT_EQ(panel->region.width, panel->size.x * 1.5f);
}

// The marble board is made as a finger comes down on its button, before the turn to it begins, and goes once the pager
// rests on another page, the tower beside it or the shop; asked for again, it is made again.
TEST(LobbyMemory, TheMarbleBoardIsMadeAsItIsAskedForAndGoesWithItsPage) {
    ASSERT_TRUE(KVRTUtility::OffLineDataUtility::SaveText(
        OffLineDataManager::kSavePath, engine::Files::Read(TESTS_DIR "/saves/tower_six.json").value()));
    StartInOpenLobby();
    RunSeconds(1);
    const auto pager = LobbyScrollController::Instance();
    ASSERT_FALSE(pager->_marbleMissionController);
    for (const auto left : {LobbyScrollType::Main, LobbyScrollType::Shop}) {
        SCOPED_TRACE(int(left));
        const auto button = FindPressable("MarbleBoard");
        ASSERT_TRUE(button);
        Input::Press(0, ScreenPoint(*button));
        RunFrames(2);
        EXPECT_TRUE(pager->_marbleMissionController);
        EXPECT_TRUE(IsHeld("Atlas/Marble-"));
        Input::Release(0);
        RunSeconds(1);
        EXPECT_EQ(pager->CurScrollType(), LobbyScrollType::Marble);
        EXPECT_TRUE(FindShown("Marble/Board/Cell0"));

        pager->OnClickMoveContent(left, ShopLocationType::RecommendedShop, true, 0.2f);
        RunSeconds(1);
        EXPECT_FALSE(pager->_marbleMissionController);
        EXPECT_TRUE(FindActive("Marble/Board").empty());
        EXPECT_FALSE(IsHeld("Atlas/Marble-"));
        pager->OnClickMoveContent(LobbyScrollType::Main, ShopLocationType::RecommendedShop, true, 0.2f);
        RunSeconds(1);
    }
}

} // namespace
} // namespace KVRT
