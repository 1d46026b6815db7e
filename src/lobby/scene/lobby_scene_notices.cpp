#include "core/tasks/wait_second.h"
#include "engine/canvas/canvas.h"
#include "lobby/scene/lobby_scene.h"

namespace KVRT {
namespace {

constexpr float kTooltipFadeIn = 0.1f, kTooltipFadeOut = 0.2f, kTooltipSeconds = 2;

} // namespace

void LobbyScene::OnClickVipInfo() {
    if (!_vipTooltip || std::exchange(_oneTimeCheck, true)) return;
    _vipTooltipClose.Stop();
    _vipTooltip->GetNode().SetActive(true);
    _vipTooltipFade = Tween::Alpha(_vipTooltip, 1.f, kTooltipFadeIn);
    _vipTooltipClose = StartTask(VipTooptipClose(kTooltipSeconds));
}

void LobbyScene::OnClickCloseVipInfo() {
    if (!_vipTooltip || !_vipTooltip->GetNode().IsActiveSelf()) return;
    _vipTooltipClose.Stop();
    _vipTooltipClose = StartTask(VipTooptipClose(0));
}

Routine LobbyScene::VipTooptipClose(float duration) {
    co_await WaitSecond::Get(duration);
    _vipTooltipFade = Tween::Alpha(_vipTooltip, 0.f, kTooltipFadeOut);
    co_await _vipTooltipFade;
    _oneTimeCheck = false;
    _vipTooltip->GetNode().SetActive(false);
}

} // namespace KVRT
