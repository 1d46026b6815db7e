#pragma once

#include <map>
#include <vector>

#include "data/play_data/play_data_callback.h"

namespace KVRTUtility {

struct PlayDataParameterCallbackInfo {
    Ref<IPlayDataCallbackBase> target;
    PlayDataCallbackAttribute method;

    bool operator==(const PlayDataParameterCallbackInfo&) const = default;
};

} // namespace KVRTUtility

namespace KVRT {

// The subscriptions of one handler. Delivery is synchronous, in subscription order and over the live list, so a
// subscriber may call further operations, subscribe and unsubscribe. One that throws is logged and stops nobody.
class BasePlayData {
public:
    explicit BasePlayData(MAJOR major) : _major(major) {}

    MAJOR Major() const { return _major; }

    void AddResultCallback(PlayDataCode code, IPlayDataCallbackBase& subscriber);
    void RemoveResultCallback(PlayDataCode code, IPlayDataCallbackBase& subscriber);
    void RemoveAllResultCallback();
    void AddParameterCallback(const PlayDataCallbackAttribute& method, IPlayDataCallbackBase& subscriber);
    void RemoveParameterCallback(const PlayDataCallbackAttribute& method, IPlayDataCallbackBase& subscriber);
    void RemoveAllParameterCallback();

    // Broadcasts `result` and returns it.
    PlayDataResult PlayDataResultProcess(PlayDataCode code, PlayDataResult result = PlayDataResult::Success);
    void SendParameterCallback(PlayDataCode code, const std::vector<std::any>& values);

protected:
    PlayDataResult SaveAndBroadcast(PlayDataCode code);

private:
    template <class Entry>
    void Add(std::vector<Entry>& list, Entry entry);
    template <class Entry, class Call>
    void Deliver(const std::vector<Entry>& list, Call call);

    MAJOR _major;
    // Lists are emptied but never erased: a delivery may be walking them.
    std::map<PlayDataCode, std::vector<Ref<IPlayDataCallbackBase>>> _results;
    std::map<PlayDataCode, std::vector<PlayDataParameterCallbackInfo>> _parameters;
    int _deliveries = 0;
};

} // namespace KVRT
