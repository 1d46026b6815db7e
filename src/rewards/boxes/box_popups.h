// TODO(boxes): the three popups of the reward boxes. No layout builds them yet, and each closes as soon as it opens.
#pragma once

#include <string>

#include "core/app/common_behaviour.h"

namespace KVRT {

enum class BoxType { None, BonusBox, MaterialBox, LuckyBox, RewardBox };

class BonusBoxOpenPopupUI : public CommonBehaviour {
public:
    virtual void Open(BoxType type, Action<> onClose = {}, int luckyBoxIndex = 0, bool isNotificationReward = false,
                      bool isDouble = false) {
        onClose();
    }
};

class BonusBoxMessagePopupUI : public CommonBehaviour {
public:
    // Confirming tells whether a gold key was chosen.
    virtual void Open(int boxCount, BoxType boxType, Action<bool> onConfrimCallback = {}, Action<> onCloseCallback = {},
                      Action<> onDoubleCallback = {}, const std::string& interiorName = {}) {
        onCloseCallback();
    }
    virtual void Close() {}
};

class GiftBoxPopupUI : public CommonBehaviour {
public:
    enum class CollectMode { GoldKey, RewardedAd };

    virtual void Open(Action<CollectMode> onCollectCallback, Action<> onCloseCallback) { onCloseCallback(); }
    virtual void Close() {}
};

} // namespace KVRT
