/*
 * Shows queued notices one at a time. `SetInstanceMessage` starts the chain when none is showing;
 * after that, the end of each animation calls `StartInstanceMessage` for the next, until an empty
 * queue hides the group and clears `_isMessage`.
 */
#include "core/message/instance_message.h"

#include "core/message/font_refresher.h"
#include "core/scene/scene_base.h"
#include "core/util/text_escapes.h"
#include "engine/canvas/text.h"

namespace KVRT {

void InstanceMessage::OnCreate() {
    DontDestroyOnLoadObject::OnCreate();
    // A duplicate has destroyed its node in the base call and must not go on.
    if (IsAlive()) Clear();
}

void InstanceMessage::OnStart() {
    RefreshFontsOnLanguageChange(GetNode(), {_messageText});
}

void InstanceMessage::UpdateFont() {
    RefreshFont(_messageText);
}

void InstanceMessage::SetInstanceMessage(std::string msg) {
    _instanceMessageQueue.push_back(std::move(msg));
    if (!_isMessage) StartInstanceMessage();
}

void InstanceMessage::Clear() {
    // Stopped along with the queue, because its completion would call `StartInstanceMessage`
    // again.
    _tweenSequence.Kill();
    _instanceMessageQueue.clear();
    _isMessage = false;
    if (_uiGroup) _uiGroup->SetActive(false);
}

void InstanceMessage::StartInstanceMessage() {
    _isMessage = !_instanceMessageQueue.empty();
    _uiGroup->SetActive(_isMessage);
    if (!_isMessage) return;
    // Placed as each toast comes, by what it is shown over then.
    if (!_restPlace) _restPlace = _uiScaleGroup->AnchoredPosition();
    const auto scene = SceneBase::Current();
    const bool overPopup = scene && scene->IsOpenPop();
    _uiScaleGroup->SetAnchoredPosition(*_restPlace + Vec2{0, overPopup ? 0.f : _liftWithoutPopup});
    _messageText->SetText(WithLineBreaks(std::move(_instanceMessageQueue.front())));
    _instanceMessageQueue.pop_front();
    InstanceMessageAnimation();
}

void InstanceMessage::InstanceMessageAnimation() {
    constexpr Vec2 kClosed{1, 0}, kOpen{1, 1};
    _uiScaleGroup->SetScale(kClosed);
    // With the default times a toast takes 0.1 + 1.8 + 0.1 = 2 seconds.
    _tweenSequence = Tween::Sequence(this)
                         .Append(Tween::Scale(_uiScaleGroup, kOpen, _appearTime).Ease(_appearTweenType))
                         .AppendInterval(_waitTime)
                         .Append(Tween::Scale(_uiScaleGroup, kClosed, _disAppearTime).Ease(_disAppearTweenType))
                         .OnComplete(Bind(this, &InstanceMessage::StartInstanceMessage));
}

} // namespace KVRT
