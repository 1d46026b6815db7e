#include "tower/panel/tower_ui.h"

#include <set>

#include "core/app/game_manager.h"
#include "core/message/message_box.h"
#include "core/scene/fade_in_out.h"
#include "core/scene/scene_controll_manager.h"
#include "core/scene/scene_loader.h"
#include "core/sound/fx_sound.h"
#include "data/csv/csv_data_manager.h"
#include "data/queries/key_value_info_utility.h"
#include "data/queries/language_utility.h"
#include "data/queries/tower_queries.h"
#include "data/save/local_game_data.h"
#include "data/save/off_line_data_manager.h"
#include "data/save/off_line_data_utility.h"
#include "data/state/data_manager.h"
#include "engine/assets/assets.h"
#include "engine/assets/atlas.h"
#include "engine/audio/audio_device.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/event_system.h"
#include "engine/canvas/graphic.h"
#include "engine/canvas/image.h"
#include "engine/platform/display.h"
#include "engine/render/screen.h"
#include "engine/render/texture.h"
#include "engine/skeleton/skeleton_data.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "engine/skeleton/skeleton_pictures.h"
#include "lobby/buttons/lock_ui.h"
#include "lobby/lobby_support.h"
#include "lobby/scene/lobby_scroll_controller.h"
#include "rewards/boxes/bonus_box_message_popup_ui.h"
#include "services/channel/stand_in/channel_stand_in.h"
#include "support/tall_tower.h"
#include "support/watched_display.h"
#include "tower/model/tower_manager.h"
#include "tower/panel/floor_select_scroll.h"
#include "tower/panel/interior_select_scroll.h"
#include "tower/panel/panel_buttons.h"
#include "tower/panel/tower_dash_board_item.h"
#include "tower/panel/tower_view_link.h"
#include "tower/view/object_copy.h"
#include "tower/view/tower_item.h"
#include "tower/view/tower_item_controller.h"
#include "tower/view/tower_support_ui.h"
#include "ui/goods/goods_get_base.h"
#include "ui/goods/goods_get_manager.h"
#include "ui/top_bar/common_top_ui_popup.h"
#include "ui/top_bar/goods_counter.h"
#include "ui/util/floating_button_visiblitiy_utility.h"
#include "ui/widgets/common_text.h"

namespace KVRT {
namespace {

using namespace test;
using State = TowerInteriorState;
using Type = TowerInteriorType;

// The real lobby of a player on the first floor of the café, at noon.
class TowerPanel : public testing::Test {
protected:
    void SetUp() override {
        StartInOpenLobby();
        panel = TowerUI::Instance();
        ASSERT_TRUE(panel);
    }

    // The model holds on to the rows, so they are changed where they stand.
    static TowerInteriorInfoCSVData& FirstSlot() {
        return const_cast<TowerInteriorInfoCSVData&>(*TowerInteriorInfoUtility::GetInteriorData(1, 1));
    }
    void Tune(const std::string& key, auto value) { tables.KEYVALUEINFO[key] = {key, fmt::to_string(value)}; }
    // The slot of order 1, with `secondsLeft` of its build to go.
    void Building(int secondsLeft) {
        const int batchTime = tower.GetBatchTime(1, 1, 1);
        const auto start = DateTime::Now().AddSeconds(secondsLeft - batchTime).ToString();
        player.TowerInteriorInfo.SetTowerInteriorInfo(1, 1, 1, true, Type::TypeA, State::Wait, start, false, false,
                                                      false);
    }
    void Placed(int order, Type type) {
        player.TowerInteriorInfo.SetTowerInteriorInfo(1, 1, order, true, type, State::BatchComplete, "", false, false,
                                                      false);
    }
    // The first floor's five objects placed and the sixth built, waiting for its box to be taken, in a new lobby.
    Ref<TowerInteriorItem> LastObjectBuilt() {
        for (int order = 1; order <= 5; ++order) Placed(order, Type::TypeA);
        const auto start = DateTime::Now().AddSeconds(-tower.GetBatchTime(1, 1, 6) - 10).ToString();
        player.TowerInteriorInfo.SetTowerInteriorInfo(1, 1, 6, true, Type::TypeA, State::Wait, start, false, false,
                                                      false);
        if (!ReloadLobby()) return nullptr;
        RunSeconds(1);
        auto item = TowerItemController::Instance()->GetTowerItem(1, 1)->GetOrderItem(6);
        EXPECT_EQ(item->CurState(), State::WaitComplete);
        return item->CurState() == State::WaitComplete ? item : nullptr;
    }
    // Shows the sheet at once, before its countdown has ticked, and lets it slide in after.
    void Open(TowerUIType kind, Type type, std::function<void()> atOnce = {}) {
        TowerViewLink::SetTowerUI(1, 1, 1, type, kind);
        RunFrames(3);
        if (atOnce) atOnce();
        RunSeconds(1);
    }

    // Starts a new lobby and waits until it is open. The old lobby's handle empties as it goes; its address says
    // nothing, as the new lobby may take it.
    static bool Reload(const std::function<void()>& load) {
        const Ref<LobbyScene> old = LobbyScene::Current();
        load();
        return RunUntil([&] { return !old && LobbyScene::Current(); }, 30) && RunUntilLobbyIsOpen();
    }
    static bool ReloadLobby() {
        return Reload([] { GameManager::SceneCtr->LoadScene(SceneType::Lobby, false); });
    }

    // Every lesson done, today's gift taken and the floating buttons introduced: no popup waits in the lobby.
    void LessonsDone() {
        for (int phase = 1; phase <= 18; ++phase) player.TutorialInfo.SetTutorialInfo(phase, true);
        player.TutorialInfo.SetTutorialInfo(10000, true);
        player.SetDailyRewardUseTime(DateTime::Now());
        player.SetGetDailyReward(true);
        FloatingButtonVisiblitiyUtility::SetRouletteIntroShown();
        FloatingButtonVisiblitiyUtility::SetFreeGiftIntroShown();
    }
    // The café with `order` the next object to buy and the tickets for it and one more, and a visitor at the table.
    void NextToBuy(int order) {
        LessonsDone();
        for (int placed = 1; placed < order; ++placed) Placed(placed, Type::TypeA);
        player.TowerInteriorInfo.SetWaitSupport(1, 1, 1, true);
        player.TowerInfo.SetTowerInfo(1, 1, true, true, DateTime::Now().AddHours(-1).ToString(), 60, 1, 0, false);
        player.Order = tower.CurOrder = order;
        player.SetRealTicket(TowerInteriorInfoUtility::GetInteriorData(1, order)->Cost + 1);
    }

    // Its object chosen in the panel's sheet and bought with the tickets it costs; one is left.
    void Buy(int order) {
        NextToBuy(order);
        ASSERT_TRUE(ReloadLobby());
        panel = TowerUI::Instance();
        RunSeconds(2);
        panel->OnClickInstallBtn();
        RunSeconds(1);
        panel->OnBatchItem();
        ASSERT_EQ(player.Ticket(), 1);
    }

    CSVDataManager& tables = CSVDataManager::Instance();
    PlayerInfoData& player = DataManager::PlayerInfo;
    TowerManager& tower = TowerManager::Instance();
    Ref<TowerUI> panel;
};

TEST_F(TowerPanel, FinishNowPricesTheTimeLeft) {
    FirstSlot().BatchTime = 3600;
    Tune("SETTING_OBJ_REDUCE_RUBY_TIME", 600);
    Tune("IMMEDIATE_USE_RUBY", 1);
    for (const auto& [left, time, rubies] :
         {std::tuple{601, "10:01", "40"}, {600, "10:00", "20"}, {3600, "01:00:00", "120"}, {3599, "59:59", "120"}}) {
        Building(left);
        Open(TowerUIType::Immediate, Type::TypeA, [&] {
            EXPECT_EQ(panel->_immediateTime->GetText(), time) << left;
            EXPECT_EQ(panel->_needImmidiateCount->GetText(), rubies) << left;
        });
        EXPECT_TRUE(tower.IsImmediateMode);
        Tap(FindShown("CloseSheet"));
        RunSeconds(1);
        EXPECT_FALSE(tower.IsImmediateMode);
    }
}

TEST_F(TowerPanel, AVideoMovesTheStartBackAndStartsTheCoolDown) {
    FirstSlot().BatchTime = 7200;
    Tune("SETTING_OBJ_REDUCE_AD_TIME", 1800);
    Building(5000);
    const auto before = *DateTime::Parse(player.TowerInteriorInfo.GetTowerInteriorInfo(1, 1, 1)->StartTime);
    Open(TowerUIType::Immediate, Type::TypeA);
    NibSDK::ChannelStandIn::Instance().SetNextVideo(NibSDK::ChannelStandIn::Video::Ready);
    Tap(FindShown("SpeedUp/SpeedUp"));
    RunSeconds(8);
    const auto after = *DateTime::Parse(player.TowerInteriorInfo.GetTowerInteriorInfo(1, 1, 1)->StartTime);
    EXPECT_EQ(int((before - after).TotalMinutes()), 30);
    EXPECT_FALSE(player.IsValidBatchAccelUse());
    EXPECT_FALSE(tower.IsImmediateMode);
}

// The countdown ends while the sheet slides in, and while the rubies fly: both end whole, and charge once.
TEST_F(TowerPanel, ABuildThatEndsMeanwhileClosesTheSheetOnce) {
    Building(0);
    Open(TowerUIType::Immediate, Type::TypeA);
    EXPECT_FALSE(FindShown("FinishNow"));
    EXPECT_FALSE(tower.IsImmediateMode);

    Building(2);
    Open(TowerUIType::Immediate, Type::TypeA);
    const int rubies = player.Ruby();
    Tap(FindShown("FinishNow"));
    RunSeconds(6);
    EXPECT_EQ(player.TowerInteriorInfo.GetTowerInteriorInfo(1, 1, 1)->State, State::BatchComplete);
    EXPECT_LT(player.Ruby(), rubies);
    EXPECT_FALSE(tower.IsImmediateMode);
    EXPECT_FALSE(FindShown("FinishNow"));
}

TEST_F(TowerPanel, ASwapPaysTwentyTimesTheCostAndIsSaved) {
    Placed(1, Type::TypeA);
    player.AddRuby(100 - player.Ruby());
    Open(TowerUIType::Swap, Type::TypeA);
    EXPECT_TRUE(tower.IsSwapMode);
    EXPECT_EQ(panel->_needSwapCount.front()->GetText(), std::to_string(tower.SwapRuby()));
    Tap(FindShown("Normal/Able/SwapRuby"));
    RunSeconds(5);
    EXPECT_EQ(player.Ruby(), 100 - 20 * KeyValueInfoUtility::GetValue<int>("CHANGE_OBJECT_COST"));
    EXPECT_EQ(player.TowerInteriorInfo.GetTowerInteriorInfo(1, 1, 1)->SelectType, Type::TypeB);
    EXPECT_FALSE(tower.IsSwapMode);
    const auto saved = OffLineDataUtility::LoadData<LocalGameData>(OffLineDataManager::kSavePath)
                           .value()
                           .GetPlayerInfoData()
                           .TowerInteriorInfo._towerInteriorInfos;
    const auto slot = std::find_if(saved.begin(), saved.end(), [](const auto& record) { return record.Order == 1; });
    ASSERT_NE(slot, saved.end());
    EXPECT_EQ(slot->SelectType, int(Type::TypeB));
}

// The sheet shows one or a few of a tower's icons, each a copy of its own picture: the tower's whole icon page would
// else stay on the graphics device for the rest of the run, one more page with each tower the player builds in.
TEST_F(TowerPanel, TheSheetsIconsHoldNoWholeIconPage) {
    const auto holdsAPage = [] {
        return std::ranges::any_of(Assets::HeldAddresses(),
                                   [](const std::string& held) { return held.find("IconAtlas/Tower_") != held.npos; });
    };
    Building(100);
    Open(TowerUIType::Immediate, Type::TypeA);
    EXPECT_TRUE(panel->_immediateImg->GetSprite());
    EXPECT_FALSE(holdsAPage());

    PressBack();
    RunSeconds(1);
    Placed(1, Type::TypeA);
    Open(TowerUIType::Swap, Type::TypeA);
    const auto& styles = InteriorSelectScrollController::Instance()->Infos();
    ASSERT_FALSE(styles.empty());
    for (const auto& style : styles) EXPECT_TRUE(style.interiorSprite) << int(style.InteriorType);
    EXPECT_FALSE(holdsAPage());
}

// A crafted special object comes to its slot by a free swap: the picker keeps to the slot's regular styles and marks
// none of them, while the sheet names the special one and places it for nothing.
TEST_F(TowerPanel, AFreeSwapPlacesACraftedSpecialObjectBesideTheRegularStyles) {
    Placed(6, Type::TypeA);
    const int rubies = player.Ruby();
    TowerItemController::Instance()->SetSwapSpecialObject(1, 6, Type::SpecialTypeA, true);
    RunSeconds(1);
    const auto& styles = InteriorSelectScrollController::Instance()->Infos();
    ASSERT_EQ(styles.size(), 2u);
    EXPECT_EQ(styles[0].InteriorType, Type::TypeA);
    EXPECT_EQ(styles[1].InteriorType, Type::TypeB);
    EXPECT_FALSE(styles[0].IsSelect || styles[1].IsSelect);
    EXPECT_THAT(panel->_batchTitle_largy->GetText(),
                testing::HasSubstr(LanguageUtility::GetDescription("OBJECT_CAFE_PIANO_SPECIAL")));
    ASSERT_TRUE(FindPressable("SwapFree"));

    Tap(FindPressable("SwapFree"));
    RunSeconds(3);
    EXPECT_EQ(player.TowerInteriorInfo.GetTowerInteriorInfo(1, 1, 6)->SelectType, Type::SpecialTypeA);
    EXPECT_EQ(player.Ruby(), rubies);
}

TEST_F(TowerPanel, TheBackKeyClosesTheSwapSheetAndNothingElse) {
    Placed(1, Type::TypeA);
    Open(TowerUIType::Swap, Type::TypeA);
    PressBack();
    RunSeconds(1);
    EXPECT_FALSE(tower.IsSwapMode);
    EXPECT_FALSE(FindShown("Normal/Able/SwapRuby"));
    EXPECT_TRUE(MessageBox::Instance()->IsEmpty());
}

TEST_F(TowerPanel, ARefreshLeavesAnOpenSheetAsItIs) {
    player.AddTicket(10);
    Tap(FindShown("Install"));
    RunSeconds(1);
    panel->Refresh(true);
    RunSeconds(1);
    EXPECT_TRUE(FindShown("TowerSheet/Body/Content/Buttons/Install/Build"));
    EXPECT_EQ(panel->CurSeleOrder(), 1);
}

// A style picked as the sheet closes brings its floor into view after the close: the copy must not come then, with
// its cover over the whole lobby.
TEST_F(TowerPanel, APreviewClosedOnItsWayLeavesNothingOverTheLobby) {
    player.AddTicket(10);
    Tap(FindShown("Install"));
    RunSeconds(1);
    Tap(FindShown("Styles/Viewport/Content/Style1"));
    Tap(FindShown("CloseSheet"));
    RunSeconds(1);
    EXPECT_FALSE(ObjectCopy::Instance()->IsShowing());
    EXPECT_TRUE(FindPressable("Install"));
}

// Two thumbs can open the options over a preview, and a new language reloads the lobby by the title; the lobby can
// also reload itself. The copy outlives the lobby, and its cover must not lie over the next one.
TEST_F(TowerPanel, APreviewLeftByALobbyThatWentCoversNoLaterLobby) {
    for (const SceneType by : {SceneType::Title, SceneType::Lobby}) {
        player.AddTicket(10);
        Tap(FindShown("Install"));
        RunSeconds(1);
        ASSERT_TRUE(ObjectCopy::Instance()->IsShowing());
        ASSERT_TRUE(Reload([by] {
            auto& loader = *SceneLoader::Instance();
            loader._loadsceneType = by;
            loader._useLoadScene = false;
            FadeInOut::Instance()->FadeOut();
        }));
        EXPECT_FALSE(ObjectCopy::Instance()->IsShowing()) << int(by);
        EXPECT_TRUE(FindPressable("Install")) << int(by);
    }
}

// The top bar stays above a preview, and its way to the shop leaves the tower's page.
TEST_F(TowerPanel, TheTopBarsWayToTheShopClosesTheSheetAndItsPreview) {
    player.TutorialInfo.SetTutorialInfo(10, true); // the shop has been shown
    CommonTopUIPopup::Instance()->AppearTopUI();
    player.AddTicket(10);
    Tap(FindShown("Install"));
    RunSeconds(1);
    ASSERT_TRUE(ObjectCopy::Instance()->IsShowing());
    ASSERT_TRUE(FindPressable("RubyCounter/Plus"));
    Tap(FindPressable("RubyCounter/Plus"));
    RunSeconds(1);
    EXPECT_FALSE(ObjectCopy::Instance()->IsShowing());
    EXPECT_FALSE(panel->IsSheetOpen());
    EXPECT_TRUE(FindPressable("ShopPage/Tabs/Tab1"));
}

// A second thumb can press a way to another page while the first opens the sheet: the sheet and its preview, which
// only the tower's page can close, go with the tower's page.
TEST_F(TowerPanel, LeavingTheTowersPageClosesTheSheetAndItsPreview) {
    player.AddTicket(10);
    Tap(FindShown("Install"));
    RunSeconds(1);
    ASSERT_TRUE(ObjectCopy::Instance()->IsShowing());
    LobbyScrollController::Instance()->OnClickMoveContent(LobbyScrollType::Shop, ShopLocationType::RecommendedShop,
                                                          true, 0.2f);
    RunSeconds(1);
    EXPECT_FALSE(ObjectCopy::Instance()->IsShowing());
    EXPECT_FALSE(panel->IsSheetOpen());
    EXPECT_TRUE(FindPressable("ShopPage/Tabs/Tab1"));
}

TEST_F(TowerPanel, ASheetOpenedWhileThePageTurnsAwayLeavesNoPreviewOverTheNext) {
    player.AddTicket(10);
    LobbyScrollController::Instance()->OnClickMoveContent(LobbyScrollType::Shop, ShopLocationType::RecommendedShop,
                                                          true, 0.3f);
    RunFrames(2);
    Tap(FindShown("Install"));
    RunSeconds(1);
    ASSERT_EQ(LobbyScrollController::Instance()->CurScrollType(), LobbyScrollType::Shop);
    EXPECT_FALSE(ObjectCopy::Instance() && ObjectCopy::Instance()->IsShowing());
    EXPECT_TRUE(FindPressable("ShopPage/Tabs/Tab1"));
}

// The checklist's rows open the sheet, so the checklist goes with the tower's page too: whether it was open before the
// page turned, or asked for by a second thumb as the pager set off.
TEST_F(TowerPanel, TheChecklistStaysOverNoOtherPage) {
    const auto pager = LobbyScrollController::Instance();
    const auto turnTo = [&](LobbyScrollType page) {
        pager->OnClickMoveContent(page, ShopLocationType::RecommendedShop, true, 0.3f);
    };
    for (const bool openFirst : {true, false}) {
        SCOPED_TRACE(openFirst ? "open, then away" : "away, then open");
        if (openFirst) {
            LobbyScene::Current()->OnOpenDashBoard();
            RunSeconds(1);
            ASSERT_TRUE(FindShown("TowerDashBoardItem/Group/Close"));
            turnTo(LobbyScrollType::Shop);
        } else {
            turnTo(LobbyScrollType::Shop);
            RunFrames(2);
            LobbyScene::Current()->OnOpenDashBoard();
        }
        RunSeconds(1);
        ASSERT_EQ(pager->CurScrollType(), LobbyScrollType::Shop);
        EXPECT_FALSE(FindShown("TowerDashBoardItem/Group/Close"));
        EXPECT_TRUE(FindPressable("ShopPage/Tabs/Tab1"));
        turnTo(LobbyScrollType::Main);
        RunSeconds(1);
    }
}

TEST_F(TowerPanel, NewThemesComeFirstAndTheFloorBeingBuiltLast) {
    std::vector<TowerInfoCSVData> themes;
    for (int index = 1; index <= 8; ++index) themes.push_back({.Index = index, .BgCount = 1});
    tables.TOWERINFO.Replace(themes);
    auto& floors = player.TowerInfo;
    floors.Clear();
    const auto build = [&](std::vector<int> order) {
        floors.Clear();
        for (int floor = 1; floor <= int(order.size()); ++floor) {
            floors.SetTowerInfo(order[floor - 1], floor, true, false, "", 0, 0, 0, false);
        }
        player.SetFloorLevel(int(order.size()));
        panel->_floorSelectController->LoadData();
        std::vector<int> shown;
        for (const auto& info : panel->_floorSelectController->Infos()) shown.push_back(info.TowerIndex);
        return shown;
    };
    EXPECT_EQ(build({1, 2, 3, 4, 5}), (std::vector{6, 7, 8, 1, 2, 3, 4, 5}));
    EXPECT_EQ(build({1, 2, 1, 2, 3, 4, 5, 6, 7, 3}), (std::vector{8, 4, 5, 6, 7, 2, 1, 3}));
}

TEST_F(TowerPanel, TheChecklistPaysEachRewardOnce) {
    Placed(4, Type::TypeA);
    Placed(5, Type::TypeB);
    const int rubies = player.Ruby();
    LobbyScene::Current()->OnOpenDashBoard();
    RunSeconds(1);
    Tap(FindShown("ClaimAll"));
    RunFrames(1);
    TowerDashBoardScrollController::Instance()->OnClickAllGetReward();
    RunSeconds(4);
    // Sofa: 10 rubies.
    EXPECT_EQ(player.Ruby(), rubies + 10);
    EXPECT_FALSE(FindShown("ClaimAll"));
    EXPECT_TRUE(player.TowerInteriorInfo.GetTowerInteriorInfo(1, 1, 5)->IsGetCompleteReward);
    // A claimed row looks finished: a tick in its picture's well, never an empty box.
    int claimed = 0;
    for (const Node& cell : TowerDashBoardScrollController::Instance()->_cellBase->Parent()->Children()) {
        const auto row = cell.Get<TowerDashBoardScrollItem>();
        if (!cell.IsActive() || !row || !row->_completeBtn->IsActive()) continue;
        ++claimed;
        EXPECT_TRUE(row->_iconStateImg->IsActiveAndEnabled());
        EXPECT_TRUE(row->_iconStateImg->GetSprite());
    }
    EXPECT_EQ(claimed, 2);
}

// A build can start while the checklist stands open (its request answered after the list opened); pressing the
// checklist button again must show it building, or the list offers to build what is being built.
TEST_F(TowerPanel, TheChecklistOpenedAgainShowsABuildStartedMeanwhile) {
    const auto firstRow = [] {
        for (const Node& cell : TowerDashBoardScrollController::Instance()->_cellBase->Parent()->Children()) {
            const auto row = cell.Get<TowerDashBoardScrollItem>();
            if (cell.IsActive() && row) return row;
        }
        return Ref<TowerDashBoardScrollItem>();
    };
    LobbyScene::Current()->OnOpenDashBoard();
    RunSeconds(1);
    ASSERT_TRUE(firstRow());
    ASSERT_NE(firstRow()->GetState(), DashBoardItemState::Creating);
    Building(300);
    LobbyScene::Current()->OnOpenDashBoard();
    RunSeconds(1);
    ASSERT_TRUE(firstRow());
    EXPECT_EQ(firstRow()->GetState(), DashBoardItemState::Creating);
}

// The install button calls once in its life, the first time the tickets cover the next object; the ticket bar's look
// and its count's outline tell short from covered.
TEST_F(TowerPanel, TheInstallButtonCallsOnceAndTheTicketBarTellsShortFromCovered) {
    player.SetRealTicket(0);
    ASSERT_TRUE(ReloadLobby());
    panel = TowerUI::Instance();
    const int price = FirstSlot().Cost;
    ASSERT_GT(price, 1);
    const std::string call = "/" + *FXSoundPath(FXSound::DecorationAvailable) + ".ogg";
    const auto calls = [&] {
        return std::ranges::count_if(AudioDevice::As().played, [&](auto& it) { return it.address.ends_with(call); });
    };
    const TicketProgressBar& bar = *panel->_ticketProgress;
    AudioDevice::As().played.clear();
    int called = 0;
    for (const int tickets : {price - 1, price, 0, price, price + 5}) {
        player.SetRealTicket(tickets);
        panel->Refresh(false);
        const bool covered = tickets >= price;
        if (covered) called = 1;
        EXPECT_EQ(calls(), called) << tickets;
        EXPECT_EQ(bar._text->GetText(), fmt::format("{}/{}", tickets, price));
        EXPECT_EQ(bar._fill->GetSprite(), covered ? bar.completedSprite : bar.incompletedSprite) << tickets;
        EXPECT_EQ(bar._textOutline->GetColor(), covered ? bar.completeOutlineColor : bar.incompleteOutlineColor);
        EXPECT_NEAR(bar._fill->FillAmount(), std::min(1.f, float(tickets) / float(price)), 1e-5f);
    }
    EXPECT_NE(bar.completedSprite, bar.incompletedSprite);
    EXPECT_NE(bar.completeOutlineColor, bar.incompleteOutlineColor);
    panel->_ticketProgress->UpdateUI(0, false);
    EXPECT_EQ(bar._fill->FillAmount(), 0) << "a price of nothing shows an empty bar";
    panel->_ticketProgress->UpdateUI(price, true);
    EXPECT_EQ(bar._fill->FillAmount(), 1);
    EXPECT_EQ(bar._fill->GetSprite(), bar.completedSprite);
    EXPECT_EQ(bar._text->GetText(), LanguageUtility::GetDescription("COMPLETED_PARTY"));
}

// In either mode the coins of a song's price fly to the coin on the normal play button.
TEST_F(TowerPanel, TheSongsCoinsFlyToTheNormalPlayButtonInEitherMode) {
    player.SetCurrGameMode(GameModeType::ChallengeMode);
    player.AddGold(1000);
    panel->Init(false);
    RunSeconds(0.5);
    // The challenge's button moved aside, so that the goal tells the two apart.
    Node& challenge = panel->_challengePlayButton->GetNode();
    ASSERT_TRUE(challenge.IsActive());
    challenge.SetAnchoredPosition(challenge.AnchoredPosition() + Vec2{0, 300});
    RunFrames(1);
    const Vec3 goal = panel->_normalPlayButton->CoinEffectTarget->Position();
    const float apart = glm::distance(goal, panel->_challengePlayButton->CoinEffectTarget->Position());
    ASSERT_GT(apart, 0);

    panel->OnClickPlayBtn();
    RunFrames(3);
    int flying = 0;
    for (const auto& icon : GoodsGetManager::Instance()->GetNode().GetAllInChildren<GoodsGetBase>()) {
        if (icon->Type() != GoodsType::Gold || icon->IsEnd) continue;
        ++flying;
        EXPECT_LT(glm::distance(Vec2(icon->EndPos()), Vec2(goal)), apart / 100);
    }
    EXPECT_GT(flying, 0);
}

// The checklist shows the floor's theme sign beside its icon; a slot never begun keeps a blank row, whatever row the
// cell showed before.
TEST_F(TowerPanel, TheChecklistShowsTheThemesSignAndABlankRowForASlotNeverBegun) {
    // The view keeps a record of every slot it shows; an older save may hold none for the slots not yet begun.
    player.TowerInteriorInfo.Clear();
    Placed(1, Type::TypeA);
    LobbyScene::Current()->OnOpenDashBoard();
    RunSeconds(1);
    const auto popup = LobbyScene::Current()->GetNode().GetInChildren<TowerDashBoardItem>(Search::All);
    ASSERT_TRUE(popup && popup->_floorSignImg);
    ASSERT_TRUE(popup->_floorSignImg->IsActiveSelf());
    EXPECT_EQ(popup->_floorSignImg->GetSprite(),
              TowerManager::Instance().TowerIconAtlas()->Find("Tower_Cafe_ThemeSign"));

    int blank = 0, named = 0;
    for (const Node& cell : TowerDashBoardScrollController::Instance()->_cellBase->Parent()->Children()) {
        const auto row = cell.Get<TowerDashBoardScrollItem>();
        if (!cell.IsActive() || !row) continue;
        const auto& data = row->Data();
        const bool begun =
            player.TowerInteriorInfo.GetTowerInteriorInfo(data.TowerIndex, data.FloorIndex, data.interiorInfo->Order);
        if (begun) {
            ++named;
            EXPECT_FALSE(row->_itemName->GetText().empty());
            continue;
        }
        ++blank;
        EXPECT_EQ(row->_itemName->GetText(), "");
        EXPECT_EQ(row->_btnTxt->GetText(), "");
        EXPECT_FALSE(row->_costGroup->IsActiveSelf());
        EXPECT_FALSE(row->_iconStateImg->IsActiveSelf());
        EXPECT_FALSE(row->_blockObj->IsActiveSelf());
    }
    // The table is named; the five slots after it were never begun.
    EXPECT_GE(named, 1);
    EXPECT_EQ(blank, 5);
}

// Until the tutorial comes to them, the checklist and the missions wear a padlock, and the mode switch one until the
// challenge opens: a press on one of them says that it is locked, and opens nothing.
TEST_F(TowerPanel, LockedControlsSayTheyAreLockedUntilTheirPhase) {
    for (const int phase : {1, 2, 3}) player.TutorialInfo.SetTutorialInfo(phase, true);
    panel->Init(false);
    LobbyScene::Current()->CheckMissionNotice();
    RunSeconds(0.5);
    const auto dashBoardOpen = [] {
        const auto list = TowerDashBoardScrollController::Instance();
        return list && list->IsActiveAndEnabled();
    };
    for (const char* locked : {"Checklist/Locked", "PanelModeLocked", "Missions/Locked"}) {
        const auto cover = FindShown(locked);
        ASSERT_TRUE(cover) << locked;
        Tap(FindPressable(locked));
        RunSeconds(0.6);
        EXPECT_FALSE(dashBoardOpen()) << locked;
        EXPECT_FALSE(FindShown("MissionListPopup")) << locked;
    }
    int shown = 0;
    for (const auto& notice : LobbyScene::Current()->GetNode().GetAllInChildren<LockedNoticeDisplay>(Search::All)) {
        shown += notice->canvasGroup->Alpha() > 0.9f;
    }
    EXPECT_EQ(shown, 2) << "the panel's word and the missions' word";

    for (const int phase : {4, 10, 14}) player.TutorialInfo.SetTutorialInfo(phase, true);
    panel->Init(false);
    LobbyScene::Current()->CheckMissionNotice();
    RunSeconds(0.5);
    for (const char* locked : {"Checklist/Locked", "PanelModeLocked", "Missions/Locked"}) {
        EXPECT_FALSE(FindShown(locked)) << locked;
    }
    Tap(FindPressable("Checklist"));
    RunSeconds(1);
    EXPECT_TRUE(dashBoardOpen());
}

TEST_F(TowerPanel, CloudsDriftAcrossTheSkyBehindTheFloors) {
    Node& page = TowerItemController::Instance()->GetNode();
    const Ref<Node> sky = page.FindDescendant("Clouds");
    ASSERT_TRUE(sky);
    EXPECT_LT(sky->SiblingIndex(), page.FindDescendant("Scroll")->SiblingIndex());
    const auto drifting = [&sky] {
        std::vector<std::pair<const Node*, Vec2>> clouds;
        for (const Node& node : sky->Children()) {
            if (node.IsActive() && node.ChildCount() > 0) clouds.emplace_back(&node, Vec2(node.LocalPosition()));
        }
        return clouds;
    };
    RunSeconds(12);
    const auto before = drifting();
    EXPECT_GE(before.size(), 2u);
    RunFrames(10);
    for (const auto& [cloud, at] : before) EXPECT_NE(Vec2(cloud->LocalPosition()), at);
}

// A press on a placed object reaches it through the empty slot that stands in front of it.
TEST_F(TowerPanel, AnEmptySlotLetsAPressThroughToTheObjectBehindIt) {
    // The sofa, its box taken, behind the table's empty place.
    player.TowerInteriorInfo.SetTowerInteriorInfo(1, 1, 4, true, Type::TypeA, State::BatchComplete, "", false, false,
                                                  true);
    TowerItemController::Instance()->CurTower()->Initialized();
    RunFrames(2);
    const Rect sofa = ScreenRectOf(*FindActive("Floor_Cafe/Slot4").at(0));
    const Rect empty = ScreenRectOf(*FindActive("Floor_Cafe/Slot1").at(0));
    ASSERT_TRUE(sofa.Overlaps(empty));
    HoldAt(sofa.Intersection(empty).Center(), 1.3);
    RunSeconds(1);
    EXPECT_EQ(panel->GetTowerUIType(), TowerUIType::Swap);
    EXPECT_EQ(panel->CurSeleOrder(), 4);
}

// A tall tower makes views only for the floors around the view, from its first frame and through the intro's rise,
// and keeps the rest as records.
TEST_F(TowerPanel, ATallTowerMakesOnlyTheFloorsAroundTheViewFromItsFirstFrame) {
    constexpr int kFloors = 30, kTowers = 6;
    for (int floor = 2; floor <= kFloors; ++floor) {
        player.TowerInfo.SetTowerInfo((floor - 1) % kTowers + 1, floor, true, false, "", 0, 0, 0, floor > kTowers);
    }
    const auto* old = LobbyScene::Current().Get();
    GameManager::SceneCtr->LoadScene(SceneType::Lobby, false);
    const auto made = [] { return std::ssize(TowerItemController::Instance()->GetTowerList()); };
    ASSERT_TRUE(RunUntil(
        [old] {
            const auto tower = TowerItemController::Instance();
            return LobbyScene::Current().Get() != old && tower && tower->FloorCount() == kFloors;
        },
        10));
    EXPECT_LE(made(), 5);
    ASSERT_TRUE(RunUntilLobbyIsOpen());
    EXPECT_LE(made(), 5);
    const auto top = TowerItemController::Instance()->GetTowerList().back();
    EXPECT_TRUE(top->GetNode().IsActive());
    EXPECT_EQ(top->FloorIndex(), kFloors);
}

// A long-time player's tower, every object placed and the visitors of every floor due; the top floor is the current.
class TallTower : public TowerPanel {
protected:
    static constexpr int kSlots = 6;

    void Stack(int floors) {
        LessonsDone();
        BuildTallTower(floors);
    }
    // Floor p's record, by its place from the bottom.
    static int TowerOf(int p) { return p % TowerInfoUtility::TowerInfoTableData().Count() + 1; }
    // Scrolls as a fling does, the content moving under the scroll's own checks, until floor p stands in the middle.
    void Look(int p) {
        Node& content = *view()->ContentRect();
        content.SetAnchoredPosition({content.AnchoredPosition().x, -(view()->_baseOffset * float(p) + 174)});
        RunFrames(2);
    }
    static Ref<TowerItemController> view() { return TowerItemController::Instance(); }
    static int Made() { return int(view()->GetTowerList().size()); }
    // Counts each tower design in being once, from the first time it is seen: one made again counts again.
    struct DesignsMade {
        std::vector<Ref<Node>> seen;
        int count = 0;
        int operator()(const TowerManager& tower) {
            for (const Node& design : tower.GetNode().Children()) {
                if (std::ranges::any_of(seen, [&](const Ref<Node>& it) { return it && &*it == &design; })) continue;
                seen.push_back(const_cast<Node&>(design));
                ++count;
            }
            return count;
        }
    };
    // Every bubble shown stands over its own slot.
    static void ExpectBubblesOverTheirSlots() {
        for (const auto& bubble : view()->TowerSuportUI()->Shown()) {
            const auto slot = bubble->CurItem();
            if (!bubble->GetNode().IsActive() || !slot) continue;
            const Vec2 at = Vec2(bubble->GetNode().Position()), place = Vec2(slot->GetNode().Position());
            EXPECT_NEAR(at.x, place.x, 0.01f) << "floor " << slot->FloorIndx() << ", slot " << slot->Order();
            EXPECT_NEAR(at.y, place.y + 1.5f, 0.01f) << "floor " << slot->FloorIndx() << ", slot " << slot->Order();
        }
    }
    static int Bubbles(int floor) {
        int shown = 0;
        for (int order = 1; order <= kSlots; ++order) {
            const auto bubble = view()->TowerSuportUI()->GetSupportItem(floor, order);
            shown += bubble && bubble->GetNode().IsActive();
        }
        return shown;
    }
};

// Down to the ground and back up a thousand floors: each floor stands where it belongs with its visitors as it comes
// near, and the views, nodes and bubbles stay those of a few floors.
TEST_F(TallTower, ScrollingAThousandFloorsDownAndBackShowsEachFloorAsItComes) {
    constexpr int kFloors = 1000, kStride = 37;
    Stack(kFloors);
    ASSERT_TRUE(ReloadLobby());
    ASSERT_EQ(view()->FloorCount(), kFloors);
    EXPECT_LE(Made(), 5);
    int visited = 0;
    std::size_t nodes = 0;
    for (int sweep = 0; sweep < 2; ++sweep) {
        std::vector<int> stops;
        for (int p = kFloors - 1; p >= 0; p -= kStride) stops.push_back(p);
        stops.push_back(0);
        for (int p = kStride; p < kFloors; p += kStride) stops.push_back(p);
        stops.push_back(kFloors - 1);
        for (const int p : stops) {
            Look(p);
            const auto floor = view()->BuiltTowerItem(TowerOf(p), p + 1);
            ASSERT_TRUE(floor) << "floor " << p + 1;
            EXPECT_TRUE(floor->GetNode().IsActive()) << p + 1;
            EXPECT_EQ(Vec2(floor->GetNode().LocalPosition()), view()->GetTowerPosition(p)) << p + 1;
            EXPECT_EQ(floor->GetOrderItem(1)->CurState(), State::BatchComplete) << p + 1;
            EXPECT_GT(Bubbles(p + 1), 0) << "floor " << p + 1 << " came into view without its visitors";
            if (p + 40 < kFloors) EXPECT_EQ(Bubbles(p + 40), 0) << p + 40;
            EXPECT_LE(Made(), 5) << p + 1;
            EXPECT_LE(view()->TowerSuportUI()->Shown().size(), std::size_t(5 * kSlots)) << p + 1;
            ++visited;
        }
        // Pools have grown to what a few floors need during the first sweep; the second leaves nothing behind.
        if (sweep == 0) nodes = Node::LiveCount();
    }
    EXPECT_EQ(Node::LiveCount(), nodes);
    EXPECT_GT(visited, 100);
}

// Flicks bring floors into view while the content glides: their visitors stand over their own slots.
TEST_F(TallTower, VisitorsOfFloorsFlickedIntoViewStandOverTheirSlots) {
    constexpr int kFloors = 60;
    Stack(kFloors);
    ASSERT_TRUE(ReloadLobby());
    for (int flick = 0; flick < 8; ++flick) {
        FlickAt({360, 300}, {0, 700});
        RunSeconds(0.5);
        EXPECT_GT(view()->TowerSuportUI()->Shown().size(), 0u);
        ExpectBubblesOverTheirSlots();
    }
    EXPECT_LT(view()->GetTowerList().front()->FloorIndex(), kFloors - 10); // the flicks went a long way down
}

// A tower's pictures come with its first floor near the view and go once none of its floors is: a lobby that opens
// on the top floors holds only their towers' templates, and a scroll down through every tower holds the pictures of
// no more than those of the floors in view and the current tower's. A scroll that fast keeps the designs it met as
// files until it rests.
TEST_F(TallTower, OnlyTheTowersNearTheViewAreLoaded) {
    const int towers = TowerInfoUtility::TowerInfoTableData().Count();
    Stack(2 * towers);
    ASSERT_TRUE(ReloadLobby());
    const auto templates = [this] { return int(tower.GetNode().ChildCount()); };
    const auto withPictures = [this, towers] {
        int held = 0;
        for (int index = 1; index <= towers; ++index) held += tower.HoldsPicturesOf(index);
        return held;
    };
    // The three towers of the floors in view, and the café's that the first lobby, on its first floor, built.
    EXPECT_LE(templates(), 4);
    for (int p = 2 * towers - 1; p >= 0; --p) {
        Look(p);
        EXPECT_LE(withPictures(), 4) << "with floor " << p << " in view";
        EXPECT_TRUE(view()->BuiltTowerItem(TowerOf(p), p + 1)) << p;
    }
    RunSeconds(3);
    EXPECT_LE(templates(), 4);
}

// A fling brings a floor of another tower every frame or two, too soon to make its design ahead: each tower's design
// is built once and kept while the view runs, and those beyond the floors in being go once it rests.
TEST_F(TallTower, AFlingOfAFloorAFrameBuildsEachTowersDesignOnce) {
    constexpr int kFloors = 40;
    const int towers = TowerInfoUtility::TowerInfoTableData().Count();
    Stack(kFloors);
    ASSERT_TRUE(ReloadLobby());
    Node& content = *view()->ContentRect();
    DesignsMade built;
    const int before = built(tower);
    for (int pass = 0; pass < 2; ++pass) {
        for (int step = 0; step < kFloors; ++step) {
            const int p = pass == 0 ? kFloors - 1 - step : step;
            content.SetAnchoredPosition({content.AnchoredPosition().x, -(view()->_baseOffset * float(p) + 174)});
            RunFrames(1);
            built(tower);
            ASSERT_TRUE(view()->BuiltTowerItem(TowerOf(p), p + 1)) << p;
        }
    }
    EXPECT_LE(built.count - before, towers) << "designs built again while the fling ran";
    RunSeconds(3);
    std::set<int> shown{tower.CurTowerIndex};
    for (const auto& floor : view()->GetTowerList()) shown.insert(floor->TowerIndex());
    EXPECT_EQ(int(tower.GetNode().ChildCount()), int(shown.size()));
}

// Every fling after a rest builds again the designs that the rest let go. Their skeletons are parsed once: the
// designs built again parse no file, and hold their tower's pictures as before.
TEST_F(TallTower, AFlingAfterARestParsesNoSkeletonAgain) {
    constexpr int kFloors = 24;
    Stack(kFloors);
    ASSERT_TRUE(ReloadLobby());
    Node& content = *view()->ContentRect();
    const auto fling = [&] {
        for (int step = 0; step < kFloors; ++step) {
            const int p = kFloors - 1 - step;
            content.SetAnchoredPosition({content.AnchoredPosition().x, -(view()->_baseOffset * float(p) + 174)});
            RunFrames(1);
            ASSERT_TRUE(view()->BuiltTowerItem(TowerOf(p), p + 1)) << p;
        }
        for (int step = 0; step < kFloors; ++step) {
            content.SetAnchoredPosition({content.AnchoredPosition().x, -(view()->_baseOffset * float(step) + 174)});
            RunFrames(1);
        }
        RunSeconds(3);
    };
    fling();
    const int designs = int(tower.GetNode().ChildCount());
    const int parsed = SkeletonData::FilesParsed();
    fling();
    EXPECT_EQ(SkeletonData::FilesParsed() - parsed, 0) << "skeleton files parsed again by the second fling";
    EXPECT_EQ(int(tower.GetNode().ChildCount()), designs) << "designs held after the rest";
    int pictures = 0;
    for (const Node& design : tower.GetNode().Children()) {
        for (const auto& spine : design.GetAllInChildren<SkeletonGraphic>(Search::All)) {
            for (const SkeletonPart& part : spine->Data()->Parts()) {
                for (const auto& look : part.looks) {
                    ASSERT_EQ(look.frames.size(), look.pictures.size()) << spine->GetNode().Name();
                    for (const auto& frame : look.frames) pictures += frame && frame->texture;
                }
            }
        }
    }
    EXPECT_GT(pictures, 0);
}

// The pictures of every tower's design in being, by the tower.
std::map<const Texture*, std::pair<int, std::shared_ptr<Texture>>> DesignPictures(const TowerManager& tower) {
    std::map<const Texture*, std::pair<int, std::shared_ptr<Texture>>> pictures;
    for (const Node& design : tower.GetNode().Children()) {
        const auto& towers = TowerInfoUtility::TowerInfoTableData();
        const auto row = std::ranges::find_if(towers, [&](const auto& it) { return it->PrefabName == design.Name(); });
        if (row == towers.end()) continue;
        for (const auto& spine : design.GetAllInChildren<SkeletonGraphic>(Search::All)) {
            if (!spine->Data()) continue;
            for (const SkeletonPart& part : spine->Data()->Parts()) {
                for (const auto& look : part.looks) {
                    for (const auto& frame : look.frames) {
                        if (frame && frame->texture) pictures[frame->texture.get()] = {(*row)->Index, frame->texture};
                    }
                }
            }
        }
    }
    return pictures;
}

// A fling brings back towers whose pictures it kept only as files. Each one's are decoded over the frame before its
// floor comes, once that frame has sent its own, and the device is told to ready their room, so that the frame which
// brings it only sends them; and no more than one tower that is not shown holds its pixels.
TEST_F(TallTower, AFlingDecodesAReturningTowersPicturesOverTheFrameBeforeItsFloor) {
    constexpr int kFloors = 40;
    auto& display = Display::Install<WatchedDisplay>();
    Stack(kFloors);
    ASSERT_TRUE(ReloadLobby());
    Node& content = *view()->ContentRect();
    std::set<const Texture*> sentBefore;
    int returning = 0, late = 0, unexpected = 0;
    for (int pass = 0; pass < 2; ++pass) {
        for (int step = 0; step < kFloors; ++step) {
            const int p = pass == 0 ? kFloors - 1 - step : step;
            const auto pictures = DesignPictures(tower);
            std::set<const Texture*> begun;
            std::set<int> pending;
            for (const auto& [at, entry] : pictures) {
                if (entry.second->deviceCopy || !entry.second->IsDecodeBegun()) continue;
                begun.insert(at);
                pending.insert(entry.first);
            }
            EXPECT_LE(pending.size(), 1u) << "towers holding pixels that no device has, before floor " << p;
            display.device.sent.clear();
            const std::set<const Texture*> expected = display.device.expected;
            content.SetAnchoredPosition({content.AnchoredPosition().x, -(view()->_baseOffset * float(p) + 174)});
            RunFrames(1);
            for (const auto& each : display.device.sent) {
                const Texture* picture = each.texture;
                if (!pictures.contains(picture) || sentBefore.insert(picture).second) continue;
                ++returning;
                if (!begun.contains(picture)) ++late;
                if (!expected.contains(picture)) ++unexpected;
            }
        }
    }
    EXPECT_GT(returning, 0);
    EXPECT_EQ(late, 0) << "of " << returning << " pictures of returning towers, decoded in the frame that sent them";
    EXPECT_EQ(unexpected, 0) << "of " << returning << " pictures of returning towers, sent unannounced";
}

// Dragged a few pixels a frame, the tower brings floors of other towers into view: each one's design, and with it its
// tower's pictures, is made over the frames before it comes, so no frame builds one whole. Beyond those of the floors
// in being, only the designs of the floors just past the view's edges and the last one made ahead are held, and none
// once the tower has rested.
TEST_F(TallTower, AFloorOfAnotherTowerComesIntoViewWithItsDesignMadeBeforeIt) {
    constexpr int kFloors = 12;
    constexpr float kStep = 12; // canvas pixels a frame, as a slow drag goes
    Stack(kFloors);
    ASSERT_TRUE(ReloadLobby());
    Node& content = *view()->ContentRect();
    const auto designs = [this] {
        std::set<std::string> names;
        for (const Node& design : tower.GetNode().Children()) names.insert(design.Name());
        return names;
    };
    const auto prefab = [](int towerIndex) { return TowerInfoUtility::GetTowerInfoData(towerIndex)->PrefabName; };
    // The towers of the floors in being and the current one's.
    const auto shown = [this, &prefab] {
        std::set<std::string> names{prefab(tower.CurTowerIndex)};
        for (const auto& floor : view()->GetTowerList()) names.insert(prefab(floor->TowerIndex()));
        return names;
    };
    std::set<std::string> before = designs();
    std::set<int> inBeing;
    for (const auto& floor : view()->GetTowerList()) inBeing.insert(floor->FloorIndex());
    int came = 0;
    // Down four floors and a half, and back up.
    for (const float by : {-kStep, kStep}) {
        for (int frame = 0; frame < int(620 * 4.5f / kStep); ++frame) {
            const Vec2 at = content.AnchoredPosition();
            content.SetAnchoredPosition({at.x, at.y - by});
            RunFrames(1);
            for (const auto& floor : view()->GetTowerList()) {
                if (!inBeing.insert(floor->FloorIndex()).second) continue;
                ++came;
                EXPECT_TRUE(before.contains(prefab(floor->TowerIndex())))
                    << "floor " << floor->FloorIndex() << " came with its design built in the same frame";
            }
            before = designs();
            std::erase_if(inBeing, [](int floor) { return !view()->BuiltTowerItem(TowerOf(floor - 1), floor); });
            std::set<std::string> beyond;
            std::ranges::set_difference(before, shown(), std::inserter(beyond, beyond.end()));
            EXPECT_LE(beyond.size() + (tower.PreparingTower() != 0), 3u) << "frame " << frame;
        }
    }
    EXPECT_GE(came, 6);
    RunSeconds(3);
    EXPECT_EQ(tower.PreparingTower(), 0);
    EXPECT_EQ(designs(), shown());
}

// A slow drag up and down across one floor's edge, as a player's finger goes: the floor that leaves on one way comes
// back on the other, and its design, whose atlas is as large as the screen, is not made again for it.
TEST_F(TallTower, ADragBackAndForthOverAFloorsEdgeMakesNoDesignAgain) {
    constexpr int kFloors = 12;
    constexpr float kStep = 12;
    Stack(kFloors);
    ASSERT_TRUE(ReloadLobby());
    Node& content = *view()->ContentRect();
    DesignsMade made;
    const auto swing = [&] {
        for (const float by : {-kStep, kStep}) {
            for (int frame = 0; frame < int(620 / kStep) + 1; ++frame) {
                const Vec2 at = content.AnchoredPosition();
                content.SetAnchoredPosition({at.x, at.y - by});
                RunFrames(1);
                made(tower);
            }
        }
    };
    swing();
    const int first = made.count;
    for (int again = 0; again < 3; ++again) swing();
    EXPECT_EQ(made.count - first, 0) << "designs made again by three more swings";
}

// A build on a floor far below the view goes on counting, calls when it is done, and shows its prompt once the player
// scrolls there; a tap there places the object.
TEST_F(TallTower, ABuildOnAFarFloorFinishesOutOfViewAndIsPlacedThere) {
    constexpr int kFloors = 40, kFar = 3;
    Stack(kFloors);
    const int batch = tower.GetBatchTime(TowerOf(kFar), kFar + 1, 2);
    const auto start = DateTime::Now().AddSeconds(60 - batch).ToString();
    player.TowerInteriorInfo.SetTowerInteriorInfo(TowerOf(kFar), kFar + 1, 2, true, Type::TypeA, State::Wait, start,
                                                  false, false, false);
    ASSERT_TRUE(ReloadLobby());
    ASSERT_EQ(player.TowerInteriorInfo.GetTowerInteriorInfo(TowerOf(kFar), kFar + 1, 2)->State, State::Wait);
    AudioDevice::As().played.clear();
    RunSeconds(60);
    EXPECT_EQ(player.TowerInteriorInfo.GetTowerInteriorInfo(TowerOf(kFar), kFar + 1, 2)->State, State::WaitComplete);
    const std::string notice = "/" + *FXSoundPath(FXSound::CompleteTowerObjNotice) + ".ogg";
    EXPECT_TRUE(std::ranges::any_of(AudioDevice::As().played, [&](auto& it) { return it.address.ends_with(notice); }));

    Look(kFar);
    const auto slot = view()->BuiltTowerItem(TowerOf(kFar), kFar + 1)->GetOrderItem(2);
    ASSERT_TRUE(slot && slot->IsActiveAndEnabled());
    EXPECT_EQ(slot->CurState(), State::WaitComplete);
    EXPECT_TRUE(slot->StateImg()->IsActiveAndEnabled());
    EXPECT_EQ(slot->_remaindTime->GetText(), LanguageUtility::GetDescription("TOWER_OBJ_TAP"));
    slot->OnCliclEvent();
    RunSeconds(1);
    EXPECT_EQ(player.TowerInteriorInfo.GetTowerInteriorInfo(TowerOf(kFar), kFar + 1, 2)->State, State::BatchComplete);
}

// The crafting panel's road to a special object opens the sheet on its tower's lowest floor, far out of view; its
// preview scrolls there and lifts the object's copy over the lobby, and a change of style reaches that floor.
TEST_F(TallTower, ASheetForAFloorOutOfViewReachesItsFloor) {
    constexpr int kFloors = 200;
    Stack(kFloors);
    ASSERT_TRUE(ReloadLobby());
    panel = TowerUI::Instance();
    ASSERT_FALSE(view()->BuiltTowerItem(1, 1));
    const TowerInteriorInfoCSVData* special = nullptr;
    for (const auto* row : TowerInteriorInfoUtility::GetTowerInteriorsData(1)) {
        if (row->Order > 0) special = row;
    }
    ASSERT_TRUE(special);
    view()->SetSwapSpecialObject(1, special->Index, Type::SpecialTypeA, true);
    RunSeconds(1);
    EXPECT_EQ(panel->GetTowerUIType(), TowerUIType::Swap);
    EXPECT_EQ(panel->CurSeleOrder(), special->Order);

    TowerViewLink::PreviewTowerInteriorItem(special->Order, 1, 1, Type::TypeB, TowerUIType::Swap);
    RunSeconds(1);
    EXPECT_TRUE(ObjectCopy::Instance()->IsShowing());
    const auto floor = view()->BuiltTowerItem(1, 1);
    ASSERT_TRUE(floor);
    EXPECT_TRUE(floor->GetNode().IsActive());

    bool swapped = false;
    TowerViewLink::SwapTowerInteriorItem(special->Order, 1, 1, Type::TypeB, [&swapped] { swapped = true; });
    RunSeconds(2);
    EXPECT_TRUE(swapped);
}

// A window turned from tall to wide and back shows the top floor where a start at that size shows it, whether the
// tower is short enough for the tall view to push it into range or not.
TEST_F(TowerPanel, AResizedWindowShowsTheFloorsAsAStartAtItsSizeDoes) {
    const auto startAt = [](Vec2 size) {
        Screen::SetSize(int(size.x), int(size.y));
        EXPECT_TRUE(ReloadLobby());
        RunSeconds(1);
    };
    const auto topFloor = [] { return ScreenPoint(TowerItemController::Instance()->GetTowerList().back()->GetNode()); };
    for (const int floors : {1, 3}) {
        for (int floor = 2; floor <= floors; ++floor)
            player.TowerInfo.SetTowerInfo(floor, floor, true, false, "", 0, 0, 0, false);
        player.SetFloorLevel(floors);
        tower.SetCurFloorIndex(floors, floors);
        const Vec2 tall{720, 1600}, wide{960, 1280};
        startAt(wide);
        const float wideFoot = topFloor().y;
        startAt(tall);
        const float tallFoot = topFloor().y;
        Screen::SetSize(int(wide.x), int(wide.y));
        RunSeconds(0.5);
        EXPECT_NEAR(topFloor().y, wideFoot, 1) << floors << " floors, tall to wide";
        Screen::SetSize(int(tall.x), int(tall.y));
        RunSeconds(0.5);
        EXPECT_NEAR(topFloor().y, tallFoot, 1) << floors << " floors, wide to tall";
    }
    Screen::SetSize(720, 1280);
}

// The floor celebrates once the last object's box has been dealt with, also when the player has turned to the shop
// meanwhile (the top bar leads there over any box).
TEST_F(TowerPanel, TheLastObjectsBoxDealtWithOnAnotherPageStillCelebratesTheFloor) {
    const auto piano = LastObjectBuilt();
    ASSERT_TRUE(piano);
    piano->OnCliclEvent();
    ASSERT_TRUE(RunUntil([] { return bool(FindShown("BonusBoxMessagePopupUI/Group/Body/Details/Buttons/Take")); }, 10));

    LobbyScrollController::Instance()->OnClickMoveContent(LobbyScrollType::Shop, ShopLocationType::GoldShop, false, 0);
    RunSeconds(0.5);
    ASSERT_FALSE(piano->IsActiveAndEnabled());
    PressBack(); // the box is left for later
    EXPECT_TRUE(RunUntil([] { return bool(FindShown("FloorCompletePopup")); }, 5));
}

// A finished object's box shows with its pictures decoded while its popup fades in, and their room readied: decoded
// only in the frame that opened the popup, they took that frame 7 to 9 ms.
TEST_F(TowerPanel, AFinishedObjectsBoxOpensWithItsPicturesDecodedAhead) {
    auto& display = Display::Install<WatchedDisplay>();
    const auto piano = LastObjectBuilt();
    ASSERT_TRUE(piano);
    // Those that nothing else draws, which rest as files while the box is closed.
    auto pictures = SkeletonPictures(CommonTopUIPopup::Instance()->BonusBoxPopMsgInstance()->GetNode());
    std::erase_if(pictures, [](const auto& picture) { return picture->deviceCopy != nullptr; });
    ASSERT_FALSE(pictures.empty());

    display.device.sent.clear();
    piano->OnCliclEvent();
    ASSERT_TRUE(RunUntil([] { return bool(FindShown("BonusBoxMessagePopupUI/Group/Body/Stage/Window/Box")); }, 10));
    RunFrames(1);
    int sent = 0;
    for (const auto& each : display.device.sent) {
        if (std::ranges::none_of(pictures, [&](const auto& picture) { return picture.get() == each.texture; }))
            continue;
        ++sent;
        EXPECT_FALSE(each.madeThen) << each.width << " x " << each.height << " decoded in the frame that sent it";
        EXPECT_TRUE(display.device.expected.contains(each.texture)) << each.width << " x " << each.height;
    }
    EXPECT_GT(sent, 0);
}

// The new floor's gold, granted with the floor, flies once its popup closes; a lobby that goes first leaves the
// counter on the balance.
TEST_F(TowerPanel, ALobbyGoneUnderTheNewFloorsPopupLeavesTheGoldCounterOnTheBalance) {
    const int gold = player.Gold();
    TowerUI::RecordFloor(2, FloorBgType::A);
    EXPECT_EQ(player.Gold(), gold + KeyValueInfoUtility::GetValue<int>("FLOOR_OPEN_BONUS_GOLD"));
    EXPECT_EQ(player.FloorLevel, 2);
    LobbyScene::Current()->StartTask(TowerViewLink::SetNextTower(2));
    ASSERT_TRUE(RunUntil([] { return bool(FindShown("FloorCompletePopup")); }, 10));
    RunSeconds(0.3);

    ASSERT_TRUE(ReloadLobby());
    RunSeconds(3);
    const auto counter = CommonTopUIPopup::Instance()->CounterOf(GoodsType::Gold);
    EXPECT_EQ(counter->ShownAmount(), player.Gold());
    // Nothing left waiting rides along with the next flight, as the counter would show.
    GoodsGetManager& goods = *GoodsGetManager::Instance();
    goods.SetGoodsGetAnimation(GoodsType::Ruby, Vec3{0}, 3, false, false, false);
    goods.StartGoodsGetAnimation(0, [this] { player.AddRuby(3); });
    int most = 0;
    for (int frame = 0; frame < 240; ++frame) {
        RunFrames(1);
        most = std::max(most, counter->ShownAmount());
    }
    EXPECT_EQ(most, player.Gold());
    EXPECT_EQ(counter->ShownAmount(), player.Gold());
}

// An object bought: through every frame of its tickets' flight the panel says what is saved, the tickets left against
// the next object's price or, once the last is bought, the floor almost complete (its last object builds) with the next
// floor's price, and it offers no build for a price of nothing. The top bar's count of tickets says the same: the
// tickets only leave it.
TEST_F(TowerPanel, WhileTheTicketsFlyThePanelAndTheTopBarShowTheTicketsLeftAndWhatComesNext) {
    const Text& tickets = *CommonTopUIPopup::Instance()->CounterOf(GoodsType::Ticket)->_text;
    for (const int order : {5, 6}) {
        ASSERT_NO_FATAL_FAILURE(Buy(order));
        const bool isLast = order == 6;
        const std::string says =
            isLast ? LanguageUtility::GetDescription("COMPLETED_PARTY_SOON")
                   : fmt::format("1/{}", TowerInteriorInfoUtility::GetInteriorData(1, order + 1)->Cost);
        const TicketProgressBar& bar = *panel->_ticketProgress;
        bool flew = false;
        for (int frame = 0; frame < 5 * 60; ++frame) {
            flew = flew || FindShown("FlyingTicket");
            ASSERT_EQ(bar._text->GetText(), says) << "object " << order << ", frame " << frame;
            ASSERT_EQ(tickets.GetText(), "1") << "the top bar, object " << order << ", frame " << frame;
            ASSERT_EQ(panel->_installButton->IsActiveAndEnabled(), !isLast)
                << "object " << order << ", frame " << frame;
            ASSERT_EQ(panel->_createTowerButton->IsActiveAndEnabled(), isLast)
                << "object " << order << ", frame " << frame;
            RunFrames(1);
        }
        EXPECT_TRUE(flew) << order;
        EXPECT_EQ(TowerItemController::Instance()->GetTowerItem(1, 1)->GetOrderItem(order)->CurState(), State::Wait);
    }
}

// A visitor waits at the table while the piano is chosen and bought: its bubble stays over the table as the tower rises
// over the sheet, while the tickets fly and as the tower comes back down, never left where the table stood before.
TEST_F(TowerPanel, AVisitorsBubbleStaysOverItsObjectWhileTheTowerRisesForABuildAndComesBack) {
    NextToBuy(6);
    ASSERT_TRUE(ReloadLobby());
    panel = TowerUI::Instance();
    const auto layer = TowerItemController::Instance()->TowerSuportUI();
    ASSERT_TRUE(RunUntil([&] { return layer->GetSupportItem(1, 1) != nullptr; }, 10));
    const auto bubble = layer->GetSupportItem(1, 1);
    const auto table = bubble->CurItem();
    const Node& content = *TowerItemController::Instance()->ContentRect();
    const float resting = content.Position().y;
    float highest = resting;
    const auto overTheTable = [&](const char* when) {
        for (int frame = 0; frame < 90; ++frame) {
            RunFrames(1);
            highest = std::max(highest, content.Position().y);
            const Vec2 at = Vec2(bubble->GetNode().Position()), place = Vec2(table->GetNode().Position());
            ASSERT_NEAR(at.x, place.x, 0.01f) << when << ", frame " << frame;
            // Raised over another object's words at most by a badge's height, never below its place.
            ASSERT_GE(at.y, place.y + 1.5f - 0.01f) << when << ", frame " << frame;
            ASSERT_LE(at.y, place.y + 3.f) << when << ", frame " << frame;
        }
    };
    panel->OnClickInstallBtn();
    overTheTable("the sheet opening");
    panel->OnBatchItem();
    overTheTable("the tickets flying");
    overTheTable("the tower coming down");
    EXPECT_GT(highest, resting + 1) << "the tower rose over the sheet";
    EXPECT_NEAR(content.Position().y, resting, 0.01f) << "and came back";
    EXPECT_TRUE(bubble->GetNode().IsActive());
}

// The tickets of a build fly for seconds behind a blocker, over a dimmed lobby whose buttons show. A tap meanwhile on
// the collection book's button lands them at once, and then opens the book: the object was saved with its price at
// Build, and it builds.
TEST_F(TowerPanel, ATapWhileTheTicketsFlyLandsThemAndReachesItsButton) {
    ASSERT_NO_FATAL_FAILURE(Buy(3));
    RunSeconds(1);
    const auto book = FindShown("BoostButtons/Book");
    ASSERT_TRUE(book);
    const auto covered = EventSystem::Raycast(ScreenPoint(*book));
    ASSERT_TRUE(covered && covered->Name() == "GoodsBlock") << "the tickets are still in the air";
    TapAt(ScreenPoint(*book));
    RunFrames(10);
    EXPECT_TRUE(FindShown("CollectionListPopup")) << "the tap opened the book";
    EXPECT_EQ(TowerItemController::Instance()->GetTowerItem(1, 1)->GetOrderItem(3)->CurState(), State::Wait);
    EXPECT_EQ(player.Ticket(), 1);
}

} // namespace
} // namespace KVRT
