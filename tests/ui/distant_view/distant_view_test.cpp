#include "ui/distant_view/distant_view.h"

#include <gtest/gtest.h>

#include "core/app/game_manager.h"
#include "core/scene/scene_controll_manager.h"
#include "core/view/gradient.h"
#include "engine/assets/assets.h"
#include "engine/base/time.h"
#include "engine/scene/template.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "layouts/distant_view/distant_view_layout.h"
#include "support/frames.h"

namespace KVRT {
namespace {

class DistantViewTest : public testing::Test {
protected:
    static DistantView& Build() {
        BuildNode("Title", {}, AddDistantView);
        return *DistantView::Instance();
    }
    // The answer is the routine's host, standing for the lobby.
    Node& Fly() {
        auto& lobby = Node::Create("Lobby").Add<CommonBehaviour>();
        lobby.StartTask(view.StartAutoScroll([this] { ++completions; }));
        return lobby.GetNode();
    }
    static int CloudsInTheAir() { return int(test::FindActive("Clouds/Cloud").size()); }

    DistantView& view = Build();
    int completions = 0;
};

TEST_F(DistantViewTest, DayBreaksThenTheLogoFadesAndCloudsRise) {
    const auto& sky = view._gradient->EffectGradient;
    EXPECT_EQ(sky.colorKeys.back().color, Color::Hex(0x355466));
    view.TitleFade();
    test::RunSeconds(0.25);
    EXPECT_NEAR(sky.colorKeys.back().color.b, 0.7f, 0.02f);
    Tween::KillAll();
    test::RunFrames();
    EXPECT_EQ(sky.colorKeys.back().color, Color::Hex(0x84D2FF));
    EXPECT_TRUE(test::FindShown("GameLogo"));

    Fly();
    ASSERT_TRUE(test::RunUntil([&] { return completions == 1; }, 2));
    EXPECT_LT(view._logoImg->Alpha(), 0.05f);
    EXPECT_GE(CloudsInTheAir(), 12);
    EXPECT_TRUE(test::FindShown("Clouds/Cloud"));

    test::RunSeconds(2.1);
    EXPECT_EQ(view._cloudRect->ChildCount(), std::ssize(view._startTrs));
    EXPECT_FALSE(test::FindShown("GameLogo"));
    EXPECT_TRUE(test::FindShown("Hills"));
    EXPECT_EQ(completions, 1);
    // The faded logo's picture is let go.
    for (const std::string& held : engine::Assets::HeldAddresses()) EXPECT_EQ(held.find("GameLogo"), held.npos);
}

TEST_F(DistantViewTest, AFlightOverAnUnfinishedOneCompletesAndKeepsItsClouds) {
    Fly();
    test::RunSeconds(2.5);
    Fly();
    test::RunSeconds(1.4);
    EXPECT_EQ(completions, 2);
    EXPECT_GE(CloudsInTheAir(), 12);
    test::RunSeconds(2);
    EXPECT_FALSE(view.CloudPool());
}

TEST_F(DistantViewTest, LeavingInMidFlightLeavesNothingOverTheNextScene) {
    Node& lobby = Fly();
    test::RunSeconds(0.8);
    lobby.DestroyNow();
    Tween::KillAll();
    view.CloseBG();
    test::RunSeconds(1);
    EXPECT_FALSE(test::FindShown("DistantView"));
}

TEST_F(DistantViewTest, ThereIsNoFlightAfterASong) {
    GameManager::Instance();
    GameManager::SceneCtr->SetPrecvSceneType(SceneType::Ingame);
    view.CloseBG();
    Fly();
    test::RunFrames(2);
    EXPECT_EQ(completions, 1);
    EXPECT_FALSE(view._uiMain->IsActiveSelf());
    EXPECT_TRUE(view._uiBgObject->IsActiveSelf());
}

// Their motions (the sun's rays turning, clouds drifting, the mill's sails) lie all over the sky and the hills, and
// would have most of the screen drawn again at every wake of a lobby left alone: they wait while the frames come at
// the idle rate, and go on from where they waited.
TEST_F(DistantViewTest, ItsFiguresWaitWhileTheFramesComeAtTheIdleRate) {
    test::RunSeconds(2); // the dawn, which plays once
    for (const char* name : {"Scenery/Rays", "Scenery/Sky", "Scenery/Hills"}) {
        SCOPED_TRACE(name);
        const auto found = test::FindActive(name);
        ASSERT_EQ(found.size(), 1u);
        auto& figure = *found.front()->Get<SkeletonGraphic>();
        const auto turned = [&] { return figure.State().Current(0)->TrackTime(); };
        const double before = turned();
        engine::Time::SetIdle(true);
        test::RunSeconds(1);
        EXPECT_EQ(turned(), before);
        engine::Time::SetIdle(false);
        test::RunSeconds(1);
        EXPECT_NEAR(turned(), before + 1, 0.05);
    }
}

} // namespace
} // namespace KVRT
