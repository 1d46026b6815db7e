#include "rewards/missions/marble_mission_controller.h"

#include <algorithm>
#include <span>

#include "core/message/message_box.h"
#include "core/util/sound_manager_entry_extension.h"
#include "data/play_data/play_data_manager.h"
#include "data/queries/key_value_info_utility.h"
#include "data/queries/language_utility.h"
#include "data/queries/music_queries.h"
#include "data/save/off_line_data_manager.h"
#include "data/state/data_manager.h"
#include "engine/base/random.h"
#include "engine/canvas/image.h"
#include "engine/canvas/selectable.h"
#include "engine/canvas/text.h"
#include "engine/render/camera.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "lobby/scene/lobby_scroll_controller.h"
#include "rewards/missions/marble_mission_charactor.h"
#include "rewards/missions/marble_roll.h"
#include "rewards/missions/mission_manager.h"
#include "rewards/missions/mission_song_play.h"
#include "rewards/missions/mission_texts.h"
#include "services/analytics/analytics_manager.h"
#include "tower/panel/tower_view_link.h"
#include "ui/popup/message_box_utility.h"
#include "ui/popup/tween_animation_utility.h"
#include "ui/top_bar/common_top_ui_popup.h"
#include "ui/util/spine_utility.h"
#include "ui/widgets/common_text.h"

namespace KVRT {
namespace {

using AdFormat = ADManager::AdFormat;
using RewardAdType = ADManager::RewardAdType;

constexpr float kAfterStrum = 0.5f;

const char* NameOf(MarbleBoardAniState state) {
    switch (state) {
        case MarbleBoardAniState::Idle: return "Idle";
        case MarbleBoardAniState::Bounce: return "Bounce";
        case MarbleBoardAniState::Potal_Idle: return "Potal_Idle";
        case MarbleBoardAniState::Potal_Bounce: return "Potal_Bounce";
        case MarbleBoardAniState::Potal_In: return "Potal_In";
        case MarbleBoardAniState::Potal_Out: return "Potal_Out";
    }
    return "Idle";
}

GameData::MissionInfoData& Missions() {
    return DataManager::MissionInfo;
}

int ClampCell(int index) {
    return std::clamp(index, 0, MarbleMissionController::kCells - 1);
}

Rect Around(Vec2 middle, Vec2 size) {
    return Rect::Between(middle - size / 2.f, middle + size / 2.f);
}

Rect Joined(const Rect& a, const Rect& b) {
    return a.IsEmpty() ? b : Rect::Between(glm::min(a.Min(), b.Min()), glm::max(a.Max(), b.Max()));
}

// Where a prize of `size` held at `held` by the piece at `piece` shows while `box` asks about it: where it is, when
// the box leaves it clear; else in the piece's column, beyond both the box and the board's ring of cells (`ring`),
// where it lies on no cell and reads as no other cell's prize, on the screen and clear of every word and control in
// `kept`: the nearest such place on the piece's side (above them when the piece is in the upper half), else on the
// other.
Vec2 SpotBesideTheBox(Vec2 held, Vec2 piece, Vec2 size, const Rect& box, const Rect& ring, const Rect& screen,
                      std::span<const Rect> kept) {
    if (!Around(held, size).Overlaps(box)) return held;
    const float gap = size.y / 8;
    const float x = std::clamp(piece.x, screen.Min().x + size.x / 2 + gap, screen.Max().x - size.x / 2 - gap);
    const auto beyond = [&](bool above) {
        return above ? Vec2{x, std::max(box.Max().y, ring.Max().y) + gap + size.y / 2}
                     : Vec2{x, std::min(box.Min().y, ring.Min().y) - gap - size.y / 2};
    };
    const auto isFree = [&](Vec2 spot) {
        const Rect rect = Around(spot, size);
        return rect.Intersection(screen) == rect &&
               std::ranges::none_of(kept, [&rect](const Rect& other) { return rect.Overlaps(other); });
    };
    const bool above = piece.y > box.Center().y;
    for (const bool side : {above, !above}) {
        const float step = (side ? 1.f : -1.f) * gap;
        for (Vec2 spot = beyond(side); screen.Contains(spot); spot.y += step) {
            if (isFree(spot)) return spot;
        }
    }
    return beyond(above);
}

MissionSongPlay::Song MarbleSong(int index) {
    return {.index = index, .toChallenge = true, .isMarble = true, .location = "Lobby_MarbleMissionPlay"};
}

} // namespace

// A cell.

void MarbleMissionItem::Init() {
    _diceIconGroup->SetActive(false);
    _rewardIconGroup->SetActive(false);
    _shadowObj->SetActive(false);
    _rewardIcon->SetSprite(nullptr);
    _eventType = MarbleEventType::None;
    _rewardType = RewardType::None;
    _rewardValue = 0;
    _isComplete = false;
}

void MarbleMissionItem::SetItem(MarbleEventType eventType, RewardType rewardType, int rewardValue, bool isComplete) {
    Init();
    _eventType = eventType;
    _rewardType = rewardType;
    _rewardValue = rewardValue;
    _isComplete = isComplete;
    switch (eventType) {
        case MarbleEventType::Reward:
            _rewardIcon->SetSprite(GetRewardSprite());
            SetMarleIcon(eventType, !isComplete);
            break;
        case MarbleEventType::Dice: SetMarleIcon(eventType, !isComplete); break;
        case MarbleEventType::Portal:
            SetBoardAnimation(isComplete ? MarbleBoardAniState::Idle : MarbleBoardAniState::Potal_Idle, true);
            return;
        case MarbleEventType::Direction: {
            _spine->Reset();
            const auto controller = MarbleMissionController::Instance();
            const int piece = controller ? controller->CurMarbleIndex() : 0;
            SetDicretionSkin(piece >= 7 && piece <= 18 ? kCrossroadLeft : kCrossroadRight);
            break;
        }
        case MarbleEventType::None: break;
        default: return;
    }
    SetBoardAnimation(MarbleBoardAniState::Idle, true);
}

void MarbleMissionItem::SetMarleIcon(MarbleEventType eventType, bool flag) {
    if (eventType == MarbleEventType::Reward) _rewardIconGroup->SetActive(flag);
    if (eventType == MarbleEventType::Dice) _diceIconGroup->SetActive(flag);
    _shadowObj->SetActive(flag);
}

void MarbleMissionItem::SetBoardAnimation(MarbleBoardAniState state, bool loop, Action<> onComplete) {
    SpineUtility::SetAnimation(_spine, 0, NameOf(state), loop, {.complete = std::move(onComplete)});
}

void MarbleMissionItem::AddBoardAnimation(MarbleBoardAniState state, bool loop) {
    SpineUtility::AddAnimation(_spine, 0, NameOf(state), loop);
}

void MarbleMissionItem::SetDicretionSkin(const char* skin) {
    SpineUtility::SetAnimationSkin(_spine, skin);
}

std::shared_ptr<Sprite> MarbleMissionItem::GetRewardSprite() const {
    // Each kind its own: a cell that showed one helper for all four would promise a potion and pay out a bomb removal.
    const int entry = int(_rewardType) - 1;
    return entry >= 0 && entry < int(_rewardSprites.size()) ? _rewardSprites[entry] : nullptr;
}

// The board.

bool MarbleMissionController::PrepareMarblePage() {
    MissionManager::Instance().InitMarbleMission();
    return HasMarbleMission();
}

// The board's song is drawn once the first tower stands.
bool MarbleMissionController::HasMarbleMission() {
    return MusicInfoUtility::GetMusicInfoData(Missions().MarbleMissionMusicIndex);
}

void MarbleMissionController::OnCreate() {
    if (!_instance) _instance = this;
}

void MarbleMissionController::OnDestroy() {
    if (_instance.Get() == this) _instance = {};
    // Gone before it paid: nothing was taken, and the top bar must not stay held for a payment that will not come.
    if (std::exchange(_isPaying, false)) {
        if (const auto bar = CommonTopUIPopup::Instance()) bar->SetBlockImg(false);
        Refused();
    }
    _adResultQueue.Clear();
}

void MarbleMissionController::InitMarbleBoard() {
    MissionManager::Instance().InitMarbleMission();
    auto& missions = Missions();
    // A warp of an older version may have stored a cell beyond the board, from which no roll comes round.
    if (ClampCell(missions.CurMarbleIndex) != missions.CurMarbleIndex) {
        missions.SetCurMarbleIndex(ClampCell(missions.CurMarbleIndex));
        OffLineDataManager::Instance().SaveGameData();
    }
    _curMarbleIndex = missions.CurMarbleIndex;
    HideFoundPrize();
    const auto& cells = missions.MarbleMissionInfo.MarbleMissionInfoList();
    SetItems({cells.begin(), cells.end()});
    SetMarbleMusicInfo();
    _mainCharacter->SetActive(false);
    _marbleCharactor->InitCharacrotPostion();
}

void MarbleMissionController::ShowFreshBoard(const std::vector<GameData::MarbleMissionInfo>& cells) {
    _curMarbleIndex = 0;
    SetItems(cells);
    SetMarbleMusicInfo();
}

// Each cell takes the first record of its index; a cell without one keeps what it shows.
void MarbleMissionController::SetItems(const std::vector<GameData::MarbleMissionInfo>& cells) {
    for (const auto& cell : _marbleitemList) {
        const auto record = std::ranges::find(cells, cell->MarbleIndex(), &GameData::MarbleMissionInfo::MarbleIndex);
        if (record != cells.end()) {
            cell->SetItem(MarbleEventType(record->MarbleEventType), RewardType(record->MarbleRewardType),
                          record->MarbleRewardValue, record->IsComplete);
        }
    }
}

void MarbleMissionController::SetMarbleMusicInfo() {
    const auto& missions = Missions();
    _musicInfo = MusicInfoUtility::GetMusicInfoData(missions.MarbleMissionMusicIndex);
    _isAdPlayType = false;
    if (_musicInfo) {
        _isAdPlayType = MissionSongPlay::IsAdPlayType(_musicInfo);
        _titleTxt->SetText(_musicInfo->Title());
        _scoreTxt->SetText(ScoreAgainstGoal(missions.MarbleMissionCurScore, missions.MarbleMissionGoalScore,
                                            _curScoreColor, _goalScoreColor));
    }
    // The board's song is always offered here, tickets in hand or not: a go-to-tower button in its place left the
    // board with no road to its own song, and the die is won on no other.
    _playBtnTxt->SetLanguage("BUTTON_PLAY");
    _costTxt->SetText(std::to_string(KeyValueInfoUtility::GetValue<int>("CHALLENGEPLAY_USE_GOLD")));
    _playBtnGroup->SetActive(true);
}

void MarbleMissionController::SetDiceSpot() {
    Roll(Random::Range(1, 7));
}

void MarbleMissionController::SetTestDiceSpot(int dice) {
    Roll(dice);
}

// The roll is made whole as the die is thrown; the die and the piece's walk show it.
void MarbleMissionController::Roll(int dice) {
    auto made = MarbleRoll::Make(dice);
    if (!made) return;
    const auto roll = std::make_shared<const MarbleRoll>(std::move(*made));
    _diceResult = dice;
    _curMarbleIndex = roll->from;
    _diceGroup->SetPosition(_diceStart->Position());
    _diceGroup->SetActive(true);
    _diceTween.Kill();
    _diceTween = TweenAnimationUtility::OpenPopUpTween(_diceGroup, _diceBg, _bgAlphaMaxValue,
                                                       Bind(this, &MarbleMissionController::DiceOpened, roll));
}

void MarbleMissionController::DiceOpened(std::shared_ptr<const MarbleRoll> roll) {
    const std::string name = fmt::format("roll{}", roll->dice);
    const float length = SpineUtility::GetAnimationTime(_diceSpine, name);
    SpineUtility::SetAnimation(_diceSpine, 0, name, false);
    _diceTween = Tween::Sequence(this);
    _diceTween.Append(Tween::Jump(_diceGroup, _diceEnd->Position(), _jumpPower, _jumpNums, length))
        .AppendInterval(_closeDelay)
        .AppendCallback(Bind(this, &MarbleMissionController::DiceLanded, roll));
}

void MarbleMissionController::DiceLanded(std::shared_ptr<const MarbleRoll> roll) {
    _diceCountTxt->SetText(fmt::format("+{}", roll->dice));
    // On a page already left the piece cannot move: the next visit lays out what the roll wrote.
    if (_marbleCharactor->IsActiveAndEnabled()) {
        _marbleCharactor->StartTask(_marbleCharactor->MoveCharactor(roll));
    }
    _diceTween = TweenAnimationUtility::ClosePopUpTween(
        _diceGroup, _diceBg, _bgAlphaMaxValue,
        Bind(this, [](MarbleMissionController& self) { self._diceGroup->SetActive(false); }));
}

void MarbleMissionController::SetDiceSpotCount() {
    _diceResult = std::max(0, _diceResult - 1);
    _diceCountTxt->SetText(_diceResult > 0 ? fmt::format("+{}", _diceResult) : std::string());
}

void MarbleMissionController::AskOpenReward() {
    if (_marbleCharactor->IsMoving()) return;
    if (const auto cell = MarbleRoll::OpenReward()) {
        if (const auto item = GetMarbleMissionItem(*cell)) {
            // As the piece's landing does.
            item->SetMarleIcon(item->EventType(), false);
            _marbleCharactor->AskReward(item);
        }
    }
}

void MarbleMissionController::ShowFoundPrize(const MarbleMissionItem& cell) {
    // Held up towards the middle of the board, over the piece on the bottom row: above a side cell it would lie on the
    // next cell and read as that cell's prize.
    constexpr float kBesideThePiece = 100;
    const Vec2 at = cell.GetNode().AnchoredPosition();
    const Vec2 middle = (_marbleitemList.front()->GetNode().AnchoredPosition() +
                         _marbleitemList[kCells / 2]->GetNode().AnchoredPosition()) /
                        2.f;
    const auto inwards = [](float offset) { return offset > 1 ? -1.f : offset < -1 ? 1.f : 0.f; };
    const Vec2 way{inwards(at.x - middle.x), inwards(at.y - middle.y)};
    _foundPrizeIcon->SetSprite(cell.GetRewardSprite());
    _foundPrizeIcon->GetNode().SetActive(true);
    _foundPrizeAmount->GetNode().SetActive(false);
    _foundPrizeGranted = false;
    _foundPrize->SetAnchoredPosition(at + way * kBesideThePiece);
    _foundPrizeMove.Kill();
    _foundPrizeHeld = _foundPrizeSpot = _foundPrize->Position();
    _foundPrize->SetActive(true);
    _foundPrize->SetScale(0.f);
    Tween::Scale(_foundPrize, 0.f, 1.f, 0.25f).Ease(Ease::OutBack);
}

void MarbleMissionController::ShowFoundPrizeGranted(int amount) {
    _foundPrizeMove.Kill();
    _foundPrizeGranted = true;
    _foundPrizeIcon->GetNode().SetActive(false);
    _foundPrizeAmount->SetText(fmt::format("+{}", amount));
    _foundPrizeAmount->GetNode().SetActive(true);
    Tween::Scale(_foundPrizeAmount->GetNode(), 0.6f, 1.f, 0.2f).Ease(Ease::OutBack);
}

void MarbleMissionController::HideFoundPrize() {
    _foundPrizeMove.Kill();
    _foundPrizeGranted = false;
    _foundPrize->SetActive(false);
}

// The question's box covers most of the board, and the prize held up on it: while the box shows, the prize goes out
// beside it, over its dimming, following it as the screen turns, and back once the box no longer covers it.
void MarbleMissionController::KeepFoundPrizeInSight() {
    if (!_foundPrize->IsActive() || _foundPrizeGranted) return;
    const auto box = MessageBox::Instance();
    const auto asking = box ? box->OpenRect() : std::nullopt;
    Vec3 spot = _foundPrizeHeld;
    if (asking) {
        // At its full size, though it may still be growing in.
        const Vec2 size = _foundPrize->LocalRect().Size() * _foundPrize->Parent()->WorldScale();
        // The cells, and what they show around them (the start's word).
        Rect ring;
        for (const auto& cell : _marbleitemList) {
            ring = Joined(ring, cell->GetNode().WorldRect());
            for (const Node& part : cell->GetNode().Children()) {
                if (part.IsActiveSelf()) ring = Joined(ring, part.WorldRect());
            }
        }
        const Vec2 piece = Vec2(_marbleCharactor->_charRect->Position());
        const Vec2 at = SpotBesideTheBox(Vec2(_foundPrizeHeld), piece, size, *asking, ring,
                                         Viewpoint::Current().WorldRect(), KeptClear(size));
        spot = Vec3(at, _foundPrizeHeld.z);
    }
    constexpr float kStill = 0.005f; // world units, half a pixel
    if (glm::distance(spot, _foundPrizeSpot) < kStill) return;
    _foundPrizeSpot = spot;
    _foundPrizeMove.Kill();
    _foundPrizeMove = Tween::Move(_foundPrize, spot, 0.3f).Ease(Ease::OutQuad);
}

// What the prize must leave uncovered though the question dims it: the page's and the top bar's words, controls and
// the small pictures beside them (a picture as large as the prize or larger is a backdrop), each where it rests, for
// an icon that pulses would have the prize jump to and fro. The ring of cells is kept apart as a whole.
std::vector<Rect> MarbleMissionController::KeptClear(Vec2 prizeSize) const {
    // In the parent's space, leaving out the node's own scale and turn.
    const auto atRest = [](const Node& node, const Rect& local) {
        const Vec2 at = Vec2(node.LocalPosition());
        const Rect placed = Rect::Between(local.Min() + at, local.Max() + at);
        return node.Parent() ? node.Parent()->WorldTransform().Bounds(placed) : placed;
    };
    std::vector<Rect> kept;
    const Node& cells = *_foundPrize->Parent();
    const auto keep = [&](const Node& root) {
        for (const auto& graphic : root.GetAllInChildren<Graphic>()) {
            const Node& node = graphic->GetNode();
            if (node.IsWithin(cells) || graphic->Alpha() <= 0) continue;
            if (const auto text = graphic.As<Text>()) {
                if (!text->GetText().empty()) kept.push_back(atRest(node, text->DrawnRect()));
                continue;
            }
            const Rect rect = atRest(node, node.LocalRect());
            if (rect.width < prizeSize.x * 1.5f && rect.height < prizeSize.y * 1.5f) kept.push_back(rect);
        }
        for (const auto& control : root.GetAllInChildren<Selectable>()) {
            const Node& node = control->GetNode();
            if (!node.IsWithin(cells)) kept.push_back(atRest(node, node.LocalRect()));
        }
    };
    keep(GetNode());
    if (const auto bar = CommonTopUIPopup::Instance()) keep(bar->GetNode());
    return kept;
}

Vec3 MarbleMissionController::FoundPrizePosition(const MarbleMissionItem& cell) const {
    return _foundPrize->IsActive() ? _foundPrize->Position() : cell.Position();
}

Ref<MarbleMissionItem> MarbleMissionController::GetMarbleMissionItem(int index) const {
    const auto found = std::ranges::find_if(_marbleitemList,
                                            [index](const auto& cell) { return cell && cell->MarbleIndex() == index; });
    return found != _marbleitemList.end() ? *found : Ref<MarbleMissionItem>();
}

std::vector<Ref<MarbleMissionItem>> MarbleMissionController::GetDirectionMissionItems() const {
    std::vector<Ref<MarbleMissionItem>> crossroads;
    for (const auto& cell : _marbleitemList) {
        if (cell && cell->EventType() == MarbleEventType::Direction) crossroads.push_back(cell);
    }
    return crossroads;
}

bool MarbleMissionController::IsUpperPosition(int index) const {
    return std::ranges::count(_upperIndexs, index) > 0;
}

void MarbleMissionController::OnClickBack() {
    if (const auto pager = LobbyScrollController::Instance()) {
        pager->OnClickMoveContent(LobbyScrollType::Main, ShopLocationType::RecommendedShop, true,
                                  LobbyScrollController::kMoveSeconds);
    }
}

bool MarbleMissionController::IsRolling() const {
    return _diceGroup->IsActiveSelf() || _marbleCharactor->IsMoving();
}

void MarbleMissionController::OnClickPlayMusic() {
    if (_marbleCharactor->IsMoving() || _diceGroup->IsActive()) return;
    if (_isAdPlayType) return SecretMusicPlay();
    auto& ads = ADManager::Instance();
    if (ads.CanShowInterstitial(ADManager::IntersitialAdType::MarbleMission) && ads.IsValidAd(AdFormat::INTERSTITIAL)) {
        ads.ShowAd(AdFormat::INTERSTITIAL, RewardAdType::GamePlayCount, {}, _adResultQueue.Receiver());
        return;
    }
    PlayMusic();
}

void MarbleMissionController::PlayMusic() {
    if (std::exchange(_playBtnOneTimePushCheck, true)) return;
    if (!_musicInfo) return ReleaseGuard();
    auto& player = DataManager::PlayerInfo;
    player.SetPreGameMode(player.CurrGameMode);
    DataManager::InGameInfo.SetSelectedMusicIndex(_musicInfo->Index, false, false, true);
    player.SetCurrGameMode(GameModeType::ChallengeMode);
    const int cost = MissionSongPlay::PlayCost(GameModeType::ChallengeMode);
    if (player.Gold() < cost) {
        Refused();
        MissionSongPlay::AskForGoldShop();
        return;
    }
    SoundManagerEntryExtension::Play(FXSound::Ap_Use);
    _mainCharacter->SetActive(true);
    SpineUtility::SetAnimation(_mainCharacter, 0, _musicInfo->instrumentType == 1 ? "Piano" : "Guitar", false);
    if (const auto bar = CommonTopUIPopup::Instance()) bar->SetBlockImg(true);
    _isPaying = true;
    const float wait = SpineUtility::GetAnimationTime(_mainCharacter, "Guitar") + kAfterStrum;
    Tween::After(wait, Bind(this, &MarbleMissionController::PayForSong, cost));
}

void MarbleMissionController::PayForSong(int cost) {
    _isPaying = false;
    if (const auto bar = CommonTopUIPopup::Instance()) bar->SetBlockImg(false);
    if (PlayDataManager::LobbyProc().PlayGameUseGold(cost) != PlayDataResult::Success) {
        _mainCharacter->SetActive(false);
        return Refused();
    }
    auto& player = DataManager::PlayerInfo;
    AnalyticsManager::Instance().LogLevelStart(_musicInfo->Index, player.FloorLevel, player.CurrGameMode,
                                               "Lobby_MainPlay");
    TowerViewLink::ReleaseForSong();
}

// A play that does not start leaves the mode and the guard as they were.
void MarbleMissionController::Refused() {
    auto& player = DataManager::PlayerInfo;
    player.SetCurrGameMode(player.PreGameMode);
    ReleaseGuard();
}

void MarbleMissionController::SecretMusicPlay() {
    if (std::exchange(_playBtnOneTimePushCheck, true)) return;
    if (!_musicInfo) return ReleaseGuard();
    MissionSongPlay::PlayByVideo(MarbleSong(_musicInfo->Index), Bind(this, &MarbleMissionController::ReleaseGuard));
}

void MarbleMissionController::RefreshMarbleMusic() {
    if (_marbleCharactor->IsMoving() || std::exchange(_playBtnOneTimePushCheck, true)) return;
    MissionSongPlay::OfferNewSongs(RewardAdType::RefreshMarbleMusic, _adResultQueue,
                                   Bind(this, &MarbleMissionController::ReleaseGuard));
}

void MarbleMissionController::OnFrame() {
    KeepFoundPrizeInSight();
    const auto result = _adResultQueue.Take();
    if (!result) return;
    ReleaseGuard();
    if (!result->_rewardResult) return;
    switch (result->_adType) {
        case RewardAdType::GamePlayCount: return PlayMusic();
        case RewardAdType::SecretMusicBox:
            if (_musicInfo &&
                PlayDataManager::LobbyProc().SecretBoxAdsPlay(_musicInfo->Index) == PlayDataResult::Success) {
                MissionSongPlay::PlayFree(MarbleSong(_musicInfo->Index));
            }
            return;
        case RewardAdType::RefreshMarbleMusic:
            MissionManager::Instance().RefreshMarbleMusicMission();
            SetMarbleMusicInfo();
            _marbleCharactor->ChangeCharactor();
            return;
        default: return;
    }
}

} // namespace KVRT
