#include "lobby/scene/lobby_scroll_controller.h"

#include "data/state/data_manager.h"
#include "engine/base/random.h"
#include "engine/base/time.h"
#include "engine/canvas/stage.h"
#include "engine/input/input.h"
#include "engine/render/draw_list.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "engine/text/glyph_atlas.h"
#include "lobby/lobby_support.h"
#include "rewards/missions/marble_mission_controller.h"
#include "rewards/shop/shop_scroll_controller.h"

namespace KVRT {
namespace {

using namespace test;
using Page = LobbyScrollType;

constexpr Vec2 kMiddle{360, 700};

class LobbyPager : public testing::Test {
protected:
    void SetUp() override {
        StartInOpenLobby();
        pager = LobbyScrollController::Instance();
        shop = pager->_shopScrollController;
        board = std::exchange(pager->_buildMarbleBoard, nullptr);
        pager->_shopScrollController = {};
    }

    // The marble page opens once its board has a song.
    void AddSidePages() {
        pager->_shopScrollController = shop;
        pager->_buildMarbleBoard = board;
        DataManager::MissionInfo.SetMarbleMusicMission(1, 100);
    }
    static void TeachSwiping() { DataManager::PlayerInfo.TutorialInfo.SetTutorialInfo(11, true); }
    void Request(Page page) {
        pager->OnClickMoveContent(page, ShopLocationType::GoldShop, true, 0.2f);
        RunSeconds(0.4);
    }
    // Through the given offsets from the middle of the screen, resting at each for that many frames.
    static void Swipe(const std::vector<Vec2>& path, int frames = 15) {
        Input::Press(0, kMiddle);
        RunFrames();
        for (const Vec2 offset : path) {
            Input::Move(0, kMiddle + offset);
            RunFrames(frames);
        }
        Input::Release(0);
        RunSeconds(0.4);
    }
    void ExpectRestingOn(Page page) {
        EXPECT_EQ(pager->CurScrollType(), page);
        const float x = page == Page::Shop ? 0 : page == Page::Main ? 0.5f : 1;
        EXPECT_NEAR(pager->_scrollRect->HorizontalNormalizedPosition(), x, 1e-3);
    }

    Ref<LobbyScrollController> pager;
    Ref<ShopScrollController> shop;
    LobbyScrollController::BoardBuilder board = nullptr;
};

TEST_F(LobbyPager, ASwipeTurnsThePageOrSnapsBack) {
    const struct {
        const char* name;
        Page from;
        std::vector<Vec2> path;
        int frames;
        Page to;
    } cases[] = {
        {"flick", Page::Main, {{60, 0}, {80, 0}}, 1, Page::Shop},
        {"short and slow", Page::Main, {{60, 0}, {170, 0}}, 15, Page::Main},
        {"long and slow", Page::Main, {{60, 0}, {190, 0}}, 15, Page::Shop},
        {"long, but drifting", Page::Main, {{60, 0}, {250, 40}}, 15, Page::Main},
        {"long and ending steep", Page::Main, {{60, 0}, {100, 0}, {250, 200}}, 15, Page::Shop},
        {"towards the marble board", Page::Main, {{-60, 0}, {-300, 0}}, 15, Page::Main},
        {"out of the shop", Page::Shop, {{-60, 0}, {-200, 0}}, 15, Page::Main},
        {"turning round half way", Page::Shop, {{-60, 0}, {-200, 0}, {250, 0}}, 15, Page::Shop},
        {"off the marble board", Page::Marble, {{60, 0}, {200, 0}}, 15, Page::Main},
    };
    AddSidePages();
    TeachSwiping();
    for (const auto& swipe : cases) {
        SCOPED_TRACE(swipe.name);
        Request(swipe.from);
        Swipe(swipe.path, swipe.frames);
        ExpectRestingOn(swipe.to);
    }
}

// The shop is filled on its first visit, and a finger that brings it in slowly shows it half way.
TEST_F(LobbyPager, APageComingInUnderTheFingerShowsItsRows) {
    AddSidePages();
    TeachSwiping();
    Input::Press(0, kMiddle);
    RunFrames();
    for (const float x : {60.f, 200.f}) {
        Input::Move(0, kMiddle + Vec2{x, 0});
        RunFrames(15);
    }
    const auto shown = [](const auto& list) {
        return std::ranges::count_if(list, [](const auto& n) { return n->GetNode().IsActive(); });
    };
    EXPECT_GE(shown(shop->Cells()), 3);
    EXPECT_GE(shown(shop->_tabButtons), 3);
    Input::Release(0);
    RunSeconds(0.4);
    ExpectRestingOn(Page::Shop);
    EXPECT_GE(shown(shop->Cells()), 3);
}

// The first turn to the shop made its rows and drew every glyph of their texts in one frame, some 20 ms. A lobby at
// rest readies them beforehand, a few texts a frame, and the turn only shows them.
TEST_F(LobbyPager, ALobbyAtRestReadiesTheShopSoThatTheFirstTurnMakesNoRowsAndDrawsNoGlyphs) {
    AddSidePages();
    TeachSwiping();
    DrawList list;
    // Each frame drawn, as the window draws it.
    const auto run = [&list](int frames) {
        int most = 0;
        for (int frame = 0; frame < frames; ++frame) {
            const int before = GlyphAtlas::Instance().Rasterised();
            RunFrames(1);
            Stage::Build(list);
            most = std::max(most, GlyphAtlas::Instance().Rasterised() - before);
        }
        return most;
    };
    run(1);
    Time::SetIdle(true);
    run(20);
    Time::SetIdle(false);

    const std::size_t nodes = Node::LiveCount();
    const int glyphs = GlyphAtlas::Instance().Rasterised();
    pager->OnClickMoveContent(Page::Shop, ShopLocationType::RecommendedShop, true, 0.2f);
    EXPECT_LE(run(30), 12);
    EXPECT_LE(GlyphAtlas::Instance().Rasterised() - glyphs, 24);
    EXPECT_LE(Node::LiveCount(), nodes + 4);
    ExpectRestingOn(Page::Shop);
    EXPECT_GE(std::ranges::count_if(shop->Cells(), [](const auto& row) { return row->GetNode().IsActive(); }), 3);
}

// The lobby at rest wakes a few times a second; a touch that comes as one of those frames readies the shop waits for
// it. Its texts are readied by the glyphs they draw, a few dozen a frame, not by the count of texts: a dozen of the
// shop's first texts drew some 240 glyphs in one frame, 8 ms of it.
TEST_F(LobbyPager, ALobbyAtRestReadiesTheShopAFewGlyphsAFrame) {
    AddSidePages();
    TeachSwiping();
    DrawList list;
    RunFrames(1);
    Stage::Build(list);
    Time::SetIdle(true);
    int most = 0;
    for (int frame = 0; frame < 120; ++frame) {
        const int before = GlyphAtlas::Instance().Rasterised();
        RunFrames(1);
        Stage::Build(list);
        most = std::max(most, GlyphAtlas::Instance().Rasterised() - before);
    }
    Time::SetIdle(false);
    // One text with a digit brings all ten at each pen shift, outlined too: some 100 glyphs.
    EXPECT_LE(most, 120);

    // And all of it is ready in those frames: the turn draws next to none.
    const int glyphs = GlyphAtlas::Instance().Rasterised();
    pager->OnClickMoveContent(Page::Shop, ShopLocationType::RecommendedShop, true, 0.2f);
    for (int frame = 0; frame < 30; ++frame) {
        RunFrames(1);
        Stage::Build(list);
    }
    EXPECT_LE(GlyphAtlas::Instance().Rasterised() - glyphs, 24);
    ExpectRestingOn(Page::Shop);
}

// Readied early, the page still shows the state of its turn: here the offer of the day, which moves on in between.
TEST_F(LobbyPager, AShopReadiedAtRestShowsTheStateOfItsTurn) {
    AddSidePages();
    TeachSwiping();
    Time::SetIdle(true);
    RunFrames(20);
    Time::SetIdle(false);
    // What each row holds, readably.
    const auto rows = [&] {
        std::vector<std::vector<int>> entries;
        for (const ShopScrollItemInfo& row : shop->TableData()) {
            entries.emplace_back();
            for (const ShoplIitemInfo& entry : row.infoList) entries.back().push_back(entry.Index);
        }
        return entries;
    };
    const auto readied = rows();
    DataManager::ShopInduceInfo.LastCoinPackIndex += 1;
    DataManager::ShopInduceInfo.LastThemePackIndex += 1;
    // The offer's kind is drawn at each filling.
    Random::Seed(1);
    Request(Page::Shop);
    const auto shown = rows();
    Random::Seed(1);
    shop->LoadData(ShopLocationType::RecommendedShop, true);
    ASSERT_NE(rows(), readied);
    EXPECT_EQ(shown, rows());
}

// As the top bar's plus buttons ask, also while the shop shows.
TEST_F(LobbyPager, ARequestForAShopTabBringsItIntoView) {
    AddSidePages();
    TeachSwiping();
    const auto scrolled = [&] { return shop->CachedScrollRect()->content->AnchoredPosition().y; };
    Request(Page::Shop);
    const float gold = scrolled();
    pager->OnClickMoveContent(Page::Shop, ShopLocationType::RubyShop, false, 0.2f);
    RunSeconds(0.6);
    EXPECT_NE(scrolled(), gold);
    Request(Page::Shop);
    RunSeconds(0.4);
    EXPECT_FLOAT_EQ(scrolled(), gold);
    ExpectRestingOn(Page::Shop);
}

TEST_F(LobbyPager, AnEarlySwipeHoldsRequestsOnlyUntilSwipingIsTaught) {
    AddSidePages();
    Swipe({{60, 0}, {300, 0}});
    Request(Page::Shop);
    ExpectRestingOn(Page::Main);

    TeachSwiping();
    Request(Page::Shop);
    ExpectRestingOn(Page::Shop);

    PressBack();
    RunSeconds(0.4);
    ExpectRestingOn(Page::Main);
    EXPECT_FALSE(FindShown("MessageBox/Confirm"));
}

TEST_F(LobbyPager, AnEarlySwipeOnASidePageLeavesTheWayHome) {
    AddSidePages();
    Request(Page::Shop);
    Swipe({{-60, 0}, {-300, 0}});
    ExpectRestingOn(Page::Shop);

    PressBack();
    RunSeconds(0.4);
    ExpectRestingOn(Page::Main);
}

TEST_F(LobbyPager, StaysPutWithoutAPageToShowOrWhileDisabled) {
    TeachSwiping();
    Swipe({{60, 0}, {300, 0}});
    Request(Page::Shop);
    Request(Page::Marble);
    ExpectRestingOn(Page::Main);

    AddSidePages();
    pager->ScrollRectEnable(false);
    Swipe({{60, 0}, {300, 0}});
    ExpectRestingOn(Page::Main);
}

// The distant view's slow motion lies over most of the screen: while the tower or the pages move, under the finger or
// running on, it holds still, so that those frames draw only what moves; once they rest it goes on.
TEST_F(LobbyPager, TheDistantViewHoldsStillWhileTheTowerOrThePagesMove) {
    TeachSwiping();
    AddSidePages();
    RunSeconds(2); // the dawn, which plays once
    const auto found = FindActive("Scenery/Rays");
    ASSERT_EQ(found.size(), 1u);
    auto& rays = *found.front()->Get<SkeletonGraphic>();
    const auto turned = [&] { return rays.State().Current(0)->TrackTime(); };
    const auto expectHeldOver = [&](const auto& move) {
        const double before = turned();
        move();
        EXPECT_EQ(turned(), before);
    };
    const auto expectTurningAtRest = [&] {
        RunSeconds(3);
        const double before = turned();
        RunSeconds(1);
        EXPECT_NEAR(turned(), before + 1, 0.05);
    };

    Input::Press(0, kMiddle);
    RunFrames();
    // The tower dragged down and flung.
    expectHeldOver([] {
        for (int frame = 1; frame <= 10; ++frame) {
            Input::Move(0, kMiddle + Vec2(0, 30.f * float(frame)));
            RunFrames();
        }
        Input::Release(0);
        RunFrames(5);
    });
    expectTurningAtRest();
    // A turn that a button asks for holds it from the frame after.
    pager->OnClickMoveContent(Page::Shop, ShopLocationType::GoldShop, true, 0.2f);
    RunFrames();
    expectHeldOver([] { RunFrames(6); });
    expectTurningAtRest();
}

} // namespace
} // namespace KVRT
