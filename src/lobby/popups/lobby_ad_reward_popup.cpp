/*
 * Flies a node along a curve and turns a tap on it into a reward. Open starts one tween whose
 * value drives both position and banking; a tap pauses it, then leads to StartGoodsGet directly or
 * through an ad result that OnFrame picks up. The end of the path, a missing ad and a finished
 * reward all go through Close, whose outro leads to Leave, where the node is hidden.
 */
#include "lobby/popups/lobby_ad_reward_popup.h"

#include "core/tasks/wait_second.h"
#include "data/play_data/play_data_manager.h"
#include "data/save/off_line_data_manager.h"
#include "data/state/data_manager.h"
#include "gamemode/sound/sound_manager.h"
#include "ui/goods/goods_get_manager.h"
#include "ui/popup/tween_animation_utility.h"
#include "ui/util/spine_utility.h"

namespace KVRT {
namespace {

using RewardAdType = ADManager::RewardAdType;
constexpr auto kVideo = ADManager::AdFormat::REWARDED_VIDEO;
// Sets only how many rubies the animation shows; LobbyRewardRuby makes the payment and is not
// given this number.
constexpr int kShownRubies = 5;
constexpr float kCloseSeconds = 0.15f, kAppearSeconds = 0.3f;

// A Catmull-Rom curve through the points, which repeats its ends.
Vec2 CurvePoint(const std::vector<Vec2>& points, float progress) {
    const int last = int(points.size()) - 1;
    // The whole part of progress picks the segment and the rest is t. With four points, 1.5 gives
    // segment 1 and t 0.5; at 3 the clamp keeps segment 2 with t 1, which lands exactly on the
    // last point.
    const int segment = std::clamp(int(progress), 0, std::max(last - 1, 0));
    const float t = std::clamp(progress - float(segment), 0.f, 1.f);
    const auto at = [&](int i) { return points[std::clamp(i, 0, last)]; };
    const Vec2 p0 = at(segment - 1), p1 = at(segment), p2 = at(segment + 1), p3 = at(segment + 2);
    const float t2 = t * t, t3 = t2 * t;
    return 0.5f * (2.f * p1 + (p2 - p0) * t + (2.f * p0 - 5.f * p1 + 4.f * p2 - p3) * t2 +
                   (3.f * p1 - p0 - 3.f * p2 + p3) * t3);
}

} // namespace

void LobbyAdRewardPopup::Open(Action<> onCloseCallback) {
    // One that is asked for while another flies takes its place as the one to report.
    if (_isFlying) {
        _onCloseCallback = std::move(onCloseCallback);
        return;
    }
    if (wayPosints.size() < 2) return;
    _oneTimeClickCheck = _isClosing = false;
    _rewardValue = kShownRubies;
    _wayPointsVector.clear();
    for (const auto& point : wayPosints) _wayPointsVector.push_back(Vec2(point->LocalPosition()));
    _target->SetLocalPosition(_wayPointsVector.front());
    _ufoSpine->SetToSetupPose();
    SoundManager::Instance().Play(FXSound::UFOAppear, 1, true);
    SpineUtility::SetAnimation(_ufoSpine, 0, "Idle", true);
    // Reset and saved as the flight starts, so a saucer that nobody taps uses up its turn as well.
    DataManager::Instance().InitNextLobbyRewardUseTime();
    OffLineDataManager::Instance().SaveGameData();

    _onCloseCallback = std::move(onCloseCallback);
    _isVip = !DataManager::PlayerInfo.NeedsVideo();
    _isFlying = true;
    // It crosses the lobby's sky, so every popup of the lobby, built before or after it, stands in front of it.
    GetNode().SetSiblingIndex(0);
    GetNode().SetActive(true);
    _mainUIGroup->SetActive(true);
    // Its path keeps off the side buttons, so it comes into sight where it starts, in the sky, rather than across them.
    _scaleTween.Kill();
    _scaleTween = Tween::Scale(_mainUIGroup, 0.f, 1.f, kAppearSeconds).Ease(Ease::OutBack);

    _lastWayPoint = 0;
    // Progress counts waypoints, not distance: five points run from 0 to 4, so long and short
    // segments get an equal share of it.
    _ufoTween =
        Tween::Value(0, float(_wayPointsVector.size() - 1), _duration, Bind(this, &LobbyAdRewardPopup::MoveAlong))
            .OnComplete(Bind(this, [](LobbyAdRewardPopup& self) { self.Close(); }));
}

void LobbyAdRewardPopup::MoveAlong(float progress) {
    _target->SetLocalPosition(CurvePoint(_wayPointsVector, progress));
    // One slow frame can pass several waypoints. Going from 1.8 to 4.1, the loop reports 2, 3 and
    // 4 in turn, so no bank is skipped.
    for (const int reached = int(progress); _lastWayPoint < reached;) WayPointChange(++_lastWayPoint);
}

// It banks into each turn from the third waypoint on.
void LobbyAdRewardPopup::WayPointChange(int index) {
    if (index < 2) return;
    if (index % 2 == 1) {
        SpineUtility::AddAnimation(_ufoSpine, 1, "TurnLeft", false, {.isTrack = true});
    } else {
        SpineUtility::AddAnimation(_ufoSpine, 2, "TurnRight", false, {.isTrack = true});
    }
}

void LobbyAdRewardPopup::OnClickUFO() {
    if (_isClosing || std::exchange(_oneTimeClickCheck, true)) return;
    // Paused so that the path cannot end, and close the popup, while the ad or the reward is under
    // way.
    _ufoTween.Pause();
    if (_isVip) {
        StartTask(StartGoodsGet());
        return;
    }
    auto& ads = ADManager::Instance();
    if (!ads.IsValidAd(kVideo)) {
        ads.ShowErrorMsg(kVideo);
        _oneTimeClickCheck = false;
        Close();
        return;
    }
    ads.ShowAd(kVideo, RewardAdType::LobbyReward, {}, Bind(this, &LobbyAdRewardPopup::OnAdClosed),
               Bind(this, &LobbyAdRewardPopup::OnAdError), true, true);
}

void LobbyAdRewardPopup::OnAdClosed(bool success, RewardAdType type) {
    if (success) {
        // Success is only queued here, and OnFrame starts the payment. Until then the tap lock
        // stays held and the flight paused; a failure releases both, so the saucer can be tapped
        // again.
        _adResultQueue.Push(true, type);
        return;
    }
    _oneTimeClickCheck = false;
    _ufoTween.Play();
}

void LobbyAdRewardPopup::OnAdError() {
    _oneTimeClickCheck = false;
    _ufoTween.Play();
    ADManager::Instance().ShowErrorMsg(kVideo);
}

void LobbyAdRewardPopup::OnFrame() {
    const auto result = _adResultQueue.Take();
    if (result && result->_rewardResult && result->_adType == RewardAdType::LobbyReward) StartTask(StartGoodsGet());
}

// Paid before anything shows it; the rubies fly to a count that holds them.
Routine LobbyAdRewardPopup::StartGoodsGet() {
    if (PlayDataManager::LobbyProc().LobbyRewardRuby() != PlayDataResult::Success) {
        Close();
        co_return;
    }
    co_await WaitSecond::Get(0.2f);
    const auto goods = GoodsGetManager::Instance();
    goods->SetGoodsGetAnimation(GoodsType::Ruby, _target->Position(), _rewardValue, true, true, true);
    goods->StartGoodsGetAnimation(0, Bind(this, [](LobbyAdRewardPopup& self) { self.Close(); }));
}

void LobbyAdRewardPopup::Close() {
    // Several paths can ask for the close; the first one sets _isClosing and later calls return
    // here, so the outro starts once per flight.
    if (!_isFlying || std::exchange(_isClosing, true)) return;
    // Emptied before the call, so it cannot run twice. It hears of the close as the outro begins,
    // while IsFlying is still true.
    if (auto closed = std::exchange(_onCloseCallback, {})) closed();
    auto& sound = SoundManager::Instance();
    sound.ClearAudioSource(sound.EffectSoundLoop());
    sound.Play(FXSound::UFODisappear);
    SpineUtility::SetAnimation(_ufoSpine, 0, "Outro", false, {.complete = Bind(this, &LobbyAdRewardPopup::Leave)});
}

void LobbyAdRewardPopup::Leave() {
    // After a tap the tween is merely paused, so it has to be ended here.
    _ufoTween.Kill();
    _target->SetLocalPosition(_wayPointsVector.front());
    _scaleTween.Kill();
    _scaleTween = Tween::Scale(_mainUIGroup, 0.f, kCloseSeconds).OnComplete(Bind(this, [](LobbyAdRewardPopup& self) {
        // Cleared only when the shrinking ends, so the popup counts as flying through the whole
        // outro.
        self._isFlying = false;
        self._oneTimeClickCheck = false;
        self.GetNode().SetActive(false);
    }));
}

} // namespace KVRT
