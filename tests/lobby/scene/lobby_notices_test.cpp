#include "data/csv/csv_data_manager.h"
#include "data/queries/bonus_box_utility.h"
#include "data/state/data_manager.h"
#include "data/tables/music_records.h"
#include "engine/canvas/canvas.h"
#include "engine/canvas/image.h"
#include "engine/canvas/text.h"
#include "lobby/buttons/offer_buttons.h"
#include "lobby/lobby_support.h"
#include "services/config/config_records.h"
#include "ui/util/speech_box.h"

namespace KVRT {
namespace {

using namespace test;

// The first tower's songs: five to play, then its secret one.
constexpr int kNormalSongs[] = {1, 2, 3, 4, 5};
constexpr int kSecretSong = 6;

TEST(LobbyNotices, TheSecretSongWaitsForEveryNormalSongAndAStepOutOfReach) {
    StartInOpenLobby();
    struct Case {
        const char* what;
        int played, tickets;
        bool shown;
    };
    const Case cases[] = {
        {"a song still to play", 4, 0, false},
        {"every song played, the next object out of reach", 5, 0, true},
        {"every song played, tickets for the next object", 5, 999, false},
    };
    const auto lobby = LobbyScene::Current();
    auto& player = DataManager::PlayerInfo;
    for (const Case& c : cases) {
        for (int i = 0; i < 5; ++i) player.MusicInfo.GetOrAddMusicInfo(kNormalSongs[i]).IsPlay = i < c.played;
        player.SetRealTicket(c.tickets);
        lobby->SetSecretMusicNotice();
        EXPECT_EQ(lobby->_secretMusicGroup->IsActiveSelf(), c.shown) << c.what;
        if (c.shown) EXPECT_EQ(lobby->_musicInfos.at(0)->Index, kSecretSong) << c.what;
    }
    // Its videos watched, the secret song is no longer offered.
    player.MusicInfo.SetRemainAdCount(kSecretSong, 0);
    lobby->SetSecretMusicNotice();
    EXPECT_FALSE(lobby->_secretMusicGroup->IsActiveSelf());
}

// The crown's word stays two seconds, a second tap meanwhile does nothing, and its close makes it go at once.
TEST(LobbyNotices, TheVipTooltipKeepsItsTimeAndClosesAtATouch) {
    StartInOpenLobby();
    DataManager::PlayerInfo.SetOldVip(true);
    const auto lobby = LobbyScene::Current();
    lobby->_oldVipButton->Refresh();
    RunFrames();
    const auto tooltip = lobby->_vipTooltip;

    TapAndSettle("VipBadge");
    ASSERT_TRUE(tooltip->GetNode().IsActiveSelf());
    RunSeconds(1.2);
    TapAndSettle("VipBadge"); // does not start its time again
    RunSeconds(0.8);
    EXPECT_FALSE(tooltip->GetNode().IsActiveSelf());

    TapAndSettle("VipBadge");
    ASSERT_TRUE(tooltip->GetNode().IsActiveSelf());
    const auto close = FindPressable("VipTooltip");
    ASSERT_TRUE(close);
    Tap(close);
    RunSeconds(0.3);
    EXPECT_FALSE(tooltip->GetNode().IsActiveSelf());
    TapAndSettle("VipBadge"); // the guard was let go
    EXPECT_TRUE(tooltip->GetNode().IsActiveSelf());
}

// The crown's word takes a box of 216 x 114 that grows a line at a time with its text, the text 20 x 10 within it.
TEST(LobbyNotices, TheVipTooltipsBoxFollowsItsText) {
    StartInOpenLobby();
    DataManager::PlayerInfo.SetOldVip(true);
    const auto lobby = LobbyScene::Current();
    lobby->_oldVipButton->Refresh();
    RunFrames();
    auto& text = CSVDataManager::Instance().LANGUAGE["LOBBY_VIP_TOOLTIP"].english;
    std::vector<float> heights;
    for (const char* said : {"VIP!",
                             "You are a VIP, and every boost and gift of the game comes to you without a video, "
                             "every day, for as long as you play on."}) {
        text = said;
        TapAndSettle("VipBadge");
        const Node& box = lobby->_vipTooltipBox->GetNode();
        const float preferred = lobby->_vipTooltipText->PreferredHeight();
        EXPECT_EQ(box.SizeDelta(), Vec2(216, SpeechBox::Height(preferred))) << said;
        EXPECT_EQ(lobby->_vipTooltipText->GetNode().Size(), box.SizeDelta() - Vec2(20, 10)) << said;
        heights.push_back(box.SizeDelta().y);
        RunSeconds(0.2);
        Shot(fmt::format(SHOTS_DIR "/vip_tooltip_{}.png", heights.size()));
        lobby->OnClickCloseVipInfo();
        RunSeconds(0.5);
    }
    EXPECT_EQ(heights[0], 114);
    EXPECT_GT(heights[1], 158);
}

// The gift box's count reads "0/20" and on, whatever the language.
TEST(LobbyNotices, TheGiftBoxCountsItsBoxesAgainstTheNeed) {
    StartInOpenLobby();
    DataManager::PlayerInfo.SetTotalMusicPlayed(1); // past the tutorial
    const auto lobby = LobbyScene::Current();
    const int need = BonusBoxUtility::GetCurrentGiftConfig()->requiredBoxes;
    for (const int boxes : {0, 7}) {
        DataManager::BonusBoxInfo.SetBoxesCollected(boxes);
        lobby->CheckBonusBox();
        EXPECT_EQ(lobby->_bonusBoxText->GetText(), fmt::format("{}/{}", boxes, need));
    }
    EXPECT_EQ(need, 20);
}

} // namespace
} // namespace KVRT
