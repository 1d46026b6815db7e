#pragma once

#include <vector>

#include "core/namespaces.h"
#include "engine/tween/tween.h"

namespace KVRT {

// One call that a layout has bound to an event.
class EventDelegate {
public:
    explicit EventDelegate(Action<> callback = {}, bool oneShot = false)
        : callback(std::move(callback)), oneShot(oneShot) {}

    void Execute();
    // Drops a delayed call that is still to come.
    void Cancel() { _pending.Kill(); }
    bool IsValid() const { return bool(callback); }
    bool operator==(const EventDelegate& other) const { return callback == other.callback; }

    Action<> callback;
    bool oneShot;
    float delay = 0; // seconds

private:
    Tween _pending;
};

// Calls in order. An entry may change the list while it runs; one that throws is logged and the rest still run.
// A returned entry is good until the list next changes.
class EventDelegateList {
public:
    void Execute();
    void Cancel();
    bool IsValid() const;

    EventDelegate& Set(Action<> callback) { return Set(EventDelegate(std::move(callback))); }
    EventDelegate& Set(EventDelegate entry);
    // An entry that is listed already stays as it is.
    EventDelegate& Add(Action<> callback, bool oneShot = false) {
        return Add(EventDelegate(std::move(callback), oneShot));
    }
    EventDelegate& Add(EventDelegate entry);
    EventDelegate& Add(EventDelegate entry, bool oneShot);
    void DirectAdd(EventDelegate entry) { list.push_back(std::move(entry)); }
    bool Remove(Action<> callback) { return Remove(EventDelegate(std::move(callback))); }
    bool Remove(const EventDelegate& entry);
    void RemoveAt(int index);

    int Count() const { return int(list.size()); }
    EventDelegate& operator[](int index) { return list.at(index); }

    EventDelegateList& operator+=(auto entry) {
        Add(std::move(entry));
        return *this;
    }
    EventDelegateList& operator-=(const auto& entry) {
        Remove(entry);
        return *this;
    }

private:
    std::vector<EventDelegate> list;
};

} // namespace KVRT
