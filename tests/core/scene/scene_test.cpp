/*
 * Checks what the scene framework does around a change of scene: who receives the back key, how
 * fades and loading blocks hold it off, which scenes count as previous, and which asset groups are
 * released. Most tests start in an empty lobby and steer the shared controller, loader, fade and
 * message box directly, advancing time by hand. The last two need no lobby: one enters a scene the
 * controller does not know, the other plans notifications against a set clock.
 */
#include "core/app/game_manager.h"
#include "core/message/message_box.h"
#include "core/plain_scenes.h"
#include "core/scene/local_notifications.h"
#include "data/queries/language_utility.h"
#include "data/tables/service_records.h"
#include "engine/app/application.h"
#include "engine/base/clock.h"
#include "engine/canvas/text.h"
#include "ui/popup/loading_block_utility.h"
#include "ui/popup/message_box_utility.h"

namespace KVRT {
namespace {

using namespace test;

// A minimal popup that joins the current scene's stack on opening. It must take itself off again
// in ClosePopUp, or the next back key would reach it a second time.
struct Popup : CommonBehaviour, IPopUp {
    static Popup& Open() {
        auto& popup = Node::Create("Popup").Add<Popup>();
        popup.AddPopUpIInterface();
        return popup;
    }
    void ClosePopUp(bool) override {
        closed = true;
        RemovePopUpIInterface();
    }

    bool closed = false;
};

using Scene = PlainScenes;

TEST_F(Scene, BackKeyClosesTheNewestPopupThenTheOtherThenAsksToQuit) {
    Popup& older = Popup::Open();
    Popup& newer = Popup::Open();
    // Joining again must not lift the older popup above the newer one.
    older.AddPopUpIInterface();
    // This one is destroyed without leaving the stack, so the back key has to pass over it.
    Popup::Open().GetNode().DestroyNow();

    PressBack();
    EXPECT_TRUE(newer.closed);
    EXPECT_FALSE(older.closed);
    PressBack();
    EXPECT_TRUE(older.closed);
    EXPECT_TRUE(MessageBox::Instance()->IsEmpty());

    PressBack();
    RunSeconds(0.3);
    EXPECT_EQ(MessageBox::Instance()->_messageText->GetText(), LanguageUtility::GetDescription("GAME_QUIT"));
    Tap(FindShown("MessageBox/Confirm"));
    EXPECT_TRUE(Application::IsQuitting());
}

TEST_F(Scene, BackKeyDoesNothingDuringAFadeOrALoadingBlock) {
    Popup& popup = Popup::Open();
    FadeInOut::Instance()->FadeIn();
    PressBack();
    // Lets the fade finish, so that the loading block alone holds off the second key press.
    RunSeconds(1);
    // The condition never comes true, which keeps the block up until it is closed explicitly.
    LoadingBlockUtility::Loading(popup, {[] { return false; }});
    PressBack();
    EXPECT_FALSE(popup.closed);

    LoadingBlockUtility::CloseLoading();
    PressBack();
    EXPECT_TRUE(popup.closed);
}

TEST_F(Scene, CloseAllSkipsDestroyedPopups) {
    Popup& live = Popup::Open();
    Popup::Open().GetNode().DestroyNow();
    SceneBase::Current()->AllClosePopUp();
    EXPECT_TRUE(live.closed);
    EXPECT_FALSE(SceneBase::Current()->IsOpenPop());
}

TEST_F(Scene, ARepeatedFadeOutLoadsOnceAndABoxWaitsForTheNewScene) {
    const auto controller = GameManager::SceneCtr;
    const auto loader = SceneLoader::Instance();
    loader->_loadsceneType = SceneType::Ingame;
    // With this set the change goes through Loading first, and Ingame is kept as the next scene
    // type.
    loader->_useLoadScene = true;
    loader->_useAsync = true;
    FadeInOut::Instance()->_fadeOutEnd.Add(Bind(loader, [](SceneLoader& self) { self.SceneLoad(); }));
    FadeInOut::Instance()->FadeIn();
    FadeInOut::Instance()->FadeOut();
    FadeInOut::Instance()->FadeOut();
    // Asked for in the middle of a fade, the box is held back and appears once the new scene
    // stands.
    MessageBoxUtility::MessageBoxConfirm("later");
    EXPECT_TRUE(MessageBox::Instance()->IsEmpty());

    ASSERT_TRUE(RunUntilScene("Loading"));
    RunSeconds(1);
    EXPECT_EQ(controller->GetSceneUseCount(SceneType::Loading), 1);
    EXPECT_EQ(controller->PrevScene(), SceneType::Lobby);
    EXPECT_TRUE(SceneBase::Current()->IsSceneDone());
    EXPECT_TRUE(FindShown("MessageBox/Confirm"));

    // The plain loading scene does not move on by itself, so the test requests the kept target.
    // Afterwards the previous scene is Loading, but the previous general scene skips it and is
    // still Lobby.
    controller->LoadScene(controller->NextSceneType(), true);
    ASSERT_TRUE(RunUntilScene("InGame"));
    EXPECT_EQ(controller->PrevScene(), SceneType::Loading);
    EXPECT_EQ(controller->PrevGeneralScene(), SceneType::Lobby);
    EXPECT_TRUE(MessageBox::Instance()->IsEmpty());
}

TEST_F(Scene, AReplacedFadeInDoesNotUncoverAFadeOut) {
    const auto fade = FadeInOut::Instance();
    // Without this the end of the fade out could load a scene and disturb the image checked below.
    fade->_fadeOutEnd.Remove(Bind(SceneLoader::Instance(), &SceneLoader::SceneLoad));
    fade->FadeIn();
    // Stops short of the end of the fade in; if its ending still ran, it would disable the image
    // the fade out needs.
    RunSeconds(0.2);
    fade->FadeOut();
    RunSeconds(1);
    EXPECT_TRUE(fade->_fadeImage->IsEnabled());
    EXPECT_EQ(fade->_fadeImage->Alpha(), 1);
    EXPECT_FALSE(fade->IsFade());
}

TEST_F(Scene, LeavingTheSongReleasesTheLobbyGroupButNotTheGameGroup) {
    GameManager::SceneCtr->LoadScene(SceneType::Ingame, false);
    ASSERT_TRUE(RunUntilScene("InGame"));
    for (const auto group : {AssetGroup::LobbyScene, AssetGroup::GameScene}) {
        ASSERT_TRUE(AddressableLoader::Load<Sprite>("Title/Stage.svg", AssetFolder::Texture, group));
    }
    // Counted after the load above, so an equal count later means that the game group lost
    // nothing.
    const auto kept = AddressableLoader::HandlerCount(AssetGroup::GameScene);
    GameManager::SceneCtr->LoadScene(SceneType::Loading, false);
    ASSERT_TRUE(RunUntilScene("Loading"));
    EXPECT_EQ(AddressableLoader::HandlerCount(AssetGroup::LobbyScene), 0);
    EXPECT_EQ(AddressableLoader::HandlerCount(AssetGroup::GameScene), kept);
}

TEST_F(Scene, TheNextSortingOrderLiesAboveEveryClaim) {
    SceneBase& scene = *SceneBase::Current();
    Node &a = Node::Create("a"), &b = Node::Create("b");
    scene.AddSortingLayerAndOrder(a, SortingLayer::BackGround, -5);
    // A claim below zero does not pull the result under 0.
    EXPECT_EQ(scene.GetMaxSortingOrder(SortingLayer::BackGround), 0);
    scene.AddSortingLayerAndOrder(b, SortingLayer::BackGround, 12);
    scene.AddSortingLayerAndOrder(b, SortingLayer::BackGround, 40);
    // 112 is 100 above 12: the second claim by the same node, 40, leaves its first one in force.
    EXPECT_EQ(scene.GetMaxSortingOrder(SortingLayer::BackGround), 112);
    scene.RemoveSortingLayerAndOrder(b, SortingLayer::BackGround);
    EXPECT_EQ(scene.GetMaxSortingOrder(SortingLayer::BackGround), 0);
}

TEST(SceneController, AChangeFromAnUnknownSceneIsNoError) {
    TemplateRegistration(AddressableLoader::GetScenePath("Elsewhere"), [](Node&) {});
    GameManager::Instance();
    Scenes::LoadNow("Elsewhere");
    EXPECT_FALSE(GameManager::SceneCtr->IsGeneralScene());
}

TEST(LocalNotifications, ADailyOneAtItsOwnTimeIsForTomorrowAndTenMoreDays) {
    Clock::Set({2026, 3, 1, 21, 0, 0});
    const auto plan = PlanLocalNotifications({.Use = true, .Type = 1, .StartHour = 21, .Repeat = true});
    ASSERT_EQ(plan.size(), 11);
    // At 21:00 sharp today's turn has already passed, so the first is a full day away. Ten single
    // ones follow, numbered 0 to 9, and the last is due after 11 days.
    EXPECT_EQ(plan.front().seconds, 86400);
    EXPECT_EQ(plan.back().seconds, 11 * 86400);
    EXPECT_EQ(plan.back().category, "CommonNoty_Repeat_9");
    EXPECT_FALSE(plan.back().repeats);
}

} // namespace
} // namespace KVRT
