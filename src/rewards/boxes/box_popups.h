// TODO(boxes): the three popups of the reward boxes. No layout builds them yet, and each closes as soon as it opens.
#pragma once

#include <string>

#include "core/app/common_behaviour.h"

namespace KVRT {

enum class BoxType { None, BonusBox, MaterialBox, LuckyBox, RewardBox };

class BonusBoxOpenPopupUI : public CommonBehaviour {
public:
    static constexpr auto kAddress = "AssetBundle/Dynamic/Prefabs/UI/BonusBoxOpenPopupUI.prefab";
    virtual void Open(BoxType type, Action<> onClose = {}, int luckyBoxIndex = 0, bool isNotificationReward = false,
                      bool isDouble = false) {
        onClose();
    }
};

class BonusBoxMessagePopupUI : public CommonBehaviour {
public:
    static constexpr auto kAddress = "AssetBundle/Dynamic/Prefabs/UI/BonusBoxMessagePopupUI.prefab";
    // Confirming tells whether a gold key was chosen.
    virtual void Open(int boxCount, BoxType boxType, Action<bool> onConfrimCallback = {}, Action<> onCloseCallback = {},
                      Action<> onDoubleCallback = {}, const std::string& interiorName = {}) {
        onCloseCallback();
    }
    virtual void Close() {}
};

class GiftBoxPopupUI : public CommonBehaviour {
public:
    static constexpr auto kAddress = "AssetBundle/Dynamic/Prefabs/UI/GiftBoxPopupUI.prefab";
    enum class CollectMode { GoldKey, RewardedAd };

    virtual void Open(Action<CollectMode> onCollectCallback, Action<> onCloseCallback) { onCloseCallback(); }
    virtual void Close() {}
};

} // namespace KVRT
