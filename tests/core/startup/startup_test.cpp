/*
 * Runs the whole start-up, once for each way it can break, and expects the same ending: the title
 * stays, one message box appears, and confirming it quits. The remaining tests cover the back key
 * and a pause before the lobby, a second pass through the title, and the timeout on its own.
 * Faults are planted before the start or while scenes load, since the steps run by themselves once
 * the game has started.
 */
#include "core/app/game_manager.h"
#include "core/message/message_box.h"
#include "core/plain_scenes.h"
#include "core/startup/game_initialize_manager.h"
#include "core/startup/title_scene.h"
#include "data/queries/language_utility.h"
#include "engine/app/application.h"
#include "engine/base/time.h"
#include "engine/canvas/text.h"
#include "support/log_capture.h"
#include "tower/model/tower_manager.h"

namespace KVRT {
namespace {

using namespace test;

// Shared ending of the failure tests. It waits for the box, then lets five more seconds pass to
// show that the game neither moves on nor quits until the box is confirmed.
void ExpectABoxThatQuits() {
    ASSERT_TRUE(RunUntil([] { return bool(FindShown("MessageBox/Confirm")); }));
    RunSeconds(5);
    EXPECT_EQ(Scenes::ActiveName(), "Title");
    EXPECT_EQ(MessageBox::Instance()->_messageText->GetText(), LanguageUtility::GetDescription("OFFLINE_MSG_02"));
    EXPECT_FALSE(Application::IsQuitting());
    Tap(FindShown("MessageBox/Confirm"));
    EXPECT_TRUE(Application::IsQuitting());
    // Time for a second report to surface, should another step have failed as well.
    RunSeconds(1);
    EXPECT_TRUE(MessageBox::Instance()->IsEmpty()) << "the failure was reported twice";
}

class BrokenTable : public testing::TestWithParam<std::string> {};

TEST_P(BrokenTable, IsNamedInTheLogAndEndsInABoxThatQuits) {
    const std::string path = "CSVData/" + GetParam();
    // The real table is kept and a row with an unclosed quote added, so the parser fails at the
    // end of otherwise good data.
    Resources::Override(path, Resources::Text(path).value() + "1,\"a quote that never closes\n");
    const ExpectedError named(GetParam());
    StartGame();
    ExpectABoxThatQuits();
}

// The last two are first loaded in the logo scene.
INSTANTIATE_TEST_SUITE_P(StartUp, BrokenTable,
                         testing::Values("PreferenceData", "MusicInfo", "ShopProductInfo", "TitleBIInfo"));

TEST(FailedStartUp, AnExceptionInALateStepEndsInTheSameBox) {
    TemplateRegistration(AddressableLoader::GetAssetPath("Effect/Fx_Goods", AssetFolder::Prefabs),
                         [](Node&) { throw std::runtime_error("a broken effect"); });
    const ExpectedError logged("a broken effect");
    StartGame();
    ExpectABoxThatQuits();
}

TEST(FailedStartUp, SoDoesOneInTheTitlesOwnSteps) {
    // The title's objects exist only once its scene is loaded, so the empty entry is slipped in at
    // that moment.
    Scenes::Loaded().Add([](const std::string& scene, LoadSceneMode) {
        if (scene == "Title") Scenes::FindByType<TitleScene>()->_titleImg.push_back({});
    });
    const ExpectedError logged("Title");
    StartGame();
    ExpectABoxThatQuits();
}

TEST(FailedStartUp, SoDoesATowerThatNeverAnswers) {
    StartGame();
    // Nothing starts on a hidden node.
    TowerManager::Instance().SetActive(false);
    ASSERT_TRUE(RunUntilScene("Title"));
    // Just short of the 30 seconds after which waiting for the tower is given up, so no box may
    // show yet.
    RunSeconds(29);
    EXPECT_TRUE(MessageBox::Instance()->IsEmpty());
    ExpectABoxThatQuits();
}

TEST(BeforeTheLobby, TheBackKeyAndAPauseNeedNoTutorial) {
    StartGame();
    ASSERT_TRUE(RunUntilScene("Title"));
    PressBack();
    // Sent while the title stands; neither event may open a box or keep the start-up from reaching
    // the lobby.
    Application::SetPaused(true);
    Application::SetPaused(false);
    EXPECT_TRUE(MessageBox::Instance()->IsEmpty());
    EXPECT_TRUE(RunUntilScene("Lobby"));
}

using StartUp = PlainScenes;

TEST_F(StartUp, RunsAgainOnlyOnceItsSuccessIsCleared) {
    auto& startUp = GameInitializeManager::Instance();
    std::vector<float> gauge;
    startUp.OnLoadingProgress.Add([&](float value) { gauge.push_back(value); });
    const auto visitTitle = [] {
        GameManager::SceneCtr->LoadScene(SceneType::Title, false);
        return RunUntilScene("Title") && RunUntilScene("Lobby");
    };

    ASSERT_TRUE(visitTitle());
    // The fixture has already started up successfully, so this visit skips the steps and reports
    // no progress.
    EXPECT_TRUE(gauge.empty());
    // Taken in the lobby after a full visit, so that the count after the second visit compares
    // like with like.
    const auto nodes = Node::LiveCount();

    startUp.SetIsInitProcessSuccess(false);
    ASSERT_TRUE(visitTitle());
    EXPECT_EQ(gauge.front(), 0.25f);
    EXPECT_EQ(gauge.back(), 1.f);
    EXPECT_TRUE(std::is_sorted(gauge.begin(), gauge.end()));
    EXPECT_EQ(Node::LiveCount(), nodes) << "a repeated step made its objects twice";
}

TEST(StartUpTimeout, CountsUnscaledTime) {
    std::optional<bool> timedOut;
    // With scaled time at a standstill, the timeout can only come from unscaled time.
    Time::SetScale(0);
    GameInitializeManager::Instance().StartTask(
        GameInitializeManager::CheckTimeout([] { return false; }, [&](bool result) { timedOut = result; }, 30));
    RunSeconds(29);
    // Tests that no result has arrived at all; a reported false would fail here too.
    EXPECT_FALSE(timedOut);
    RunSeconds(2);
    EXPECT_EQ(timedOut, true);
}

} // namespace
} // namespace KVRT
