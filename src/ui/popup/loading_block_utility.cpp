/*
 * Forwards lock, unlock and state calls to the one input blocker, and does nothing while none
 * exists, so callers need no test of their own.
 */
#include "ui/popup/loading_block_utility.h"

#include "core/message/loading_block_ui.h"
#include "engine/base/time.h"

namespace KVRTUtility {

void LoadingBlockUtility::Loading(NodeArg callObj, Conditions conditions) {
    Loading(callObj, loadingTimeout, std::move(conditions));
}

void LoadingBlockUtility::Loading(NodeArg callObj, float timeout, Conditions conditions) {
    if (const auto blocker = LoadingBlockUI::Instance()) blocker->Lock(callObj, timeout, std::move(conditions));
}

void LoadingBlockUtility::Loading(NodeArg callObj, Routine conditions) {
    if (const auto blocker = LoadingBlockUI::Instance()) blocker->Lock(callObj, loadingTimeout, std::move(conditions));
}

void LoadingBlockUtility::LoadingFor(NodeArg callObj, float seconds) {
    // The deadline is fixed here and compared whenever the condition is asked: begun at 100 for 2
    // seconds, it holds from 102 on. The wait still runs under the default time-out of 60.
    const double due = Time::Now() + seconds;
    Loading(callObj, {[due] { return Time::Now() >= due; }});
}

void LoadingBlockUtility::CloseLoading() {
    if (const auto blocker = LoadingBlockUI::Instance()) blocker->Unlock();
}

bool LoadingBlockUtility::IsLoading() {
    const auto blocker = LoadingBlockUI::Instance();
    return blocker && blocker->IsLock();
}

} // namespace KVRTUtility
