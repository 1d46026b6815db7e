#include "core/app/game_manager.h"
#include "core/scene/popups.h"
#include "core/scene/scene_controll_manager.h"
#include "data/save/off_line_data_manager.h"
#include "data/save/off_line_data_utility.h"
#include "data/state/data_manager.h"
#include "engine/base/clock.h"
#include "engine/canvas/event_system.h"
#include "engine/canvas/selectable.h"
#include "engine/canvas/survey.h"
#include "engine/canvas/text.h"
#include "engine/platform/files.h"
#include "engine/platform/preferences.h"
#include "engine/render/screen.h"
#include "engine/scene/scenes.h"
#include "lobby/buttons/offer_buttons.h"
#include "lobby/lobby_support.h"
#include "lobby/music/prev_music_list_popup.h"
#include "lobby/options/screen_shot_share_popup.h"
#include "lobby/popups/collection_purchase_induce_popup.h"
#include "lobby/popups/generic_shop_pack_popup.h"
#include "lobby/popups/lobby_ad_reward_popup.h"
#include "lobby/scene/lobby_scroll_controller.h"
#include "lobby/tutorial/tutorial_manager.h"
#include "ui/effects/appear_disappear_move_object.h"
#include "ui/top_bar/common_top_ui_popup.h"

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

// What the tower shows that no side tile may cover: each floor, each slot, and the words over each slot.
std::vector<std::pair<std::string, Rect>> TowerParts(const Node& floors) {
    std::vector<std::pair<std::string, Rect>> parts;
    for (const Node& floor : floors.Children()) {
        if (!floor.IsActive() || !floor.Name().starts_with("Floor_")) continue;
        parts.emplace_back(floor.Path(), floor.WorldRect());
        for (int order = 1; order <= 6; ++order) {
            const Ref<Node> slot = floor.FindDescendant("Slot" + std::to_string(order));
            if (!slot) continue;
            parts.emplace_back(slot->Path(), slot->WorldRect());
            if (const Ref<Node> words = slot->FindDescendant("Badges/Time")) {
                parts.emplace_back(words->Path(), words->WorldRect());
            }
        }
    }
    return parts;
}

// On a standard, a tall and a wide screen the side columns stand beside the tower, which is drawn smaller where the
// screen is narrow.
TEST(LobbySides, StandClearOfTheTowerOnEveryScreen) {
    StartInOpenLobby();
    const Node& lobby = LobbyScene::Current()->GetNode();
    const Ref<Node> floors = lobby.FindDescendant("Floors");
    ASSERT_TRUE(floors);
    for (const auto& [width, height] : {std::pair{720, 1280}, {720, 1600}, {960, 1280}}) {
        SCOPED_TRACE(testing::Message() << width << " x " << height);
        Screen::SetSize(width, height);
        RunSeconds(0.2);
        const auto parts = TowerParts(*floors);
        ASSERT_GT(parts.size(), 1u);
        int tiles = 0;
        for (const char* column : {"BoostButtons", "RewardButtons"}) {
            for (const Node& tile : lobby.FindDescendant(column)->Children()) {
                if (!tile.IsActive()) continue;
                ++tiles;
                for (const auto& [path, rect] : parts)
                    EXPECT_FALSE(tile.WorldRect().Overlaps(rect)) << tile.Path() << " covers " << path;
            }
        }
        EXPECT_GE(tiles, 8);
    }
    Screen::SetSize(720, 1280);
}

// The most that a player has beside the tower at once: a lifetime VIP an hour into the starter bundle, whose café
// stands whole and whose five songs are played, at noon, with the day's free gift, both boosts to take and the café's
// secret song. On every screen each tile stands wholly between the top bar and the tower panel, and a touch on its
// middle presses it.
TEST(LobbySides, TheFullestColumnsStayBetweenTheTopBarAndThePanel) {
    ASSERT_TRUE(KVRTUtility::OffLineDataUtility::SaveText(
        OffLineDataManager::kSavePath, engine::Files::Read(TESTS_DIR "/saves/lobby_full_column.json").value()));
    StartInOpenLobby();
    const Node& lobby = LobbyScene::Current()->GetNode();
    const Ref<Node> bar = FindShown("CommonTopUIGroup/SafeArea/TopBar"), panel = FindShown("BottomPanel");
    ASSERT_TRUE(bar && panel);
    std::vector<std::string> left;
    for (const Node& tile : lobby.FindDescendant("BoostButtons")->Children()) {
        if (tile.IsActive()) left.push_back(tile.Name());
    }
    EXPECT_THAT(left, testing::ElementsAre("Missions", "MarbleBoard", "Book", "TicketBoost", "AngelWing", "VipBadge",
                                           "Share", "FreeGift", "SecretSong"));
    for (const auto& [width, height] : {std::pair{720, 1280}, {720, 1600}, {960, 1280}}) {
        SCOPED_TRACE(testing::Message() << width << " x " << height);
        Screen::SetSize(width, height);
        RunSeconds(0.2);
        const float top = ScreenRectOf(*bar).Min().y, bottom = ScreenRectOf(*panel).Max().y;
        for (const char* column : {"BoostButtons", "RewardButtons"}) {
            for (const Node& tile : lobby.FindDescendant(column)->Children()) {
                if (!tile.IsActive()) continue;
                const Rect rect = ScreenRectOf(tile);
                EXPECT_GE(rect.Min().y, bottom) << tile.Path() << " runs under the panel";
                EXPECT_LE(rect.Max().y, top) << tile.Path() << " runs under the top bar";
                EXPECT_TRUE(rect.Min().x >= 0 && rect.Max().x <= float(width)) << tile.Path();
                if (!tile.Get<Selectable>()) continue; // the round buttons' cell
                EXPECT_GE(rect.height, 80.f) << tile.Path();
                EXPECT_EQ(EventSystem::PressTargetAt(rect.Center()).Get(), &tile) << tile.Path();
            }
        }
    }
    Screen::SetSize(720, 1280);
}

// From the title, the side tiles come in with the top bar at the end of the tower's rise: before that the title's
// logo still fades over the clouds, and no tile stands beside it. Back from a song they come in at once.
TEST(LobbySides, ComeInWithTheTopBarAtTheEndOfTheRise) {
    StartGame();
    ASSERT_TRUE(RunUntil([] { return engine::Scenes::ActiveName() == "Lobby"; }));
    Node& lobby = LobbyScene::Current()->GetNode();
    const auto bar = CommonTopUIPopup::Instance();
    ASSERT_TRUE(bar && bar->_appearObject);
    const Rect screen{0, 0, float(Screen::Width()), float(Screen::Height())};
    const auto shownTiles = [&lobby] {
        std::vector<Ref<Node>> tiles;
        for (const char* column : {"BoostButtons", "RewardButtons"}) {
            for (Node& tile : lobby.FindDescendant(column)->Children()) {
                if (tile.IsActive()) tiles.emplace_back(tile);
            }
        }
        return tiles;
    };
    int frames = 0;
    for (; !bar->_appearObject->IsAppear(); ++frames) {
        ASSERT_LT(frames, 60 * 20) << "the top bar never came in";
        for (const Ref<Node>& tile : shownTiles()) {
            ASSERT_TRUE(ScreenRectOf(*tile).Intersection(screen).IsEmpty())
                << tile->Path() << " shows " << frames << " frames into the lobby, before the top bar";
        }
        RunFrames();
    }
    EXPECT_GT(frames, 60) << "the tower rises for more than a second";
    ASSERT_TRUE(RunUntilLobbyIsOpen());
    ASSERT_GE(shownTiles().size(), 2u);
    for (const Ref<Node>& tile : shownTiles()) {
        const Rect rect = ScreenRectOf(*tile);
        EXPECT_TRUE(rect.Min().x >= 0 && rect.Max().x <= screen.width)
            << tile->Path() << " is not wholly on the screen";
    }
}

// The gold bonus of the last song hangs at the top of the lobby. It comes in with the top bar at the end of the rise,
// from the title at the start and again after a change of language, so that nothing stands over the fading logo.
TEST(LobbySides, TheGoldBonusWaitsForTheTopBarAlsoAfterALanguageChange) {
    ASSERT_TRUE(KVRTUtility::OffLineDataUtility::SaveText(
        OffLineDataManager::kSavePath, engine::Files::Read(TESTS_DIR "/saves/floor_built_gold_bonus.json").value()));
    const auto bar = CommonTopUIPopup::Instance;
    const Rect screen{0, 0, float(Screen::Width()), float(Screen::Height())};
    const auto riseToTheTopBar = [&](const char* when) {
        ASSERT_TRUE(RunUntil([] { return engine::Scenes::ActiveName() == "Lobby"; }));
        ASSERT_TRUE(bar() && bar()->_appearObject);
        int frames = 0;
        for (; !bar()->_appearObject->IsAppear(); ++frames) {
            ASSERT_LT(frames, 60 * 20) << when << ": the top bar never came in";
            if (const auto bonus = FindShown("GoldBonus")) {
                ASSERT_TRUE(ScreenRectOf(*bonus).Intersection(screen).IsEmpty())
                    << when << ": the gold bonus shows " << frames << " frames into the lobby, before the top bar";
            }
            RunFrames();
        }
        EXPECT_GT(frames, 60) << when << ": the tower rises for more than a second";
        ASSERT_TRUE(RunUntilLobbyIsOpen());
        const auto bonus = FindShown("GoldBonus");
        ASSERT_TRUE(bonus) << when;
        EXPECT_TRUE(ScreenRectOf(*bonus).Intersection(screen) == ScreenRectOf(*bonus)) << when;
    };
    StartGame();
    riseToTheTopBar("from the title");
    for (const char* button : {"Options", "Language", "French", "LanguagePage/Confirm"}) TapAndSettle(button);
    ASSERT_TRUE(RunUntil([] { return engine::Scenes::ActiveName() == "Title"; }));
    riseToTheTopBar("after French");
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

// The starter bundle stands beside the tower while its offer runs, counting the offer's time down. Its flag is stored
// on every refresh, also once the offer is over, so that an offer that comes on again counts as new.
// While the gamepad's menu is out, a touch anywhere else only puts it away: it reaches neither the building piano
// under it, whose sheet it would open, nor the gamepad's button, which would bring the menu back, nor the top bar's
// shop button. Also while the menu still slides out.
TEST(LobbySides, ATouchOutsideTheGamepadMenuOnlyPutsItAway) {
    ASSERT_TRUE(KVRTUtility::OffLineDataUtility::SaveText(
        OffLineDataManager::kSavePath, engine::Files::Read(TESTS_DIR "/saves/tower_last_building.json").value()));
    // The piano builds on through the test.
    engine::Clock::Set(DateTime(2026, 3, 1, 11, 50, 0));
    StartInOpenLobby();
    RunSeconds(1);
    // The piano's build clock, which opens its sheet, stands clear of the menu.
    for (const auto& [elsewhere, settle] : {std::pair{"Floor_Cafe/Slot6/Badges/Time", 0.5},
                                            {"Floor_Cafe/Slot6/Badges/Time", 0.05},
                                            {"PlayService", 0.5},
                                            {"GoldCounter/Plus", 0.5}}) {
        SCOPED_TRACE(elsewhere);
        const Ref<Node> under = FindShown(elsewhere);
        ASSERT_TRUE(under);
        const Vec2 point = ScreenRectOf(*under).Center();
        ASSERT_TRUE(FindPressable("PlayService"));
        Tap(FindShown("PlayService"));
        RunSeconds(settle);
        ASSERT_TRUE(FindShown("LeaderBoard"));
        TapAt(point);
        RunSeconds(1);
        EXPECT_FALSE(FindShown("LeaderBoard"));
        EXPECT_FALSE(FindShown("FinishNow")) << "the piano's sheet opened";
        EXPECT_EQ(LobbyScrollController::Instance()->CurScrollType(), LobbyScrollType::Main) << "the shop opened";
    }
}

TEST(LobbySides, TheStarterBundleShowsItsTimeWhileItRunsAndComesOnAsNewAgain) {
    StartInOpenLobby();
    auto& player = DataManager::PlayerInfo;
    player.SetStarterBundleStartDate(DateTime::Now().AddHours(-1));
    const Ref<LobbyScene> before = LobbyScene::Current();
    GameManager::SceneCtr->LoadScene(SceneType::Lobby, false);
    ASSERT_TRUE(RunUntil([&] { return !before && LobbyScene::Current(); }, 10));
    ASSERT_TRUE(RunUntilLobbyIsOpen());
    const auto button = LobbyScene::Current()->_starterBundleButton;
    ASSERT_TRUE(FindShown("StarterBundle")) << "the lobby refreshes it as it starts";
    EXPECT_TRUE(button->ShowPopup);
    const std::string left = button->_timerLabel->GetText();
    EXPECT_TRUE(left == "71:0:0" || left.starts_with("70:59:")) << left;
    RunSeconds(2);
    EXPECT_NE(button->_timerLabel->GetText(), left);

    const struct {
        DateTime start;
        bool shown, popup;
    } refreshes[] = {{DateTime::Now().AddHours(-1), true, false},
                     {DateTime::Now().AddDays(-10), false, false},
                     {DateTime::Now().AddHours(-2), true, true}};
    for (const auto& refresh : refreshes) {
        player.SetStarterBundleStartDate(refresh.start);
        button->Refresh();
        EXPECT_EQ(button->IsActiveSelf(), refresh.shown);
        EXPECT_EQ(button->ShowPopup, refresh.popup);
        EXPECT_EQ(Preferences::Instance().GetInt("StarterBundle.Active"), refresh.shown ? 1 : 0);
    }
}

} // namespace
} // namespace KVRT
