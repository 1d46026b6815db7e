#pragma once

#include "core/namespaces.h"

namespace KVRTUtility {

// Which buttons and panels a message box shows.
enum class MessageBoxType { Type_None, Type_Confirm, Type_ConfirmCancel, Type_AdCancel, Type_SecetMusic, Type_Img };

// What its main and cancel buttons say.
enum class BtnStringType { Confirm_Cancel, Yes_No, Ad_Cacel, Use_NextUse, Double_GetReward };

} // namespace KVRTUtility
