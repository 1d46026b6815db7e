#pragma once

#include <memory>
#include <string>

#include "core/message/message_box_type.h"
#include "engine/base/callback.h"

namespace engine {
class Sprite;
}

namespace KVRT {
struct MusicInfoCSVData;
}

namespace KVRTUtility {

// Asks the player something. `msg` is localised already; `exit` runs on the close button and the back key.
// A box asked for during a fade or a scene load shows once the new scene is up.
class MessageBoxUtility {
public:
    static void MessageBoxConfirm(std::string msg, Action<> confirm = {}, Action<> exit = {},
                                  BtnStringType btnstringType = BtnStringType::Confirm_Cancel);
    static void MessageBoxConfirmCancel(std::string msg, Action<> confirm = {}, Action<> cancel = {},
                                        Action<> exit = {},
                                        BtnStringType btnstringType = BtnStringType::Confirm_Cancel);
    // The main button of these two plays a video, so offline it runs `exit` instead of `confirm`.
    static void MessageBoxAdCancel(std::string msg, Action<> confirm = {}, Action<> cancel = {}, Action<> exit = {},
                                   BtnStringType btnstringType = BtnStringType::Confirm_Cancel);
    static void MessageBoxSecret(std::string msg, Action<> confirm, Action<> cancel, Action<> exit,
                                 BtnStringType btnstringType, const MusicInfoCSVData* musicInfo);
    static void MessageBoxWithImg(std::string msg, Action<> confirm, Action<> cancel, Action<> exit,
                                  BtnStringType btnstringType, std::shared_ptr<Sprite> spr);
    // A question about a prize, which it shows over its words: its picture and `amount`. Its answer plays no video:
    // a VIP sees the crowned video button that every VIP's free double wears, anyone else a plain one.
    static void MessageBoxPrize(std::string msg, std::shared_ptr<Sprite> icon, int amount, Action<> confirm,
                                Action<> cancel, Action<> exit, BtnStringType btnstringType);

    // A message with nothing to decide, which a change of scene does not drop: it shows in the next scene.
    static void MessageBoxNotice(std::string msg);

    // Hides the open box and drops the queued ones, with no callbacks, but for the notices.
    static void MessageBoxClear();
};

} // namespace KVRTUtility
