#pragma once

#include "core/app/common_behaviour.h"
#include "core/scene/pop_up.h"

namespace engine {
class Image;
class SkeletonGraphic;
} // namespace engine

namespace KVRT {

enum class FloorPopType { Open, Complete };

// The short celebration when a floor is complete or a new one opens. It closes by itself; the back key does nothing.
class FloorCompletePopup : public CommonBehaviour, public IPopUp {
public:
    static constexpr auto kAddress = "AssetBundle/Dynamic/Prefabs/Tower/FloorCompletePopup.prefab";

    void Open(int nextTowerIdx, FloorPopType type, Action<> complete);
    void Init(int nextTowerIdx, FloorPopType type);
    void Close();
    float Duration() const { return _duration; }

    void ClosePopUp(bool isUnconditional) override;

    Ref<Image> _bgImage;
    float _bgAlphaMaxValue = 0.8f;
    Ref<Node> objMainUIGroup;
    Ref<SkeletonGraphic> _completeSpine;

private:
    Routine AutoClose();
    void Play(FloorPopType type);

    float _duration = 0;
    bool _isValidClose = false;
    Action<> _complete;

    WIRED(_bgImage, objMainUIGroup, _completeSpine)
};

} // namespace KVRT
