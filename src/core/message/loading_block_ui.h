#pragma once

#include <vector>

#include "core/app/singletons.h"

namespace KVRT {

// Blocks all input while any caller waits for something. Callers go through `LoadingBlockUtility`.
class LoadingBlockUI : public DontDestroyOnLoadObject<LoadingBlockUI> {
public:
    using Conditions = std::vector<Callback<bool()>>;

    // Until all conditions hold, or the routine ends. Without `callObj` nothing happens. A time-out above 0 starts
    // unless one is running, and ends every lock.
    void Lock(NodeArg callObj, Conditions conditions) { Lock(callObj, 0, std::move(conditions)); }
    void Lock(NodeArg callObj, float timeOut, Conditions conditions);
    void Lock(NodeArg callObj, Routine routine) { Lock(callObj, 0, std::move(routine)); }
    void Lock(NodeArg callObj, float timeOut, Routine routine);
    // Ends every lock.
    void Unlock();
    bool IsLock() const { return _isLock; }

    void IncrementReferenceCount() { ++refCount; }
    void DecrementReferenceCount();

    void OnStart() override { ShowBlocker(); }

    Event<> OnLock, OnUnlock;
    Ref<Node> objLock;

private:
    struct ConditionData {
        // Throws once the caller is gone.
        bool IsMet() const;

        Ref<Node> callObject;
        Conditions conditionFuncs;
        Task conditionTask;
    };

    void SetTimeOut(float timeOut);
    void Engage(float timeOut);
    Routine ConditionCheck(ConditionData data);
    Routine Settle();
    void ShowBlocker();

    bool _isLock = false;
    int refCount = 0;
    Task _timeOut;

    WIRED(objLock)
};

} // namespace KVRT
