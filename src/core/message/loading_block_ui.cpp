#include "core/message/loading_block_ui.h"

namespace KVRT {
namespace {

Routine UnlockAfter(Ref<LoadingBlockUI> blocker, float seconds) {
    co_await Wait::Seconds(seconds);
    blocker->Unlock();
}

} // namespace

bool LoadingBlockUI::ConditionData::IsMet() const {
    if (!callObject) throw std::runtime_error("The caller object is missing");
    const auto holds = [](const auto& condition) { return condition(); };
    return conditionTask.IsDone() && std::all_of(conditionFuncs.begin(), conditionFuncs.end(), holds);
}

void LoadingBlockUI::Lock(NodeArg callObj, float timeOut, Conditions conditions) {
    if (!callObj.node) return;
    Engage(timeOut);
    StartTask(ConditionCheck({.callObject = callObj.node, .conditionFuncs = std::move(conditions)}));
}

void LoadingBlockUI::Lock(NodeArg callObj, float timeOut, Routine routine) {
    if (!callObj.node) return;
    Engage(timeOut);
    StartTask(ConditionCheck({.callObject = callObj.node, .conditionTask = StartTask(std::move(routine))}));
}

void LoadingBlockUI::SetTimeOut(float timeOut) {
    if (timeOut > 0 && !_timeOut) _timeOut = StartTask(UnlockAfter(this, timeOut));
}

void LoadingBlockUI::Engage(float timeOut) {
    SetTimeOut(timeOut);
    IncrementReferenceCount();
    if (std::exchange(_isLock, true)) return;
    OnLock();
    ShowBlocker();
}

Routine LoadingBlockUI::ConditionCheck(ConditionData data) {
    try {
        while (!data.IsMet()) co_await Wait::Frame();
    } catch (const std::exception& error) {
        data.conditionTask.Stop();
        Log::Error("[UILock.ConditionCheck Error] Condition Check Exception Message : {} / StackTrace : {}",
                   error.what(), Describe());
    }
    DecrementReferenceCount();
}

void LoadingBlockUI::DecrementReferenceCount() {
    if (--refCount <= 0) Unlock();
}

void LoadingBlockUI::Unlock() {
    StopAllTasks();
    _timeOut = {};
    refCount = 0;
    const bool wasLocked = std::exchange(_isLock, false);
    ShowBlocker();
    // Last, because a listener may lock again.
    if (wasLocked) OnUnlock();
}

void LoadingBlockUI::ShowBlocker() {
    if (objLock) objLock->SetActive(_isLock);
}

} // namespace KVRT
