/*
 * Checks what the lobby's two boost buttons show and do for a given state of the player. Each test
 * writes video counts and boost times into the shared DataManager::PlayerInfo, asks the current
 * LobbyScene to refresh the button, and reads back its label or whether it is shown. The lobby
 * must be open first, which SetUp sees to, and a changed state needs that refresh call before the
 * button is looked at.
 */
#include "lobby/buttons/boost_button.h"

#include "data/state/data_manager.h"
#include "engine/canvas/text.h"
#include "lobby/lobby_support.h"

namespace KVRT {
namespace {

using namespace test;

struct BoostLobby : testing::Test {
    void SetUp() override {
        StartInOpenLobby();
        auto& player = DataManager::PlayerInfo;
        player.TutorialInfo.SetTutorialInfo(10, true);
        // The day's videos were counted already, so no refill steps in.
        player.SetADTicketBoostTime(DateTime::Now());
        player.SetADAngelWingTime(DateTime::Now());
        // No wing is left waiting, so a test that wants one has to earn it.
        player.SetAngelWingTime(0);
    }
    static std::string Label(const Ref<LobbyBoostButton>& button) { return button->_time->GetText(); }
};

TEST_F(BoostLobby, EachShowsWhereItStands) {
    struct Case {
        const char* what;
        int adsLeft, waitingMinutes, runningMinutes;
        bool shown;
        std::string label;
    };
    const Case cases[] = {
        {"offered", 2, 0, 0, true, "Free"},
        {"waiting to start", 0, 10, 0, true, "Use now"},
        {"running", 0, 0, 90, true, "01:30:00"},
        {"gone for the day", 0, 0, 0, false, ""},
    };
    const auto lobby = LobbyScene::Current();
    for (const Case& c : cases) {
        auto& player = DataManager::PlayerInfo;
        player.SetADTicketBoostCount(c.adsLeft);
        player.SetTicketBoostTime(c.waitingMinutes);
        // With 0 minutes the boost ends at this very moment and counts as over, so only the 90
        // minute case is running and reads "01:30:00".
        player.SetTicketBoostEndTime(DateTime::Now().AddMinutes(c.runningMinutes));
        lobby->SetTicketBoostIcon();
        RunFrames();
        const auto button = lobby->_ticketBoostButton;
        EXPECT_EQ(button->GetNode().IsActiveSelf(), c.shown) << c.what;
        // A hidden button's label does not matter and may hold an old text.
        if (c.shown) EXPECT_EQ(Label(button), c.label) << c.what;
    }
}

// The two buttons count down on their own: one that has run out of videos leaves the other's countdown alone.
TEST_F(BoostLobby, AWingWithNoVideosLeftStopsOnlyItsOwnCountdown) {
    auto& player = DataManager::PlayerInfo;
    player.SetADAngelWingCount(0);
    player.AddTicketBoostTime(5);
    const auto lobby = LobbyScene::Current();
    lobby->SetTicketBoostIcon();
    // Refreshed second on purpose: if the buttons shared a countdown, hiding the wing would stop
    // the ticket's, and its label would still be the same two seconds later.
    lobby->SetAngelWingIcon();
    EXPECT_FALSE(lobby->_angelWingButton->GetNode().IsActiveSelf());
    const std::string before = Label(lobby->_ticketBoostButton);
    RunSeconds(2);
    EXPECT_NE(Label(lobby->_ticketBoostButton), before);
}

TEST_F(BoostLobby, AVipTakesTheVideosBoostWithoutWatchingButSpendsOneOfTheDay) {
    auto& player = DataManager::PlayerInfo;
    player.SetOldVip(true);
    player.SetADAngelWingCount(3);
    LobbyScene::Current()->SetAngelWingIcon();
    TapAndSettle("AngelWing");
    // The box offers no video to a VIP, only a confirmation, yet confirming still takes the count
    // from 3 to 2.
    EXPECT_FALSE(FindShown("MessageBox/Video"));
    TapAndSettle("MessageBox/Confirm");
    EXPECT_EQ(player.ADAngelWingCount, 2);
    EXPECT_TRUE(player.IsVaildAngelWing());
    EXPECT_EQ(Label(LobbyScene::Current()->_angelWingButton).size(), 5u); // "09:58"
}

// A boost that runs out while the lobby watches shows its offer again, however the last second falls.
TEST_F(BoostLobby, ARunningBoostEndsIntoTheOffer) {
    auto& player = DataManager::PlayerInfo;
    // One video is left, so there is an offer to return to; with none the button would vanish
    // instead.
    player.SetADTicketBoostCount(1);
    // Half a second off the whole, so that the end falls between two ticks of a countdown in
    // seconds; the four seconds run below go well past it.
    player.SetTicketBoostEndTime(DateTime::Now().AddSeconds(2.5));
    LobbyScene::Current()->SetTicketBoostIcon();
    RunSeconds(4);
    EXPECT_EQ(Label(LobbyScene::Current()->_ticketBoostButton), "Free");
}

} // namespace
} // namespace KVRT
