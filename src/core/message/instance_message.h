#pragma once

#include <deque>
#include <optional>
#include <string>

#include "core/app/singletons.h"
#include "engine/tween/tween.h"

namespace engine {
class Text;
}

namespace KVRT {

// Short notices that block nothing, shown one after another. Callers go through `InstanceMessageUtility`.
class InstanceMessage : public DontDestroyOnLoadObject<InstanceMessage> {
public:
    void SetInstanceMessage(std::string msg);
    void Clear();
    void UpdateFont();

    void OnCreate() override;
    void OnStart() override;

    Ref<Node> _uiGroup;
    Ref<Node> _uiScaleGroup; // opens and closes vertically
    Ref<Text> _messageText;
    float _liftWithoutPopup = 0; // how much higher a toast stands while no popup is open
    float _appearTime = 0.1f;
    float _waitTime = 1.8f;
    float _disAppearTime = 0.1f;
    Ease _appearTweenType = Ease::Linear;
    Ease _disAppearTweenType = Ease::Linear;

private:
    void StartInstanceMessage();
    void InstanceMessageAnimation();

    std::deque<std::string> _instanceMessageQueue;
    bool _isMessage = false;
    Tween _tweenSequence;
    std::optional<Vec2> _restPlace;

    WIRED(_uiGroup, _uiScaleGroup, _messageText)
};

} // namespace KVRT
