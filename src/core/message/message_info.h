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

// One message for the message box.
struct MessageInfo {
    MessageBoxType Type = MessageBoxType::Type_None;
    std::string Msg;
    Action<> Confirm, Cancel, Exit;
    Callback<bool()> WaitEnd; // this and `WaitTime` are only carried along
    int WaitTime = 0;
    BtnStringType BtnstringType = BtnStringType::Confirm_Cancel;
    const MusicInfoCSVData* Musicinfo = nullptr; // for `Type_SecetMusic`
    std::shared_ptr<Sprite> Spr;                 // for `Type_Img`
    // What the question is about, shown over its words with its amount, such as a prize found; whatever the type.
    std::shared_ptr<Sprite> PrizeIcon;
    int PrizeAmount = 0;
    // News of the game rather than a question of the screen, such as the save working again: a change of scene
    // does not drop it, and it shows in the next one.
    bool OutlivesScene = false;
};

} // namespace KVRT
