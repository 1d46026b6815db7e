#include "core/message/loading_block_ui.h"

#include "core/scene/fade_in_out.h"
#include "core/scene/scene_loader.h"

namespace KVRT {
namespace {

// What a wait leads to may begin a frame after the wait ends: a payment on a timer of its own, then the fade out of the
// scene that it pays for.
constexpr int kSettleFrames = 2;

bool IsSceneLeaving() {
    const auto fade = FadeInOut::Instance();
    const auto loader = SceneLoader::Instance();
    return (fade && fade->IsFadingOut()) || (loader && loader->IsSceneLoad());
}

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
        // A wait that failed leads nowhere: nothing is left to wait for.
        DecrementReferenceCount();
        co_return;
    }
    if (--refCount > 0) co_return;
    refCount = 0;
    StartTask(Settle());
}

void LoadingBlockUI::DecrementReferenceCount() {
    if (--refCount <= 0) Unlock();
}

// A wait that ends as its scene leaves keeps the sign over the fade and the load, until the next scene has come in:
// else the old screen would go dark with nothing to say that the game is on its way.
Routine LoadingBlockUI::Settle() {
    for (int frame = 0; frame < kSettleFrames; ++frame) co_await Wait::Frame();
    if (IsSceneLeaving()) {
        const Ref<FadeInOut> leaving = FadeInOut::Instance();
        co_await Wait::Until(
            [leaving] { return (!leaving || FadeInOut::Instance() != leaving) && !IsSceneInTransition(); });
    }
    if (refCount <= 0) Unlock();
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
