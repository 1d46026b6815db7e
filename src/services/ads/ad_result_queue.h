#pragma once

#include <deque>
#include <optional>

#include "services/ads/ad_manager.h"

namespace KVRT {

// A screen's ad results, which arrive outside its frame and are applied one a frame. Keep one as a member:
//
//     ads.ShowAd(format, type, {}, _adResults.Receiver(Bind(this, &Popup::ClearGuard)));
//     void OnFrame() override { if (auto result = _adResults.Take()) Apply(*result); }
class AdResultQueue : public Object {
public:
    // The `onClosed` of an ad: queues the result, then calls `onQueued`. It does nothing once the queue is gone.
    ADManager::AdCloseCallback Receiver(Action<> onQueued = {}) {
        return Bind(this, [onQueued](AdResultQueue& self, bool success, ADManager::RewardAdType type) {
            self.Push(success, type);
            onQueued();
        });
    }

    void Push(bool success, ADManager::RewardAdType type) { _results.push_back({success, type}); }
    std::optional<ADManager::AdResutInfo> Take() {
        if (_results.empty()) return std::nullopt;
        const auto oldest = _results.front();
        _results.pop_front();
        return oldest;
    }
    void Clear() { _results.clear(); }

private:
    std::deque<ADManager::AdResutInfo> _results;
};

} // namespace KVRT
