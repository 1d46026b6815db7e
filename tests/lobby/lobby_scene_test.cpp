#include "core/app/game_manager.h"
#include "core/assets/addressable_loader.h"
#include "core/scene/scene_controll_manager.h"
#include "data/options/option_data_manager.h"
#include "data/queries/music_queries.h"
#include "data/state/data_manager.h"
#include "engine/base/time.h"
#include "engine/scene/template.h"
#include "gamemode/sound/sound_manager.h"
#include "lobby/lobby_support.h"
#include "services/channel/stand_in/channel_stand_in.h"
#include "ui/top_bar/ui_manager.h"

namespace KVRT {
namespace {

using namespace test;
using NibSDK::ChannelStandIn;

// A recipe that is on no tab of the book still lets the book report that it has loaded. The book is reserved in the
// lobby, as the book's own song does before it leaves, and the next lobby opens it: its start goes on at once, not
// after the time it would give a book that never answers.
TEST(LobbyReservations, TheStartGoesOnPastABookReservedForARecipeItDoesNotShow) {
    StartInOpenLobby();
    UIManager::Instance().SetReserveOpenPopUp(PopUpType::Collection_Detail, 3);
    const Ref<LobbyScene> old = LobbyScene::Current();
    GameManager::SceneCtr->LoadScene(SceneType::Lobby, false);
    ASSERT_TRUE(RunUntil([&] { return !old && LobbyScene::Current(); }, 10));
    ASSERT_TRUE(UIManager::Instance().IsVaildReservePop()) << "the reservation lasts until the next lobby";

    // The start takes about 4.5 s, and the five seconds that a book which never answers is given would make it 9.5.
    constexpr double kStartWithoutTheBooksWait = 7;
    EXPECT_TRUE(
        RunUntil([] { return !LobbyScene::Current()->_inputBlocker->IsActiveSelf(); }, kStartWithoutTheBooksWait));
    EXPECT_FALSE(UIManager::Instance().IsVaildReservePop());
}

// The start waits on popups, which must take touches while the rest of the lobby is held back.
TEST(Lobby, ItsPopupsAnswerWhileTheStartHoldsTheRestBack) {
    StartInLobby();
    const auto lobby = LobbyScene::Current();
    ASSERT_TRUE(lobby->_inputBlocker->IsActiveSelf());
    lobby->OnOpenOptionPop();
    RunSeconds(0.4);
    const bool vibrates = OptionDataManager::Instance().Vibrate();
    TapAndSettle("Vibrate");
    EXPECT_NE(OptionDataManager::Instance().Vibrate(), vibrates);
    TapAndSettle("OptionPopup/Close");
    EXPECT_FALSE(FindShown("OptionPopup"));
    ASSERT_TRUE(lobby->_inputBlocker->IsActiveSelf());
}

// Left alone, the lobby asks for fewer frames, and fewer still while a popup's backdrop dims it.
TEST(Lobby, IdlesAtALowerRateUnderAPopup) {
    StartInOpenLobby();
    const int open = engine::Time::IdleFrameRate();
    EXPECT_GT(open, 0);
    LobbyScene::Current()->OnOpenOptionPop();
    RunSeconds(0.4);
    const int covered = engine::Time::IdleFrameRate();
    EXPECT_GT(covered, 0);
    EXPECT_LT(covered, open);
    TapAndSettle("OptionPopup/Close");
    EXPECT_EQ(engine::Time::IdleFrameRate(), open);
}

// From the title, the sky's flight and the tower's rise run for longer than the three seconds that a change of rate
// keeps the full rate: at the idle rate their end would be drawn in jumps, and the lobby would take its first touch
// only at the next idle frame.
TEST(Lobby, ItsStartKeepsTheFullRateUntilItTakesTouches) {
    StartInLobby();
    const auto lobby = LobbyScene::Current();
    const auto start = WatchTheRateWhile([&lobby] { return lobby->_inputBlocker->IsActiveSelf(); });
    EXPECT_GT(start.frames, 60 * 3);
    EXPECT_EQ(start.slow, 0) << "of " << start.frames << " frames";
    RunFrames(2);
    EXPECT_GT(engine::Time::IdleFrameRate(), 0) << "the open lobby rests";
}

TEST(Lobby, EveryShopOfferIsAnswered) {
    StartInOpenLobby();
    std::vector<bool> answers;
    for (const int forcedRow : {0, 1, 99999}) {
        LobbyScene::Current()->OpenShopInducePopup(ShopPopUpType::TypeA, false, forcedRow, {},
                                                   [&](bool bought) { answers.push_back(bought); });
    }
    EXPECT_EQ(answers, std::vector<bool>(3, false));
}

TEST(Lobby, DoubleGoldComesOnlyFromAWatchedVideo) {
    StartInOpenLobby();
    auto& player = DataManager::PlayerInfo;
    player.SetDoubleGold(45);
    player.SetDoubleGoldFlag(true);
    const int before = player.Gold();

    for (const auto& [video, gain] :
         {std::pair{ChannelStandIn::Video::Skipped, 0}, {ChannelStandIn::Video::Ready, 45}}) {
        ChannelStandIn::Instance().SetNextVideo(video);
        LobbyScene::Current()->OnClickDoubleGold();
        RunSeconds(15);
        EXPECT_EQ(player.Gold(), before + gain);
    }
    EXPECT_FALSE(player.IsGetDoubleGold);
}

TEST(Lobby, AVideoStartsTheSecretSongAndTheReturnSkipsTheIntro) {
    StartInOpenLobby();
    const auto& songs = MusicInfoUtility::MusicInfoTableData();
    const auto* secret = *std::find_if(songs.begin(), songs.end(), [](const MusicInfoCSVData* song) {
        return song->MusicFileName == "brahms_lullaby";
    });
    LobbyScene::Current()->_musicInfos = {secret};
    LobbyScene::Current()->PlayRewardAdVideo(ADManager::RewardAdType::SecretMusicBox);
    ASSERT_TRUE(RunUntilScene(SceneControllManager::GetSceneName(SceneType::Ingame)));
    EXPECT_EQ(DataManager::InGameInfo.SelectMusicIndex, secret->Index);

    GameManager::SceneCtr->LoadScene(SceneType::Lobby, false);
    ASSERT_TRUE(RunUntilScene("Lobby"));
    EXPECT_TRUE(FindShown("Floor_Cafe"));
    EXPECT_TRUE(RunUntilLobbyIsOpen());
    EXPECT_TRUE(SoundManager::Instance().BGMSound()->IsPlaying());
    TapAndSettle("Options");
    EXPECT_TRUE(FindShown("OptionPopup"));
}

} // namespace
} // namespace KVRT
