#pragma once

#include <array>
#include <memory>
#include <vector>

#include "core/app/common_behaviour.h"
#include "core/scene/pop_up.h"
#include "data/play_data/ingame_result_data.h"
#include "data/play_data/play_data_callback.h"
#include "data/state/game_mode_type.h"
#include "engine/tween/tween.h"
#include "services/ads/ad_result_queue.h"

namespace engine {
class CanvasGroup;
class Image;
class SkeletonGraphic;
class Sprite;
class Text;
} // namespace engine

namespace KVRT {

class AppearDisappearMoveObject;
class GradientImage;
class TicketBoostDisplay;
namespace UI {
class TextCountAnimation;
}

// The end of a song. Its rewards are saved before this opens, except the doubled gold, which it grants itself.
class InGameResultPopup : public CommonBehaviour, public IPopUp, public IPlayDataCallbackBase {
public:
    WIRED(_mainGroup, _bg, _loadingBar, _gradient, _titleText, _likeImage, _twinkleSpine, _rankSpine, _newRecordSpine,
          _fireworksSpine, _missionClearSpine, _scoreCounter, _missionBadge, _tapToContinue, _screenShotBackdrop,
          _giftArea, _giftOpenButton, _goldKeyMark, _ticketBoost, _bottomGroup, _adDoubleButton, _vipDoubleButton,
          _closeButton, _buttonGroup, _mainButton, _mainHomeCaption, _mainNextCaption, _retryButton, _nextButton,
          _mainButtonImage, _playCostTexts)
    static constexpr auto kAddress = "AssetBundle/Dynamic/Prefabs/UI/InGameResultPopup.prefab";
    enum class RewardType { NormalGold, BonusGold, Ticket, BonusBox, Max };

    struct RewardUIHolder {
        RewardType type = RewardType::NormalGold;
        Ref<Node> row, icon;
        Ref<TextCountAnimation> counter;
        Ref<Node> effect; // shown when something was won
    };

    // Showing the result: in_game_result_popup.cpp. `next` is given a song and whether it plays as a secret one.
    void Open(const InGameResultData& result, Action<> done, Action<int, bool> next);
    void Close();
    void ClosePopUp(bool isUnconditional) override;
    void OnClickSkip() { _isSkip = true; }
    // The button that the next play's gold flies to.
    Ref<Node> UseGoldTarget() const { return _useGoldTarget; }

    void OnStart() override;
    void OnFrame() override;
    void OnDestroy() override;

    // Its buttons: in_game_result_buttons.cpp.
    void OnClickClose();
    void OnClickAdRewardGoldDouble();
    void OnClickVIPSubButton();
    void OnClickNextEvent();
    void OnClickRetry(Ref<Node> button);
    void OnClickNext(Ref<Node> button);
    void OnClickHome();
    void OnClickLike();
    void OnOpenBonusBoxPop(ADManager::RewardAdType type);
    void OnOpenScreenShotShare();
    void OpenSharePop();

    Ref<Node> _mainGroup;
    Ref<Image> _bg, _loadingBar;
    Ref<GradientImage> _gradient;
    Ref<Text> _titleText;
    Ref<Image> _likeImage;
    std::shared_ptr<Sprite> _likeOnSprite, _likeOffSprite;
    Ref<SkeletonGraphic> _twinkleSpine, _rankSpine, _newRecordSpine, _fireworksSpine, _missionClearSpine;
    Ref<TextCountAnimation> _scoreCounter;
    Ref<Node> _missionBadge, _tapToContinue;
    Ref<Image> _screenShotBackdrop; // the shutter's flash

    std::vector<RewardUIHolder> _rewardRows; // in the order of their showing
    Ref<Node> _giftArea, _giftOpenButton, _goldKeyMark;
    Ref<TicketBoostDisplay> _ticketBoost;

    Ref<AppearDisappearMoveObject> _bottomGroup; // the double-gold offer
    Ref<Node> _adDoubleButton, _vipDoubleButton;
    Ref<CanvasGroup> _closeButton;

    Ref<AppearDisappearMoveObject> _buttonGroup;
    Ref<Node> _mainButton, _mainHomeCaption, _mainNextCaption, _retryButton, _nextButton;
    Ref<Image> _mainButtonImage;
    std::array<std::shared_ptr<Sprite>, 2> _mainButtonSprites; // the second once a marble mission is won
    std::vector<Ref<Text>> _playCostTexts;

    float _bgAlpha = 1;
    std::array<std::array<Color, 4>, 2> _gradientColors{}; // by `GameModeType`
    std::array<Color, 2> _loadingBarColors;
    Color _boxFullColor, _bonusTicketColor;

private:
    static constexpr int kFirstSongPhase = 3, kGiftIntroPhase = 10;
    static constexpr int kMaxStars = 3;

    const RewardUIHolder& RowOf(RewardType type) const;
    // Only a perfect play outside the tutorial is offered double gold, and its goods fly when the offer ends.
    bool HasOffer() const;

    void Init();
    void OnOpened(Action<> done);
    Routine Present();
    void ShowRank();
    void ShowScore();
    bool RecordMission();
    Routine ShowRewards();
    void ShowReward(const RewardUIHolder& holder);
    void ShowBonusTickets();
    Routine WaitForPlayer();
    void ShowChoices();

    bool TakeGuard() { return !std::exchange(_isBusy, true); }
    void ReleaseGuard() { _isBusy = false; }
    void OnAdError();
    void PlayAdResultProc(ADManager::AdResutInfo result);
    Routine DoubleGold();
    void EndOffer();
    bool FlyGoods(bool onPanel);
    void FlyGoodsBeside();
    void SetNextButton();
    bool CheckPlayCost();
    void ChooseNextSong();
    void PlayNextSong(int musicIndex);
    void Retry();
    void StartSong(int musicIndex, bool isSecret);
    void GoToLobby();
    void LeaveForLobby();
    // As the scene goes: the bar slides out and the result's music stops, but the result still shows.
    void Leave();
    bool ShowInterstitial(ADManager::IntersitialAdType kind, ADManager::RewardAdType type, Action<> closed);
    void ShowLike();

    int _musicIndex = 0, _score = 0, _stars = 0, _bonusTickets = 0;
    int _nextMusicIndex = 0; // kept while an interstitial shows
    bool _isNewRecord = false;
    std::array<int, size_t(RewardType::Max)> _rewards{};
    int _goldTotal = 0, _ticketTotal = 0;
    GameModeType _gameMode = GameModeType::ClearMode;
    Action<int, bool> _next;

    bool _isLike = false, _isSkip = false, _leadsHome = false;
    bool _isBusy = false; // one action runs at a time
    bool _isOfferOpen = false, _canCloseOffer = false, _haveGoodsFlown = false;
    Ref<Node> _useGoldTarget;
    Task _presenting;
    Tween _closeFade, _flash;
    AdResultQueue _adResults;
};

} // namespace KVRT
