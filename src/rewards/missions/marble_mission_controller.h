#pragma once

#include <memory>
#include <string>
#include <vector>

#include "core/app/common_behaviour.h"
#include "data/tables/mission_types.h"
#include "data/tables/reward_type.h"
#include "engine/tween/tween.h"
#include "services/ads/ad_result_queue.h"

namespace engine {
class Image;
class SkeletonGraphic;
class Sprite;
} // namespace engine

namespace KVRT {

namespace UI {
class CommonText;
}
class MarbleMissionCharactor;
struct MarbleRoll;
struct MusicInfoCSVData;
namespace GameData {
struct MarbleMissionInfo;
}

enum class MarbleBoardAniState { Idle, Bounce, Potal_Idle, Potal_Bounce, Potal_In, Potal_Out };

// One of the board's 24 cells.
class MarbleMissionItem : public CommonBehaviour {
public:
    WIRED(_rewardIconGroup, _rewardIcon, _diceIconGroup, _shadowObj, _spine)
    static constexpr const char* kCrossroadRight = "Crossroad_Right";
    static constexpr const char* kCrossroadLeft = "Crossroad_left";

    void Init();
    void SetItem(MarbleEventType eventType, RewardType rewardType, int rewardValue, bool isComplete);
    void SetMarleIcon(MarbleEventType eventType, bool flag);
    void SetBoardAnimation(MarbleBoardAniState state, bool loop, Action<> onComplete = {});
    void AddBoardAnimation(MarbleBoardAniState state, bool loop);
    void SetDicretionSkin(const char* skin);
    std::shared_ptr<Sprite> GetRewardSprite() const;

    int MarbleIndex() const { return _marbleIndex; }
    MarbleEventType EventType() const { return _eventType; }
    RewardType MarbleRewardType() const { return _rewardType; }
    int RewardValue() const { return _rewardValue; }
    bool IsComplete() const { return _isComplete; }
    Vec3 Position() const { return GetNode().Position(); }

    int _marbleIndex = 0;
    Ref<Node> _rewardIconGroup, _diceIconGroup, _shadowObj;
    Ref<Image> _rewardIcon;
    Ref<SkeletonGraphic> _spine;
    std::vector<std::shared_ptr<Sprite>> _rewardSprites; // by kind - 1

private:
    MarbleEventType _eventType = MarbleEventType::None;
    RewardType _rewardType = RewardType::None;
    int _rewardValue = 0;
    bool _isComplete = false;
};

// The marble page: a board game whose die is won by beating the board's song in challenge mode.
class MarbleMissionController : public CommonBehaviour {
public:
    WIRED(_marbleCharactor, _diceGroup, _diceBg, _diceSpine, _diceStart, _diceEnd, _titleTxt, _scoreTxt, _diceCountTxt,
          _costTxt, _playBtnGroup, _playBtnTxt, _mainCharacter, _foundPrize, _foundPrizeIcon, _foundPrizeAmount)
    static constexpr int kCells = 24;

    static Ref<MarbleMissionController> Instance() { return _instance; }
    // Lays out the first board once the first tower stands, and answers whether the page has a board to show.
    static bool PrepareMarblePage();
    static bool HasMarbleMission();

    void InitMarbleBoard();
    // The cells as the start laid them out, the piece about to go on over them.
    void ShowFreshBoard(const std::vector<GameData::MarbleMissionInfo>& cells);
    void SetDiceSpot();
    void SetTestDiceSpot(int dice);
    void SetMarbleMusicInfo();
    void SetDiceSpotCount();
    // A reward cell that a kill or a page left during the walk left unanswered asks again.
    void AskOpenReward();
    // The prize of the cell the piece stands on, held up by the piece while the board asks about it, and over the
    // question's dimming beside its box while the box shows; and put away.
    void ShowFoundPrize(const MarbleMissionItem& cell);
    // The answer granted `amount`: the prize stays where it stands and shows that in its picture's place while its
    // goods fly from there.
    void ShowFoundPrizeGranted(int amount);
    void HideFoundPrize();
    // Its goods have landed; a prize asked about since then stays.
    void HideGrantedPrize() {
        if (_foundPrizeGranted) HideFoundPrize();
    }
    // Where the found prize is, or the cell's place while none shows.
    Vec3 FoundPrizePosition(const MarbleMissionItem& cell) const;
    Ref<MarbleMissionItem> GetMarbleMissionItem(int index) const;
    std::vector<Ref<MarbleMissionItem>> GetDirectionMissionItems() const;
    bool IsUpperPosition(int index) const;
    static bool IsArrowRight(int index) { return index < 7 || index > 18; }
    // The die is thrown, or the piece walks the board.
    bool IsRolling() const;
    // Its song is being paid for, with the top bar held until it is: the board must outlive that.
    bool IsPaying() const { return _isPaying; }
    int CurMarbleIndex() const { return _curMarbleIndex; }
    int DiceResult() const { return _diceResult; }
    void OnClickPlayMusic();
    void RefreshMarbleMusic();
    void OnClickBack();

    void OnCreate() override;
    void OnDestroy() override;
    void OnFrame() override;

    std::vector<Ref<MarbleMissionItem>> _marbleitemList;
    Ref<MarbleMissionCharactor> _marbleCharactor;
    std::vector<int> _upperIndexs{0, 1, 2, 9, 10, 11, 15, 16, 17, 18, 19, 20, 12, 13, 14, 21, 22, 23};
    Ref<Node> _diceGroup, _diceStart, _diceEnd, _playBtnGroup;
    Ref<Image> _diceBg;
    float _bgAlphaMaxValue = 0.6f;
    Ref<SkeletonGraphic> _diceSpine, _mainCharacter;
    float _jumpPower = 2.4f; // world units, as the jump tween takes them: 240 canvas pixels
    int _jumpNums = 1;
    float _closeDelay = 0.5f;
    Ref<UI::CommonText> _titleTxt, _scoreTxt, _diceCountTxt, _costTxt, _playBtnTxt;
    Color _curScoreColor, _goalScoreColor;
    Ref<Node> _foundPrize; // over the piece's head
    Ref<Image> _foundPrizeIcon;
    Ref<UI::CommonText> _foundPrizeAmount;

private:
    void Roll(int dice);
    void DiceOpened(std::shared_ptr<const MarbleRoll> roll);
    void DiceLanded(std::shared_ptr<const MarbleRoll> roll);
    void SetItems(const std::vector<GameData::MarbleMissionInfo>& cells);
    void PlayMusic();
    void PayForSong(int cost);
    void SecretMusicPlay();
    void Refused();
    void ReleaseGuard() { _playBtnOneTimePushCheck = false; }
    void KeepFoundPrizeInSight();
    std::vector<Rect> KeptClear(Vec2 prizeSize) const;

    static inline Ref<MarbleMissionController> _instance;
    int _curMarbleIndex = 0;
    int _diceResult = 0;
    bool _playBtnOneTimePushCheck = false;
    bool _isPaying = false;
    const MusicInfoCSVData* _musicInfo = nullptr;
    bool _isAdPlayType = false;
    Tween _diceTween;
    Vec3 _foundPrizeHeld{0}, _foundPrizeSpot{0}; // where the piece holds it up, and where it goes
    bool _foundPrizeGranted = false;
    Tween _foundPrizeMove;
    AdResultQueue _adResultQueue;
};

} // namespace KVRT
