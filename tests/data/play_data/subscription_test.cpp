/*
 * Checks who hears a PlayDataManager broadcast, in what order, and what happens when the list of
 * listeners changes while it is being walked. Screens append their name to the shared string
 * heard, in lower case for a language change and in upper case for a network change, so one string
 * shows both the order and the nesting of calls. The later screens subscribe to one code both with
 * and without its values.
 */
#include <gmock/gmock.h>

#include "data/play_data/play_data_manager.h"
#include "support/log_capture.h"

namespace KVRT {
namespace {

std::string heard;

struct Screen : Object, IPlayDataCallbackBase {
    explicit Screen(char name) : name(name) { AddPlayDataBaseCallback(); }

    PlayDataCallbacks DeclaredCallbacks() const override {
        return {LOBBY::CHANGE_LANGUAGE, LOBBY::CHANGE_NETWORK_STATE};
    }
    bool ValidPlayDataRecvState() const override { return listening; }
    void PlayDataResultCallback(PlayDataCode code, PlayDataResult) override {
        heard += code == LOBBY::CHANGE_LANGUAGE ? name : char(std::toupper(name));
        // The action is taken out before it is called, so it runs once and a nested broadcast
        // cannot start it again. Calling an empty Action has to be harmless, as screens without
        // one come through here too.
        std::exchange(once, {})();
    }

    char name;
    bool listening = true;
    Action<> once;
};

std::string Broadcast() {
    heard.clear();
    PlayDataManager::LobbyProc().ChangeLanguage();
    return heard;
}

TEST(PlayDataSubscription, ReachesEachLivingListenerOnceInOrder) {
    Screen a('a'), b('b');
    auto c = std::make_unique<Screen>('c');
    a.AddPlayDataBaseCallback();
    EXPECT_EQ(Broadcast(), "abc");

    // A screen that is not listening stays on the list and is heard again below without
    // subscribing anew; a destroyed one is gone for good.
    a.listening = false;
    c.reset();
    EXPECT_EQ(Broadcast(), "b");

    a.listening = true;
    b.RemovePlayDataBaseCallback();
    b.RemovePlayDataBaseCallback();
    EXPECT_EQ(Broadcast(), "a");

    heard.clear();
    PlayDataManager::IngameProc().PlayDataResultProcess(INGAME::GAME_CONTINUE_USE_GOODS); // also minor 1
    EXPECT_EQ(heard, "");

    PlayDataManager::Instance().Initialize();
    EXPECT_EQ(Broadcast(), "");
}

TEST(PlayDataSubscription, WalksTheLiveList) {
    Screen a('a'), b('b');
    std::optional<Screen> late;

    a.once = [] { PlayDataManager::LobbyProc().ChangeNetworkState(true); };
    // The nested network broadcast runs to its end, AB, before the outer one goes on to b.
    EXPECT_EQ(Broadcast(), "aABb");
    a.once = [&late] { late.emplace('c'); };
    EXPECT_EQ(Broadcast(), "abc");
    {
        const test::ExpectedError expected("broken screen");
        a.once = [] { throw std::runtime_error("broken screen"); };
        // An exception from one screen is logged and must not keep b and c from hearing the
        // broadcast.
        EXPECT_EQ(Broadcast(), "abc");
    }
    a.once = Bind(a, [](Screen& self) { self.RemovePlayDataBaseCallback(); });
    EXPECT_EQ(Broadcast(), "ac"); // b moved into the place just visited
    b.once = [] { PlayDataManager::Instance().Initialize(); };
    // Emptying the list in the middle of a walk ends the walk, so c is not reached.
    EXPECT_EQ(Broadcast(), "b");
}

struct ValueScreen : Object, IPlayDataCallbackBase {
    PlayDataCallbacks DeclaredCallbacks() const override {
        constexpr LOBBY code = LOBBY::CHANGE_OFFLINE_DATA;
        // The bare code asks for PlayDataResultCallback and stands first here, yet that call comes
        // after both value callbacks. OnAny may leave out the value that is sent.
        return {code, {code, &ValueScreen::OnBool}, {code, &ValueScreen::OnAny}};
    }
    void PlayDataResultCallback(PlayDataCode, PlayDataResult) override { heard += "result"; }
    void OnBool(bool value) { heard += fmt::format("bool:{} ", value); }
    void OnAny() { heard += "any "; }
};

TEST(PlayDataSubscription, ValuesMatchByExactTypeAndComeFirst) {
    ValueScreen screen;
    screen.AddPlayDataBaseCallback();
    screen.AddPlayDataBaseCallback();
    PlayDataManager::LobbyProc().ChangeOffLineData(true);
    EXPECT_EQ(std::exchange(heard, {}), "bool:true any result");

    screen.RemovePlayDataBaseCallback();
    PlayDataManager::LobbyProc().ChangeOffLineData(true);
    EXPECT_EQ(heard, "");
}

// A hearer that no longer agrees with its sender on what is sent.
template <class... Params>
struct MismatchedScreen : Object, IPlayDataCallbackBase {
    MismatchedScreen() { AddPlayDataBaseCallback(); }
    PlayDataCallbacks DeclaredCallbacks() const override {
        return {LOBBY::CHANGE_OFFLINE_DATA, {LOBBY::CHANGE_OFFLINE_DATA, &MismatchedScreen::OnValues}};
    }
    void PlayDataResultCallback(PlayDataCode, PlayDataResult) override { heard += "result"; }
    void OnValues(Params...) { heard += "values "; }
};

template <class Screen>
void ExpectRefusedLoudly() {
    heard.clear();
    Screen screen;
    {
        const test::ExpectedError expected("cannot take the values sent under 0/16");
        PlayDataManager::LobbyProc().ChangeOffLineData(true);
    }
    EXPECT_EQ(heard, "result"); // the broadcast itself still arrives
}

TEST(PlayDataSubscription, ValuesThatAHearerCannotTakeAreAnError) {
    // C++ would convert a bool to int, but the match is by exact type, so this is refused.
    ExpectRefusedLoudly<MismatchedScreen<int>>();        // another type
    ExpectRefusedLoudly<MismatchedScreen<bool, bool>>(); // more parameters than values
}

} // namespace
} // namespace KVRT
