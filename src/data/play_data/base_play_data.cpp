/*
 * Keeps two subscription tables, one for plain results and one for calls with parameters, each
 * mapping a code to a list of subscribers. Both kinds of broadcast go through `Deliver`, which
 * counts the deliveries in progress; `Add` reads that count to decide whether it may tidy a list.
 * Subscribers run inside the broadcasting call, before it returns.
 */
#include "data/play_data/base_play_data.h"

#include "data/save/off_line_data_manager.h"

namespace KVRT {
namespace {

using Subscriber = Ref<IPlayDataCallbackBase>;

const Subscriber& TargetOf(const Subscriber& entry) {
    return entry;
}

const Subscriber& TargetOf(const PlayDataParameterCallbackInfo& entry) {
    return entry.target;
}

} // namespace

template <class Entry>
void BasePlayData::Add(std::vector<Entry>& list, Entry entry) {
    // Sweeping out the dead during a delivery would move the living past it.
    if (_deliveries == 0) std::erase_if(list, [](const Entry& old) { return !TargetOf(old); });
    // Subscribing twice has no further effect: an equal entry is not added again, so one broadcast
    // makes one call.
    if (std::find(list.begin(), list.end(), entry) == list.end()) list.push_back(std::move(entry));
}

template <class Entry, class Call>
void BasePlayData::Deliver(const std::vector<Entry>& list, Call call) {
    // A count and not a flag, because a subscriber may start another delivery from within this
    // one.
    ++_deliveries;
    // Goes by index and reads the size anew each round: a subscriber may append to this list,
    // which can move its storage, and the newcomer is still reached in the same delivery.
    for (std::size_t position = 0; position < list.size(); ++position) {
        // A copy, because the element itself may move or vanish while the subscriber runs.
        const Entry entry = list[position];
        const Subscriber& target = TargetOf(entry);
        try {
            if (target && target->ValidPlayDataRecvState()) call(entry);
        } catch (const std::exception& error) {
            LogFailure(target.GetHandle().Get(), error);
        }
    }
    --_deliveries;
}

void BasePlayData::AddResultCallback(PlayDataCode code, IPlayDataCallbackBase& subscriber) {
    Add(_results[code], Subscriber(subscriber));
}

void BasePlayData::RemoveResultCallback(PlayDataCode code, IPlayDataCallbackBase& subscriber) {
    std::erase_if(_results[code], [&](const Subscriber& entry) { return entry.Get() == &subscriber; });
}

void BasePlayData::RemoveAllResultCallback() {
    for (auto& [code, list] : _results) list.clear();
}

void BasePlayData::AddParameterCallback(const PlayDataCallbackAttribute& method, IPlayDataCallbackBase& subscriber) {
    Add(_parameters[method.Code()], {subscriber, method});
}

void BasePlayData::RemoveParameterCallback(const PlayDataCallbackAttribute& method, IPlayDataCallbackBase& subscriber) {
    std::erase_if(_parameters[method.Code()], [&](const PlayDataParameterCallbackInfo& entry) {
        return entry.target.Get() == &subscriber && entry.method == method;
    });
}

void BasePlayData::RemoveAllParameterCallback() {
    for (auto& [code, list] : _parameters) list.clear();
}

PlayDataResult BasePlayData::PlayDataResultProcess(PlayDataCode code, PlayDataResult result) {
    // `std::map` keeps this list in place even when a subscriber adds a new code during the
    // delivery.
    Deliver(_results[code], [&](const Subscriber& entry) { entry->PlayDataResultCallback(code, result); });
    return result;
}

void BasePlayData::SendParameterCallback(PlayDataCode code, const std::vector<std::any>& values) {
    Deliver(_parameters[code],
            [&](const PlayDataParameterCallbackInfo& entry) { entry.method.Deliver(*entry.target, values); });
}

PlayDataResult BasePlayData::SaveAndBroadcast(PlayDataCode code) {
    // Saves first, so subscribers are told about a state that has already been handed over for
    // saving.
    OffLineDataManager::Instance().SaveGameData();
    return PlayDataResultProcess(code);
}

} // namespace KVRT
