/*
 * Runs bound callbacks, at once or after a delay, and keeps them in a list that its own calls may
 * alter. Entries count as equal when their callbacks are, whatever their delay or `oneShot`; `Add`
 * and `Remove` rely on that.
 */
#include "core/view/event_delegate_list.h"

namespace KVRT {

void EventDelegate::Execute() {
    if (delay > 0) {
        _pending = Tween::After(delay, callback);
    } else {
        CallGuarded(callback);
    }
}

void EventDelegateList::Execute() {
    for (int i = 0; i < Count();) {
        // Copied because the call may move or erase the listed entry; the copy then shows whether
        // it is still in place. The listed one is executed, so that `Cancel` can reach its pending
        // tween.
        const EventDelegate entry = list[i];
        list[i].Execute();
        // The call may have shortened the list to this point or less.
        if (i >= Count()) return;
        // Another entry has moved into this place, and has not run yet.
        if (list[i] != entry) continue;
        if (entry.oneShot) {
            // The next entry slides into this index, so `i` must not advance.
            RemoveAt(i);
        } else {
            ++i;
        }
    }
}

void EventDelegateList::Cancel() {
    for (auto& entry : list) entry.Cancel();
}

bool EventDelegateList::IsValid() const {
    return std::any_of(list.begin(), list.end(), std::mem_fn(&EventDelegate::IsValid));
}

EventDelegate& EventDelegateList::Set(EventDelegate entry) {
    list.clear();
    return list.emplace_back(std::move(entry));
}

EventDelegate& EventDelegateList::Add(EventDelegate entry) {
    const auto listed = std::find(list.begin(), list.end(), entry);
    // A duplicate returns the listed entry with its old `oneShot` and delay.
    return listed != list.end() ? *listed : list.emplace_back(std::move(entry));
}

EventDelegate& EventDelegateList::Add(EventDelegate entry, bool oneShot) {
    entry.oneShot = oneShot;
    return Add(std::move(entry));
}

bool EventDelegateList::Remove(const EventDelegate& entry) {
    const auto listed = std::find(list.begin(), list.end(), entry);
    if (listed == list.end()) return false;
    list.erase(listed);
    return true;
}

void EventDelegateList::RemoveAt(int index) {
    if (index < 0 || index >= Count()) throw std::out_of_range("No such event entry");
    list.erase(list.begin() + index);
}

} // namespace KVRT
