#pragma once

#include <vector>

#include "core/app/common_behaviour.h"
#include "core/scene/pop_up.h"
#include "engine/tween/tween.h"
#include "services/ads/ad_result_queue.h"

namespace engine {
class SkeletonGraphic;
}

namespace KVRT {

// The flying saucer that crosses the lobby now and then. Caught, it pays rubies: a VIP player's at once, anyone
// else's after a video. Left alone, it flies off at the end of its path with nothing.
class LobbyAdRewardPopup : public CommonBehaviour, public IPopUp {
public:
    WIRED(_mainUIGroup, _ufoSpine, _target)
    static constexpr auto kAddress = "AssetBundle/Dynamic/Prefabs/Lobby/LobbyAdRewardPopup.prefab";

    // `onCloseCallback` runs once as it leaves, caught or not.
    void Open(Action<> onCloseCallback = {});
    void OnClickUFO();
    // Leaves without a reward.
    void ClosePopUp(bool isUnconditional) override { Close(); }
    bool IsFlying() const { return _isFlying; }

    void OnFrame() override;
    void OnDestroy() override { _adResultQueue.Clear(); }

    Ref<Node> _mainUIGroup;
    Ref<SkeletonGraphic> _ufoSpine;
    Ref<Node> _target;                 // what flies along the path
    std::vector<Ref<Node>> wayPosints; // in the order flown
    float _duration = 12;

private:
    void MoveAlong(float progress);
    void WayPointChange(int index);
    void OnAdClosed(bool success, ADManager::RewardAdType type);
    void OnAdError();
    Routine StartGoodsGet();
    // Without paying: a caught saucer is paid before its rubies fly.
    void Close();
    void Leave();

    std::vector<Vec2> _wayPointsVector;
    Tween _ufoTween, _scaleTween; // along the path; the flyer's coming into sight and going
    int _rewardValue = 5;
    int _lastWayPoint = 0;
    Action<> _onCloseCallback;
    // Held from a tap until the saucer is gone, so that a reward is paid once.
    bool _oneTimeClickCheck = false;
    bool _isVip = false, _isFlying = false, _isClosing = false;
    AdResultQueue _adResultQueue;
};

} // namespace KVRT
