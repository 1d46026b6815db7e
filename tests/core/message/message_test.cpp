/*
 * Drives message boxes, toasts, the loading block and the popup tweens as a player would, by taps,
 * the back key and passing time. Boxes and toasts wait in a queue and show one at a time, while
 * loading requests overlap under a single block. Callbacks append words to one string, so a single
 * comparison proves which of them ran, how often and in what order.
 */
#include "core/message/instance_message.h"
#include "core/message/loading_block_ui.h"
#include "core/message/message_box.h"
#include "core/plain_scenes.h"
#include "data/queries/language_utility.h"
#include "engine/canvas/text.h"
#include "engine/platform/device.h"
#include "support/log_capture.h"
#include "ui/popup/instance_message_utility.h"
#include "ui/popup/loading_block_utility.h"
#include "ui/popup/message_box_utility.h"
#include "ui/popup/tween_animation_utility.h"

namespace KVRT {
namespace {

using namespace test;

struct Messages : PlainScenes {
    Action<> Note(std::string what) {
        return [this, what] { calls += what; };
    }
    // Lets half a second pass before looking, so that a box can finish opening or closing. Calling
    // it therefore moves time on, even where the result is ignored. An empty result means that no
    // message is on screen.
    static std::string Shown() {
        RunSeconds(0.5);
        return FindShown("MessageBox/Message") ? MessageBox::Instance()->_messageText->GetText() : "";
    }

    std::string calls;
};

TEST_F(Messages, BoxesShowInOrderAndEachIsModal) {
    // All four are queued at once, one for each way to leave a box: confirm, cancel, the close
    // button and the back key. The last two both run the exit callback.
    for (const auto* text : {"one", "two", "three", "four"}) {
        MessageBoxUtility::MessageBoxConfirmCancel(text, Note("confirm "), Note("cancel "), Note("exit "));
    }
    EXPECT_EQ(Shown(), "one");
    Tap(FindShown("MessageBox/Confirm"));
    EXPECT_EQ(Shown(), "two");
    EXPECT_TRUE(FindShown("MessageBox/Backdrop"));
    Tap(FindShown("MessageBox/Cancel"));
    EXPECT_EQ(Shown(), "three");
    Tap(FindShown("MessageBox/Close"));
    EXPECT_EQ(Shown(), "four");
    PressBack();
    EXPECT_EQ(Shown(), "");
    EXPECT_FALSE(FindShown("MessageBox/Backdrop"));
    EXPECT_EQ(calls, "confirm cancel exit exit ");
}

TEST_F(Messages, AVideoOfflineExitsAndSaysSo) {
    Network::As().reachability = NetworkReachability::NotReachable;
    MessageBoxUtility::MessageBoxAdCancel("watch", Note("confirm"), {}, Note("exit"), BtnStringType::Ad_Cacel);
    Shown();
    // With no network the tap runs the exit callback instead of confirm, and a new box without a
    // cancel button gives the reason.
    Tap(FindShown("MessageBox/Video"));
    EXPECT_EQ(Shown(), LanguageUtility::GetDescription("OFFLINE_MSG_02"));
    EXPECT_FALSE(FindShown("MessageBox/Cancel"));
    EXPECT_EQ(calls, "exit");
}

TEST_F(Messages, ClearLeavesNothingForTheBackKey) {
    MessageBoxUtility::MessageBoxConfirm("gone", Note("confirm"), Note("exit"));
    MessageBoxUtility::MessageBoxClear();
    EXPECT_EQ(Shown(), "");
    // Had the cleared box kept its hold on the back key, this would run its exit callback instead
    // of asking whether to quit.
    PressBack();
    EXPECT_EQ(Shown(), LanguageUtility::GetDescription("GAME_QUIT"));
    EXPECT_EQ(calls, "");
}

TEST_F(Messages, ACallbackMayCloseAllPopupsOrReplaceTheBox) {
    // Closing all popups from inside the box's own callback must neither run its exit callback nor
    // lose the second message, which is still queued.
    MessageBoxUtility::MessageBoxConfirm(
        "first", [] { SceneBase::Current()->AllClosePopUp(); }, Note("exit"));
    // The new message is queued while the second box is still handling its tap, so the end of that
    // box must not sweep it away.
    MessageBoxUtility::MessageBoxConfirm("second", [] {
        MessageBoxUtility::MessageBoxClear();
        MessageBoxUtility::MessageBoxConfirm("third");
    });
    for (const auto* text : {"first", "second"}) {
        ASSERT_EQ(Shown(), text);
        Tap(FindShown("MessageBox/Confirm"));
    }
    EXPECT_EQ(Shown(), "third");
    EXPECT_EQ(calls, "");
}

// The box outlives scenes, and a scene's end kills every tween: cut short, an open still fills in and a close still
// lets go of the screen and shows the next message.
TEST_F(Messages, AMoveCutShortStillEnds) {
    MessageBoxUtility::MessageBoxConfirm("one", Note("one "));
    MessageBoxUtility::MessageBoxConfirm("two", Note("two "));
    // Two frames let the move begin but not finish, so the kill catches it midway.
    RunFrames(2);
    Tween::KillAll();
    ASSERT_EQ(Shown(), "one");
    EXPECT_FLOAT_EQ(MessageBox::Instance()->_messageGroup->Scale().x, 1);
    Tap(FindShown("MessageBox/Confirm"));
    RunFrames(2);
    Tween::KillAll();
    ASSERT_EQ(Shown(), "two");
    Tap(FindShown("MessageBox/Confirm"));
    RunFrames(2);
    Tween::KillAll();
    EXPECT_EQ(Shown(), "");
    EXPECT_FALSE(FindShown("MessageBox/Backdrop"));
    EXPECT_EQ(calls, "one two ");
}

TEST_F(Messages, ToastsTakeTwoSecondsEachAndAreDroppedDuringAFade) {
    const auto text = InstanceMessage::Instance()->_messageText;
    // The text holds a backslash and an n as two characters, which the toast turns into a line
    // break.
    InstanceMessageUtility::SetInstanceMessage("two\\nlines");
    InstanceMessageUtility::SetInstanceMessage("next");
    // The fade turns away only messages that arrive during it; the two already accepted still take
    // their turns.
    FadeInOut::Instance()->FadeIn();
    InstanceMessageUtility::SetInstanceMessage("dropped");
    RunSeconds(1.9);
    EXPECT_EQ(text->GetText(), "two\nlines");
    RunSeconds(0.3);
    EXPECT_EQ(text->GetText(), "next");
    // At 4.2 seconds both toasts have had their two seconds; a third one in the queue would still
    // be showing.
    RunSeconds(2);
    EXPECT_FALSE(text->GetNode().IsActive());
}

Routine WaitFor(float seconds) {
    co_await Wait::Seconds(seconds);
}

TEST_F(Messages, TheBlockLastsUntilItsLastRequestEnds) {
    LoadingBlockUI::Instance()->OnLock.Add(Note("lock "));
    LoadingBlockUI::Instance()->OnUnlock.Add(Note("unlock "));
    Node& caller = Node::Create("caller");
    LoadingBlockUtility::Loading(caller, WaitFor(2));
    // This condition holds from the start, so its request ends first and must not lift the block
    // that the two-second wait still needs.
    LoadingBlockUtility::Loading(caller, {[] { return true; }});
    RunSeconds(1.9);
    EXPECT_TRUE(FindShown("LoadingBlock"));
    RunSeconds(0.2);
    EXPECT_FALSE(FindShown("LoadingBlock"));
    EXPECT_EQ(calls, "lock unlock ");
}

TEST_F(Messages, TheFirstTimeOutOrADeadCallerLiftsTheBlock) {
    const LoadingBlockUtility::Conditions never{[] { return false; }};
    Node& caller = Node::Create("caller");
    LoadingBlockUtility::Loading(caller, 10, never);
    LoadingBlockUtility::Loading(caller, 5, never);
    // The second request's 5 seconds have passed by now, yet the block stays until the first one's
    // 10 are up.
    RunSeconds(9);
    EXPECT_TRUE(LoadingBlockUtility::IsLoading());
    RunSeconds(2);
    EXPECT_FALSE(LoadingBlockUtility::IsLoading());

    const ExpectedError missing("[UILock.ConditionCheck Error]");
    // Without a time limit and with a condition that is never met, only the caller's destruction
    // can end this request.
    LoadingBlockUtility::Loading(caller, never);
    caller.DestroyNow();
    RunFrames();
    EXPECT_FALSE(LoadingBlockUtility::IsLoading());
}

TEST(PopupTween, ADelayedCloseKeepsTheGroupUntilTheFadeBegins) {
    Node& group = Node::Create("group");
    Image& backdrop = Node::Create("backdrop").Add<Image>();
    TweenAnimationUtility::OpenPopUpTween(group, backdrop);
    RunSeconds(0.2);
    EXPECT_FLOAT_EQ(backdrop.Alpha(), 0.6f);

    bool done = false;
    // The close waits 0.5 seconds and then fades for 0.15, ending at 0.65. The checks at 0.45,
    // 0.55 and 0.75 fall before, during and after the fade: the group goes when it begins, and the
    // callback runs when it ends.
    TweenAnimationUtility::ClosePopUpTween(
        group, backdrop, 0, [&] { done = true; }, 0.15f, Ease::Linear, false, true, 0.5f);
    RunSeconds(0.45);
    EXPECT_TRUE(group.IsActive());
    RunSeconds(0.1);
    EXPECT_FALSE(group.IsActive() || done);
    RunSeconds(0.2);
    EXPECT_TRUE(done);
    EXPECT_FALSE(backdrop.IsActiveSelf());
}

} // namespace
} // namespace KVRT
