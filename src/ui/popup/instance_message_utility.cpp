/*
 * Hands toast calls on to the current toast object, if there is one; clearing also works during a
 * scene transition, when new messages are refused.
 */
#include "ui/popup/instance_message_utility.h"

#include "core/message/instance_message.h"
#include "core/scene/fade_in_out.h"

namespace KVRTUtility {

void InstanceMessageUtility::SetInstanceMessage(std::string msg) {
    const auto toast = InstanceMessage::Instance();
    if (toast && !IsSceneInTransition()) toast->SetInstanceMessage(std::move(msg));
}

void InstanceMessageUtility::InstanceMessageClear() {
    if (const auto toast = InstanceMessage::Instance()) toast->Clear();
}

} // namespace KVRTUtility
