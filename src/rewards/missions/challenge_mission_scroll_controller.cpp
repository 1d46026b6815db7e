/*
 * Runs the challenge tab, its mission rows and the preview of the set's reward. LoadData copies
 * the stored missions into row records, sorts them and redraws. A tap on a row then claims its
 * reward or starts its song, and a claim loads the tab again so that the rows and the set's
 * progress agree with the store. Rewards are written to the player's data first and animated
 * afterwards. Ad results wait in a queue that OnFrame reads, and a one-time guard holds off
 * further taps until the action in progress ends or fails.
 */
#include "rewards/missions/challenge_mission_scroll_controller.h"

#include <algorithm>

#include "core/app/game_manager.h"
#include "core/util/sound_manager_entry_extension.h"
#include "core/view/gray_ui.h"
#include "data/play_data/play_data_manager.h"
#include "data/play_data/trade.h"
#include "data/queries/key_value_info_utility.h"
#include "data/queries/language_utility.h"
#include "data/queries/mission_queries.h"
#include "data/queries/music_queries.h"
#include "data/save/off_line_data_manager.h"
#include "data/state/data_manager.h"
#include "engine/canvas/image.h"
#include "engine/canvas/scroll_rect.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "lobby/scene/lobby_scene.h"
#include "rewards/missions/mission_reward_flight.h"
#include "rewards/missions/mission_song_play.h"
#include "rewards/missions/mission_texts.h"
#include "services/analytics/analytics_manager.h"
#include "tower/model/tower_manager.h"
#include "ui/goods/goods_get_manager.h"
#include "ui/popup/message_box_utility.h"
#include "ui/top_bar/common_top_ui_popup.h"
#include "ui/util/spine_utility.h"
#include "ui/widgets/common_button.h"
#include "ui/widgets/common_text.h"

namespace KVRT {
namespace {

using AdFormat = ADManager::AdFormat;
using RewardAdType = ADManager::RewardAdType;

GameData::MissionInfoData& Missions() {
    return DataManager::MissionInfo;
}

MissionSongPlay::Song ChallengeSong(int index) {
    return {.index = index, .toChallenge = true, .location = "Lobby_ChallengeMissionPlay"};
}

// Does nothing while no lobby scene is current, so the claims can call it without checking.
void RefreshLobbyBadges() {
    if (const auto lobby = LobbyScene::Current()) lobby->CheckMissionNotice();
}

} // namespace

// The tab.

void ChallengeMissionScrollController::Init() {
    // Puts the header back to a blank state, since LoadData can run many times on the same
    // objects. The state stays None until ChallengeMissionInfoUpdate picks the real one.
    _oneTimeCheck = false;
    _progressTxt->SetText("");
    _groupBtnTxt->SetText("");
    _completeCheckObj->SetActive(false);
    _completeBlockObj->SetActive(false);
    _completeSpine->SetActive(false);
    _groupBtnSpine->SetActive(false);
    _curChallengeMissionState = MissionState::None;
    _rewardIcon->SetSprite(nullptr);
}

void ChallengeMissionScrollController::LoadData() {
    // Must come first: it blanks the header and drops the tap guard, and
    // ChallengeMissionInfoUpdate then fills the header in. The other way round, the state would be
    // left at None and the icon empty.
    Init();
    // Started before the rows are rebuilt; the routine waits a frame, so the position is set after
    // UpdateContents below has run.
    GameManager::Instance().StartTask(ScrollToTop());
    _tableData.clear();
    // Also calls InitChallengeMission, so it has to run before the loop walks the mission list.
    ChallengeMissionInfoUpdate();
    auto& manager = MissionManager::Instance();
    for (const auto& record : Missions().ChallengeMissionInfo.ChallengeMissionInfoList()) {
        // The check comes before the copy, so that a completion it records reaches the row.
        manager.CheckChallengeMission(record.MusicIndex);
        const auto* reward = MissionRewardInfoUtility::GetMissionRewardInfoData(record.RewardIndex);
        const auto* song = MusicInfoUtility::GetMusicInfoData(record.MusicIndex);
        // A song or reward missing from the tables still gives a row, with an empty title, or with
        // RewardType::None and a count of 0.
        _tableData.push_back({
            .MusicIndex = record.MusicIndex,
            .MissionTitle = song ? song->Title() : std::string(),
            .MissionLevel = record.MissionLevel,
            .RewardType = reward ? RewardType(reward->RewardType) : RewardType::None,
            .RewardCount = reward ? reward->RewardValue : 0,
            .CurScore = record.CurScore,
            .GoalScore = record.GoalScore,
            .IsComplete = record.IsComplete,
            .IsGetReward = record.IsGetReward,
        });
    }
    // By level; the claimable ahead of the open, and the claimed last.
    const auto claimable = [](const auto& m) { return m.IsComplete && !m.IsGetReward; };
    const auto claimed = [](const auto& m) { return m.IsComplete && m.IsGetReward; };
    // Three stable sorts, the weakest key first, since each keeps the earlier order among its
    // ties. Claimed level 1, open level 1, claimable level 3 and claimable level 2 come out as
    // claimable 2, claimable 3, open 1, claimed 1. Swapping the calls changes which key wins.
    std::ranges::stable_sort(_tableData, std::less{}, &ChallengeMissionScrollItemInfo::MissionLevel);
    // With greater, true goes ahead of false and the claimable rows rise; the next sort uses less,
    // which sinks the claimed rows to the end.
    std::ranges::stable_sort(_tableData, std::greater{}, claimable);
    std::ranges::stable_sort(_tableData, std::less{}, claimed);
    UpdateContents();
    RestartCountDown();
    _refreshGroup->SetActive(true);
}

Routine ChallengeMissionScrollController::ScrollToTop() {
    // Position 1 is the top of the list.
    co_await Wait::Frame();
    if (const auto scroll = CachedScrollRect()) scroll->SetVerticalNormalizedPosition(1);
}

void ChallengeMissionScrollController::ChallengeMissionInfoUpdate() {
    // Redraws the header and derives the set's state: Complete once the set's reward is taken,
    // Progress while some missions are unclaimed, CompleteWait when all are claimed and the set's
    // own reward is due. Both buttons of the tab act on that state, so this has to run after a
    // change to the missions.
    MissionManager::Instance().InitChallengeMission();
    auto& missions = Missions();
    const int count = int(missions.ChallengeMissionInfo.ChallengeMissionInfoList().size());
    const int claimed = missions.ChallengeMissionInfo.GetCompleteCount();
    const auto* group = SpecialMusicGroupUtility::GetSpecialMusicGroupInfo(missions.ChallengeMissionOrder);
    // The icon promises what OnGetChallengeRewardEvent pays: songs when the current order has a
    // music group, rubies when it has none. Both must use the same lookup.
    _rewardIcon->SetSprite(group ? _musicRewardSprite : _rubyRewardSprite);
    // Greyed by the same flag that leads OnClickRefreshButton to refuse the tap.
    _refreshGray->SetGrayMaterial(missions.ChallengeMissionGetReward);
    _groupBtnSpine->SetActive(false);
    // Tested first, so a taken set stays Complete whatever the counts say.
    if (missions.ChallengeMissionGetReward) {
        _curChallengeMissionState = MissionState::Complete;
        _progressImg->SetColor(_completeColor);
        _progressImg->SetFillAmount(1);
        _progressTxt->SetText("");
        _completeLook.ApplyTo(_groupBtnImg, _groupBtnTxt, "");
        _completeCheckObj->SetActive(true);
        _completeBlockObj->SetActive(true);
        _completeSpine->SetActive(true);
        SpineUtility::SetAnimation(_completeSpine, 0, "Idle", true);
    } else if (claimed < count) {
        _curChallengeMissionState = MissionState::Progress;
        _progressImg->SetColor(_progressColor);
        // The count is above zero here, since claimed is below it. With 3 of 12 claimed the bar
        // fills to 0.25 and the text reads 3/12.
        _progressImg->SetFillAmount(float(claimed) / float(count));
        _progressTxt->SetText(fmt::format("{}/{}", claimed, count));
        _progressLook.ApplyTo(_groupBtnImg, _groupBtnTxt, "MISSION_GROUP_DETAIL");
    } else {
        _curChallengeMissionState = MissionState::CompleteWait;
        _progressImg->SetColor(_completeColor);
        _progressImg->SetFillAmount(1);
        _progressTxt->SetText(fmt::format("{}/{}", claimed, count));
        _completeLook.ApplyTo(_groupBtnImg, _groupBtnTxt, "BUTTON_GET_REWARD");
        _groupBtnSpine->SetActive(true);
    }
}

void ChallengeMissionScrollController::OnGetChallengeRewardEvent() {
    // One button with three meanings: nothing once the reward is taken, a preview of the songs
    // while missions are unclaimed, and the claim itself when all are claimed. The guard is set
    // before any of the work, so a second tap during the animation is turned away.
    if (_curChallengeMissionState == MissionState::Complete || _oneTimeCheck) return;
    _oneTimeCheck = true;
    if (_curChallengeMissionState == MissionState::Progress) {
        const auto* group = SpecialMusicGroupUtility::GetSpecialMusicGroupInfo(Missions().ChallengeMissionOrder);
        // Without a music group there are no songs to preview, and the tap just releases the
        // guard.
        if (const auto bar = CommonTopUIPopup::Instance(); bar && group) bar->OnOpenMissionRewardPop(group->GroupName);
        return ClearGuard();
    }
    // The set's reward is taken at the tap; the animations show it.
    const int order = Missions().ChallengeMissionOrder;
    // Looked up before the claim, because the claim advances the stored order and a later lookup
    // would find the next set. With order 4 the write stores 5, while the log and the flight still
    // speak of group 4.
    const bool hasGroup = SpecialMusicGroupUtility::GetSpecialMusicGroupInfo(order);
    const int rubies = KeyValueInfoUtility::GetValue<int>("DEFAULT_CHALLENGE_COMPLITE_REWARD");
    Trade claim;
    // Makes the claim one-time: a reward already marked as taken fails this condition.
    claim.Require(!Missions().ChallengeMissionGetReward);
    if (hasGroup) {
        // The set's songs open by the order of the last set rewarded: nothing else is granted.
        claim.Write([order] {
            auto& missions = Missions();
            missions.SetChallengeOrder(order + 1);
            missions.SetChallengeMissionGetReward(true);
            missions.SetChallengeMissionGetRewardLastOrder(order);
        });
    } else {
        // The rubies and the mark that they were paid belong to one write, so neither is recorded
        // by a separate step.
        claim.Write([rubies] {
            PlayDataManager::LobbyProc().MissionReward(RewardType::Ruby, rubies);
            Missions().SetChallengeMissionGetReward(true);
        });
    }
    // Nothing is logged, redrawn or played after a failure, and the guard is released so that the
    // player can tap again.
    if (claim.Make() != PlayDataResult::Success) return ClearGuard();
    if (hasGroup) AnalyticsManager::Instance().LogEvent(fmt::format("Challenge_Mission_Reward_GroupIdx_{}", order));
    // The panel shows the set taken at once; its stamp and the flight follow.
    ChallengeMissionInfoUpdate();
    RefreshLobbyBadges();
    SoundManagerEntryExtension::Play(FXSound::MissionComplete);
    // Has to follow ChallengeMissionInfoUpdate, which turns the spine on and sets its Idle loop;
    // Intro then takes over the same track 0. The end of Intro starts the flight, and the end of
    // the flight releases the guard.
    SpineUtility::SetAnimation(
        _completeSpine, 0, "Intro", false,
        {.complete = hasGroup ? Bind(this, &ChallengeMissionScrollController::ShowGroup, order)
                              : Bind(this, &ChallengeMissionScrollController::ShowRubies, rubies)});
}

void ChallengeMissionScrollController::ShowGroup(int order) {
    // The order comes as a parameter because the stored one has already moved past this set. The
    // songs were opened by the claim; here they are only counted and shown.
    int pianos = 0, guitars = 0;
    if (const auto* group = SpecialMusicGroupUtility::GetSpecialMusicGroupInfo(order)) {
        for (const int index : group->MusicIndex) {
            // A song missing from the table is not counted. An instrumentType of 1 counts as piano
            // and other values as guitar, so types 1, 0, 1 give 2 pianos and 1 guitar.
            if (const auto* song = MusicInfoUtility::GetMusicInfoData(index))
                ++(song->instrumentType == 1 ? pianos : guitars);
        }
    }
    const auto goods = GoodsGetManager::Instance();
    const Vec3 from = GetNode().Position();
    if (goods && pianos > 0) goods->SetGoodsGetAnimation(GoodsType::PianoMusic, from, pianos, true, true, true);
    if (goods && guitars > 0) goods->SetGoodsGetAnimation(GoodsType::GuitarMusic, from, guitars, true, true, true);
    const Action<> landed = Bind(this, [](ChallengeMissionScrollController& self) {
        self.ChallengeMissionInfoUpdate();
        self.ClearGuard();
        RefreshLobbyBadges();
    });
    // With no goods manager there is no flight to wait for, so the ending runs at once; otherwise
    // the guard would stay set.
    if (!goods) return landed();
    goods->StartGoodsGetAnimation(0, landed);
}

void ChallengeMissionScrollController::ShowRubies(int rubies) {
    SoundManagerEntryExtension::Play(FXSound::MissionComplete);
    // The ending finds the tab through Instance instead of holding this object. With no tab left
    // it still refreshes the lobby's badges.
    FlyMissionReward(RewardType::Ruby, rubies, GetNode().Position(), RewardType::Ruby, [] {
        if (const auto tab = Instance()) {
            tab->ChallengeMissionInfoUpdate();
            tab->ClearGuard();
        }
        RefreshLobbyBadges();
    });
}

void ChallengeMissionScrollController::OnClickRefreshButton() {
    // The guard set here is released by the callback handed to the offer, or by OnFrame once a
    // result is in the queue.
    if (_curChallengeMissionState == MissionState::Complete || _oneTimeCheck) return;
    _oneTimeCheck = true;
    MissionSongPlay::OfferNewSongs(RewardAdType::RefreshChallenge, _adResultQueue,
                                   Bind(this, &ChallengeMissionScrollController::ClearGuard));
}

void ChallengeMissionScrollController::OnFrame() {
    // Ad results are acted on here, one a frame, and not inside the ad's own callback.
    const auto result = _adResultQueue.Take();
    if (!result) return;
    ClearGuard();
    // The guard is released for whatever result came, but new missions are given only for a
    // rewarded one of the refresh type.
    if (!result->_rewardResult || result->_adType != RewardAdType::RefreshChallenge) return;
    // Replaced, saved, then drawn: the new missions are handed to the save before the player sees
    // them.
    MissionManager::Instance().RefreshChallengeMission();
    OffLineDataManager::Instance().SaveGameData();
    LoadData();
}

void ChallengeMissionScrollController::Close() {
    // Stopped first, so that the countdown does not go on writing to a tab whose content is
    // disabled.
    _countDown.Stop();
    DisableContent();
}

void ChallengeMissionScrollController::OnAppPause(bool paused) {
    // Works out the remaining time afresh from the clock after a pause. The check for a running
    // countdown keeps a closed tab, whose countdown Close has stopped, from starting it again.
    if (!paused && _countDown.IsRunning()) RestartCountDown();
}

void ChallengeMissionScrollController::OnDestroy() {
    _countDown.Stop();
    _adResultQueue.Clear();
    TableViewController::OnDestroy();
}

void ChallengeMissionScrollController::RestartCountDown() {
    // The time left is the stored refresh time less the present, cut to whole seconds: 90.7
    // seconds gives 90.
    _countDown.Start(_clockRt, _remainTimeTxt, int((Missions().ChallengeRefreshTime - GameClock::Now()).TotalSeconds()),
                     true, [] { MissionManager::Instance().InitChallengeMission(); });
}

// A row.

void ChallengeMissionItem::UpdateContent(const ChallengeMissionScrollItemInfo& row) {
    // A cell may have shown another mission before, so its flags, texts, pictures and marks are
    // cleared ahead of the new ones. Clearing the queue drops an ad result that was meant for the
    // former mission.
    _oneTimeCheck = _isWait = _isAdPlayType = false;
    _adResultQueue.Clear();
    for (const auto& text : {_rewardCount, _title, _scoreTxt, _btnTxt}) text->SetText("");
    _rewardIcon->SetSprite(nullptr);
    _levelBadge->SetSprite(nullptr);
    for (const auto& node : {_completeCheckObj, _completeBlockObj, _progressGroup, _clearGroup}) node->SetActive(false);
    _btnSpine->SetActive(false);
    _currentData = row;

    // IsGetReward counts only together with IsComplete; a mission that is not complete shows as
    // Progress whatever the other flag says.
    _curState = row.IsComplete && row.IsGetReward ? MissionState::Complete
                : row.IsComplete                  ? MissionState::CompleteWait
                                                  : MissionState::Progress;
    if (_curState == MissionState::Progress) {
        _progressGroup->SetActive(true);
        _scoreTxt->SetText(ScoreAgainstGoal(row.CurScore, row.GoalScore, _curScoreColor, _goalScoreColor));
    } else {
        _clearGroup->SetActive(true);
    }
    // A kind or level that the pictures do not cover shows none.
    if (const auto kind = std::size_t(row.RewardType); kind < _rewardSprites.size()) {
        _rewardIcon->SetSprite(_rewardSprites[kind]);
    }
    // Levels count from 1 and the pictures from 0, so level 3 takes index 2. Level 0 and below are
    // turned away before the subtraction.
    if (row.MissionLevel >= 1 && std::size_t(row.MissionLevel) <= _levelSprites.size()) {
        _levelBadge->SetSprite(_levelSprites[row.MissionLevel - 1]);
    }
    // Hidden when no picture was found, rather than left on as an empty image.
    _rewardIcon->SetActive(bool(_rewardIcon->GetSprite()));
    _levelBadge->SetActive(bool(_levelBadge->GetSprite()));
    _rewardCount->SetText(fmt::format("x{}", row.RewardCount));
    _title->SetText(row.MissionTitle);

    switch (_curState) {
        case MissionState::Complete:
            _looks.complete.ApplyTo(_btnImg, _btnTxt, "");
            _completeCheckObj->SetActive(true);
            _completeBlockObj->SetActive(true);
            break;
        case MissionState::CompleteWait:
            _btnSpine->SetActive(true);
            _looks.complete.ApplyTo(_btnImg, _btnTxt, "BUTTON_GET_REWARD");
            break;
        default:
            // Asked for an unfinished mission alone, so a finished one can be claimed even while
            // play has to wait.
            _isWait = TowerManager::Instance().IsPlayWait();
            if (_isWait) {
                _looks.progress.ApplyTo(_btnImg, _btnTxt, "BUTTON_WAITING_INSTALL");
            } else {
                _looks.challengePlay.ApplyTo(_btnImg, _btnTxt, "BUTTON_PLAY");
            }
            break;
    }
    // Lets OnClickMissionEvent send this song to the video path instead of the gold one.
    _isAdPlayType = MissionSongPlay::IsAdPlayType(MusicInfoUtility::GetMusicInfoData(row.MusicIndex));
}

void ChallengeMissionItem::OnClickMissionEvent() {
    // The order of the checks matters: a claim comes before the questions about ads, and a song
    // played for a video skips the interstitial. The guard covers whichever path follows, so a
    // path that ends without a redraw has to release it.
    if (_curState == MissionState::Complete || _isWait || _oneTimeCheck) return;
    _oneTimeCheck = true;
    if (_curState == MissionState::CompleteWait) return Claim();
    if (_isAdPlayType) return SecretMusicPlay();
    auto& ads = ADManager::Instance();
    if (ads.CanShowInterstitial(ADManager::IntersitialAdType::ChallengeMission) &&
        ads.IsValidAd(AdFormat::INTERSTITIAL)) {
        // The song does not start yet. The result is tagged GamePlayCount, and OnFrame calls
        // PlayMusic when it sees that tag.
        ads.ShowAd(AdFormat::INTERSTITIAL, RewardAdType::GamePlayCount, {}, _adResultQueue.Receiver());
        return;
    }
    PlayMusic();
}

void ChallengeMissionItem::Claim() {
    // Copied out first, because LoadData below may give this cell another mission and overwrite
    // _currentData.
    const int song = _currentData.MusicIndex, level = _currentData.MissionLevel, amount = _currentData.RewardCount;
    const RewardType type = _currentData.RewardType;
    // Taken with its goods at the tap, once: the flight shows it.
    const auto* mission = Missions().ChallengeMissionInfo.GetMissionInfo(song);
    Trade claim;
    // Judged on the stored mission and not on the row's copy, which may be out of date. When the
    // store has no mission for the song the pointer is null, and the condition is false before the
    // flags are read.
    claim.Require(mission && mission->IsComplete && !mission->IsGetReward).Write([song, type, amount] {
        Missions().ChallengeMissionInfo.SetChallengeMissionGetReward(song);
        PlayDataManager::LobbyProc().MissionReward(type, amount);
    });
    // Success needs no ClearGuard, as the redraw through LoadData resets the guard in
    // UpdateContent.
    if (claim.Make() != PlayDataResult::Success) return ClearGuard();
    AnalyticsManager::Instance().LogEvent(fmt::format("Challenge_Mission_Reward_Lv_{}", level));
    // Drawn afresh at once: the flight only shows the claim.
    const Vec3 from = GetNode().Position();
    if (const auto tab = ChallengeMissionScrollController::Instance()) tab->LoadData();
    RefreshLobbyBadges();
    FlyMissionReward(type, amount, from, RewardType::EnduranceItem, {});
}

void ChallengeMissionItem::PlayMusic() {
    // Reached straight from a tap, or from OnFrame after an interstitial. A negative index starts
    // nothing and releases the guard.
    if (_currentData.MusicIndex < 0) return ClearGuard();
    // The guard has two ways out: here when the call returns false, and through the callback
    // passed to it.
    if (!MissionSongPlay::PlayForGold(ChallengeSong(_currentData.MusicIndex), Vec2(_btnImg->GetNode().Position()),
                                      Bind(this, &ChallengeMissionItem::ClearGuard))) {
        ClearGuard();
    }
}

void ChallengeMissionItem::SecretMusicPlay() {
    MissionSongPlay::PlayByVideo(ChallengeSong(_currentData.MusicIndex), Bind(this, &ChallengeMissionItem::ClearGuard));
}

void ChallengeMissionItem::OnFrame() {
    const auto result = _adResultQueue.Take();
    if (!result) return;
    // A result without its reward starts no song and leaves the row ready for another tap.
    if (!result->_rewardResult) return ClearGuard();
    if (result->_adType == RewardAdType::GamePlayCount) return PlayMusic();
    if (result->_adType == RewardAdType::SecretMusicBox &&
        PlayDataManager::LobbyProc().SecretBoxAdsPlay(_currentData.MusicIndex) == PlayDataResult::Success) {
        return MissionSongPlay::PlayFree(ChallengeSong(_currentData.MusicIndex));
    }
    ClearGuard();
}

// The group's preview.

void ChallengeRewardScrollController::LoadData() {
    if (const auto scroll = CachedScrollRect()) scroll->SetVerticalNormalizedPosition(1);
    _tableData.clear();
    // Uses the same lookup as the claim: the group's songs, or a single ruby line when the order
    // has no group. Songs missing from the table are left out.
    const auto* group = SpecialMusicGroupUtility::GetSpecialMusicGroupInfo(Missions().ChallengeMissionOrder);
    if (group) {
        std::shared_ptr<Sprite> picture;
        for (const int index : group->MusicIndex) {
            const auto* song = MusicInfoUtility::GetMusicInfoData(index);
            if (!song) continue;
            if (song->instrumentType == 1) picture = _pianoSprite;
            if (song->instrumentType == 0) picture = _guitarSprite;
            _tableData.push_back({index, song->Title(), song->Artist(), picture});
        }
    } else {
        const std::string ruby = LanguageUtility::GetDescription("MISSION_RUBY_REWARD");
        // The amount is read from the same key as the claim, so the preview and the payment show
        // one number.
        _tableData.push_back(
            {0, ruby, fmt::format("x{}", KeyValueInfoUtility::GetValue<int>("DEFAULT_CHALLENGE_COMPLITE_REWARD")),
             _rubySprite});
    }
    UpdateContents();
}

void ChallengeMissionRewardItem::UpdateContent(const ChallengeMissionRewardInfo& row) {
    _group->SetActive(true);
    _image->SetSprite(row.ItemSprite);
    _name->SetText(row.ItemName);
    _desc->SetText(row.ItemDesc);
}

} // namespace KVRT
