/*
 * Turns each request into a message record and starts a task that waits until a box may be shown,
 * then hands the record to the box. The public calls return at once, and the answer comes back
 * only through the callbacks in the record. Clearing works on the box itself and sends the records
 * it gives back through the same wait again.
 */
#include "ui/popup/message_box_utility.h"

#include "core/app/game_manager.h"
#include "core/message/message_box.h"
#include "core/scene/fade_in_out.h"
#include "core/scene/scene_controll_manager.h"
#include "core/tasks/common_utility.h"
#include "data/state/data_manager.h"

namespace KVRTUtility {
namespace {

using enum MessageBoxType;

bool CanShowBox() {
    // The existence test comes first, and the scene controller is reached only once no transition
    // is running.
    return MessageBox::Instance() && !IsSceneInTransition() && GameManager::SceneCtr->IsGeneralScene();
}

// The message is taken by value so that the task owns it through the wait, long after the caller
// has returned. The box is looked up again after the wait, since the one there at the time of the
// request may be gone or may not have existed yet.
Routine SetMessageBox(MessageInfo message) {
    co_await Wait::Until(CanShowBox);
    MessageBox::Instance()->MessageBoxPop(std::move(message));
}

// `music` stays a bare pointer while the task waits, so its record must outlive the wait; the
// pictures are shared and kept alive by the message.
void Ask(MessageBoxType type, std::string msg, Action<> confirm, Action<> cancel, Action<> exit, BtnStringType captions,
         const MusicInfoCSVData* music = nullptr, std::shared_ptr<Sprite> picture = {},
         std::shared_ptr<Sprite> prize = {}, int prizeAmount = 0) {
    CommonUtility::StartTask(SetMessageBox({
        .Type = type,
        .Msg = std::move(msg),
        .Confirm = std::move(confirm),
        .Cancel = std::move(cancel),
        .Exit = std::move(exit),
        .BtnstringType = captions,
        .Musicinfo = music,
        .Spr = std::move(picture),
        .PrizeIcon = std::move(prize),
        .PrizeAmount = prizeAmount,
    }));
}

} // namespace

void MessageBoxUtility::MessageBoxConfirm(std::string msg, Action<> confirm, Action<> exit,
                                          BtnStringType btnstringType) {
    Ask(Type_Confirm, msg, confirm, {}, exit, btnstringType);
}

void MessageBoxUtility::MessageBoxConfirmCancel(std::string msg, Action<> confirm, Action<> cancel, Action<> exit,
                                                BtnStringType btnstringType) {
    Ask(Type_ConfirmCancel, msg, confirm, cancel, exit, btnstringType);
}

void MessageBoxUtility::MessageBoxAdCancel(std::string msg, Action<> confirm, Action<> cancel, Action<> exit,
                                           BtnStringType btnstringType) {
    Ask(Type_AdCancel, msg, confirm, cancel, exit, btnstringType);
}

void MessageBoxUtility::MessageBoxSecret(std::string msg, Action<> confirm, Action<> cancel, Action<> exit,
                                         BtnStringType btnstringType, const MusicInfoCSVData* musicInfo) {
    Ask(Type_SecetMusic, msg, confirm, cancel, exit, btnstringType, musicInfo);
}

void MessageBoxUtility::MessageBoxWithImg(std::string msg, Action<> confirm, Action<> cancel, Action<> exit,
                                          BtnStringType btnstringType, std::shared_ptr<Sprite> spr) {
    Ask(Type_Img, msg, confirm, cancel, exit, btnstringType, nullptr, spr);
}

void MessageBoxUtility::MessageBoxPrize(std::string msg, std::shared_ptr<Sprite> icon, int amount, Action<> confirm,
                                        Action<> cancel, Action<> exit, BtnStringType btnstringType) {
    // The test runs opposite to what the type's name suggests: a player who needs videos gets the
    // plain type, and one who does not gets the ad type for its button alone.
    const MessageBoxType type = DataManager::PlayerInfo.NeedsVideo() ? Type_ConfirmCancel : Type_AdCancel;
    Ask(type, std::move(msg), std::move(confirm), std::move(cancel), std::move(exit), btnstringType, nullptr, {},
        std::move(icon), amount);
}

void MessageBoxUtility::MessageBoxNotice(std::string msg) {
    // Built here and not through `Ask`, which has no parameter for `OutlivesScene`.
    CommonUtility::StartTask(SetMessageBox({.Type = Type_Confirm, .Msg = std::move(msg), .OutlivesScene = true}));
}

void MessageBoxUtility::MessageBoxClear() {
    const auto box = MessageBox::Instance();
    if (!box) return;
    // They wait for the next scene.
    for (MessageInfo& kept : box->Clear()) CommonUtility::StartTask(SetMessageBox(std::move(kept)));
}

} // namespace KVRTUtility
