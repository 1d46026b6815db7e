/*
 * Runs the daily mission tab and its rows, together with the day's stamp. LoadData judges the
 * day's missions, copies them into row records, sorts them and redraws, while StampInfoUpdate
 * works out from the number of claimed rewards whether the stamp can be taken. A row claims its
 * reward or starts a song, and a claim reloads the tab through Instance so that the stamp's
 * progress follows. Rewards and stamps are recorded before their animations play. Ad results wait
 * in queues that OnFrame reads, and one-time guards turn away repeated taps.
 */
#include "rewards/missions/daily_mission_scroll_controller.h"

#include <algorithm>

#include "core/app/game_manager.h"
#include "core/util/sound_manager_entry_extension.h"
#include "data/play_data/play_data_manager.h"
#include "data/play_data/trade.h"
#include "data/queries/language_utility.h"
#include "data/queries/mission_queries.h"
#include "data/queries/music_queries.h"
#include "data/queries/tower_queries.h"
#include "data/save/off_line_data_manager.h"
#include "data/state/data_manager.h"
#include "engine/canvas/image.h"
#include "engine/canvas/scroll_rect.h"
#include "engine/skeleton/skeleton_graphic.h"
#include "lobby/scene/lobby_scene.h"
#include "lobby/tutorial/tutorial_manager.h"
#include "rewards/missions/mission_reward_flight.h"
#include "rewards/missions/mission_song_play.h"
#include "rewards/missions/mission_texts.h"
#include "services/analytics/analytics_manager.h"
#include "tower/model/tower_manager.h"
#include "ui/util/spine_utility.h"
#include "ui/widgets/common_button.h"
#include "ui/widgets/common_text.h"

namespace KVRT {
namespace {

using AdFormat = ADManager::AdFormat;
using RewardAdType = ADManager::RewardAdType;

// Leaves the finished stamp on view for half a second before the stamp tab opens.
constexpr float kStampTabDelay = 0.5f;

GameData::MissionInfoData& Missions() {
    return DataManager::MissionInfo;
}

MissionType TypeOf(const MissionInfoCSVData& row) {
    return MissionType(row.MissionType);
}

// Depends on the order of the enum: a type placed between GetStar and ChallengePoint becomes a
// mission with a play button.
bool IsPlayType(MissionType type) {
    return type >= MissionType::GetStar && type <= MissionType::ChallengePoint;
}

// Another range over the enum's order. StoredOrder must name the same types, or one of them would
// look up its object with order 0.
bool IsTowerObjectType(MissionType type) {
    return type >= MissionType::CreateObject && type <= MissionType::CompleteNextObject;
}

// Gives the place, within its tower, of the object that the mission asks for. Types without such
// an object get 0.
int StoredOrder(MissionType type) {
    const auto& missions = Missions();
    switch (type) {
        case MissionType::CreateObject: return missions.CreateObjectOrder;
        case MissionType::CreateNextObject: return missions.CreateNextObjectOrder;
        case MissionType::CompleteObject: return missions.CompleteObjectOrder;
        case MissionType::CompleteNextObject: return missions.CompleteNextObjectOrder;
        default: return 0;
    }
}

// A stored index of 0 counts as not set and falls back to the current tower: stored 3 gives 3,
// while stored 0 with tower 5 current gives 5.
int MissionTower() {
    const int stored = Missions().CreateMissionTowerIndex;
    return stored != 0 ? stored : TowerManager::Instance().CurTowerIndex;
}

} // namespace

// The tab.

void DailyMissionScrollController::LoadData() {
    // Blanks the stamp's panel first, as the same objects serve each load; StampInfoUpdate then
    // turns on the parts that its state needs.
    _missionCompleteBlockObj->SetActive(false);
    _stampMissionComplteCheckObj->SetActive(false);
    _stampMissionBtnSpine->SetActive(false);
    _stampMissionCompleteSpine->SetActive(false);
    _defaultBtnGroup->SetActive(false);
    _adBtnGroup->SetActive(false);
    _stampMissionProgressText->SetText("");
    _stampMissionBtnText->SetText("");
    _curDailyStampState = MissionState::None;
    _oneTimeCheck = false;
    // The routine waits a frame before it scrolls, by which time the rows below have been rebuilt.
    GameManager::Instance().StartTask(ScrollToTop());

    _tableData.clear();
    // Comes before the loop because it calls InitDailyMission, which can bring in a new day's
    // missions.
    StampInfoUpdate();
    bool changed = false;
    for (const auto& record : Missions().DailyMissionInfo.DailyMissionInfoList()) {
        const auto* row = MissionInfoUtility::GetMissionInfoData(record.MissionIndex);
        const auto* reward = MissionRewardInfoUtility::GetMissionRewardInfoData(record.RewardIndex);
        // A mission or reward that a later table dropped cannot be judged or paid.
        if (!row || !reward) continue;
        // With |= the check still runs for the missions after one that has changed; a
        // short-circuiting || would skip them. The answers are gathered for a single save after
        // the loop.
        changed |= MissionManager::Instance().CheckDailyMission(TypeOf(*row), row->MissionValue, false);
        bool isSimple = false;
        // The call also fills in isSimple, which is not used here; SetProgress asks again when the
        // row is drawn.
        const int value = MissionManager::Instance().GetDailyMissionValue(TypeOf(*row), isSimple);
        // Looked up again after the check, so that a mission it has just completed is read as
        // complete.
        const auto* checked = Missions().DailyMissionInfo.GetMissionInfo(record.MissionIndex);
        const bool complete = checked && checked->IsComplete;
        // A completed mission counts as full progress without a division. Otherwise 3 of 4 gives
        // 0.75, and a goal of 0 gives 0 instead of being divided by.
        _tableData.push_back({
            .MissionIndex = record.MissionIndex,
            .MissionTitle = LanguageUtility::GetDescription(row->MissionName),
            .MissionDesc = row->MissionDesc,
            .RewardType = RewardType(reward->RewardType),
            .RewardCount = reward->RewardValue,
            .IsComplete = complete,
            .IsGetReward = checked && checked->IsGetReward,
            .progressPer = complete                ? 1.f
                           : row->MissionValue > 0 ? float(value) / float(row->MissionValue)
                                                   : 0.f,
        });
    }
    if (changed) OffLineDataManager::Instance().SaveGameData();

    // Claimable first, then by progress, and the rewarded last; ties keep the day's order.
    const auto claimable = [](const auto& m) { return m.IsComplete && !m.IsGetReward; };
    const auto rewarded = [](const auto& m) { return m.IsComplete && m.IsGetReward; };
    // The last sort has the strongest say, and each keeps the earlier order among its ties.
    // Rewarded, half done and claimable become claimable, rewarded, half done after the first
    // sort. The second leaves that as it is, with progress 1, 1 and 0.5, and the third gives
    // claimable, half done, rewarded.
    std::ranges::stable_sort(_tableData, std::greater{}, claimable);
    std::ranges::stable_sort(_tableData, std::greater{}, &DailyMissionScrollItemInfo::progressPer);
    std::ranges::stable_sort(_tableData, std::less{}, rewarded);
    UpdateContents();
    RestartCountDown();
}

Routine DailyMissionScrollController::ScrollToTop() {
    co_await Wait::Frame();
    if (const auto scroll = CachedScrollRect()) scroll->SetVerticalNormalizedPosition(1);
}

void DailyMissionScrollController::StampInfoUpdate() {
    // Goes first so that the counts below belong to the current day. ShowTakenStamp calls this
    // method without the blanking that LoadData does, so the branches set the button, the bar and
    // the marks themselves.
    MissionManager::Instance().InitDailyMission(false);
    const auto& missions = Missions();
    const int count = int(missions.DailyMissionInfo.DailyMissionInfoList().size());
    const int rewarded = missions.DailyMissionInfo.GetCompleteCount();
    // One mission can be left out: with 5 in the day, 4 claimed rewards earn the stamp.
    const int target = std::max(count - 1, 0); // a day without missions owes its stamp no count below zero
    _defaultBtnGroup->SetActive(true);
    _adBtnGroup->SetActive(false);
    const std::string progress = fmt::format("{}/{}", rewarded, target);
    // Tested before the counts, so a taken stamp stays Complete however many rewards are claimed
    // later.
    if (missions.DailyStampGet) {
        _curDailyStampState = MissionState::Complete;
        // The button still takes taps after the stamp is taken, but OnGetDailyStamp turns them
        // away because the state is no longer CompleteWait.
        _stampMissionButton->SetInteractable(true);
        _completeLook.ApplyTo(_stampMissionBtnImg, _stampMissionBtnText, "");
        _stampMissionProgressImg->SetColor(_stampProgressCompleteColor);
        _stampMissionProgressImg->SetFillAmount(1);
        _stampMissionProgressText->SetText("");
        _stampMissionComplteCheckObj->SetActive(true);
        _missionCompleteBlockObj->SetActive(true);
        _stampMissionCompleteSpine->SetActive(true);
        SpineUtility::SetAnimation(_stampMissionCompleteSpine, 0, "Idle", true);
        _stampMissionBtnSpine->SetActive(false);
    } else if (rewarded < target) {
        _curDailyStampState = MissionState::Progress;
        _stampMissionButton->SetInteractable(false);
        _progressLook.ApplyTo(_stampMissionBtnImg, _stampMissionBtnText, "MISSION_DOING");
        _stampMissionProgressImg->SetColor(_stampProgressIngColor);
        // With 2 claimed of 4 the bar is half full.
        _stampMissionProgressImg->SetFillAmount(target > 0 ? float(rewarded) / float(target) : 0.f);
        _stampMissionProgressText->SetText(progress);
        _stampMissionComplteCheckObj->SetActive(false);
        _missionCompleteBlockObj->SetActive(false);
        _stampMissionBtnSpine->SetActive(false);
    } else {
        _curDailyStampState = MissionState::CompleteWait;
        // The video's button group is turned on in this state alone, the one that
        // OnAdGetDailyStamp accepts.
        _adBtnGroup->SetActive(true);
        _stampMissionButton->SetInteractable(true);
        _completeLook.ApplyTo(_stampMissionBtnImg, _stampMissionBtnText, "BUTTON_GET_REWARD");
        _stampMissionProgressImg->SetColor(_stampProgressCompleteColor);
        _stampMissionProgressImg->SetFillAmount(1);
        _stampMissionProgressText->SetText(progress);
        _stampMissionComplteCheckObj->SetActive(false);
        _missionCompleteBlockObj->SetActive(false);
        _stampMissionBtnSpine->SetActive(true);
    }
}

void DailyMissionScrollController::OnGetDailyStamp() {
    // The guard stays set through the animation and the change of tab; ShowStampTab releases it.
    if (_curDailyStampState != MissionState::CompleteWait || _oneTimeCheck) return;
    _oneTimeCheck = true;
    PlayStamp(false);
}

// The video's stamp keeps the guard until it is taken, so that one day gives one stamp or two, never more.
void DailyMissionScrollController::OnAdGetDailyStamp() {
    if (_curDailyStampState != MissionState::CompleteWait || _oneTimeCheck) return;
    _oneTimeCheck = true;
    auto& ads = ADManager::Instance();
    // With no video ready nothing will come back later to release the guard, so it is released
    // here after the message.
    if (!ads.IsValidAd(AdFormat::REWARDED_VIDEO)) {
        ads.ShowErrorMsg(AdFormat::REWARDED_VIDEO);
        _oneTimeCheck = false;
        return;
    }
    // A watched video only queues its result, and OnFrame then gives the stamp. An unsuccessful
    // end or an error releases the guard directly, as no result is queued for OnFrame.
    ads.ShowAd(AdFormat::REWARDED_VIDEO, RewardAdType::StampGet, {},
               Bind(this,
                    [](DailyMissionScrollController& self, bool success, RewardAdType type) {
                        if (success) return self._adResultQueue.Push(true, type);
                        self._oneTimeCheck = false;
                    }),
               Bind(this,
                    [](DailyMissionScrollController& self, std::string) {
                        self._oneTimeCheck = false;
                        ADManager::Instance().ShowErrorMsg(AdFormat::REWARDED_VIDEO);
                    }),
               true, false);
}

void DailyMissionScrollController::OnFrame() {
    const auto result = _adResultQueue.Take();
    if (!result) return;
    // The state is checked again because it may have changed between the tap and the end of the
    // video. A result that does not fit gives no stamp and just releases the guard.
    if (result->_rewardResult && result->_adType == RewardAdType::StampGet &&
        _curDailyStampState == MissionState::CompleteWait) {
        return PlayStamp(true);
    }
    _oneTimeCheck = false;
}

// The stamp is taken as it is asked for, a video's as soon as it has been watched: the mark only shows it.
void DailyMissionScrollController::PlayStamp(bool isAd) {
    // Recorded before the animation, so a tab closed midway does not lose the stamp. The state on
    // screen changes only when ShowTakenStamp runs at the end of Intro, and the guard covers the
    // time between.
    PlayDataManager::LobbyProc().DailyStampGet(isAd);
    _stampMissionCompleteSpine->SetActive(true);
    SoundManagerEntryExtension::Play(FXSound::MissionComplete);
    SpineUtility::SetAnimation(_stampMissionCompleteSpine, 0, "Intro", false,
                               {.complete = Bind(this, &DailyMissionScrollController::ShowTakenStamp)});
}

void DailyMissionScrollController::ShowTakenStamp() {
    // Redraws from the store, where the stamp is already recorded, and only then starts the wait,
    // so the player sees the panel's new state before the tab changes.
    StampInfoUpdate();
    Tween::After(kStampTabDelay, Bind(this, &DailyMissionScrollController::ShowStampTab));
}

void DailyMissionScrollController::ShowStampTab() {
    // With no lobby there is no tab to open, yet the guard is released all the same.
    if (const auto lobby = LobbyScene::Current()) lobby->SelectMissionTab(MissionOpenType::Stamp);
    _oneTimeCheck = false;
}

void DailyMissionScrollController::Close() {
    _countDown.Stop();
    DisableContent();
    // A result still waiting is dropped, so that it is not acted on when the tab opens again.
    _adResultQueue.Clear();
}

// A tab that stays open across the turnover shows the new day's missions.
void DailyMissionScrollController::OnAppPause(bool paused) {
    if (paused) return;
    // The missions are brought up to date on return even while the tab is hidden. Only an open tab
    // redraws, and its LoadData starts the countdown that is stopped here.
    _countDown.Stop();
    MissionManager::Instance().InitDailyMission(false);
    if (IsActiveAndEnabled()) LoadData();
}

void DailyMissionScrollController::OnDestroy() {
    _countDown.Stop();
    TableViewController::OnDestroy();
}

void DailyMissionScrollController::RestartCountDown() {
    // Counts to the next turnover. If that falls at 05:00 and it is now 10:00, today's has passed,
    // so a day is added and 19 hours remain, or 68400 seconds. At exactly 05:00 the comparison
    // gives a full day and not zero.
    const DateTime now = GameClock::Now();
    DateTime turnover = GameData::MissionInfoData::TodayResetTime();
    if (now >= turnover) turnover = turnover.AddDays(1);
    _countDown.Start(_clockRt, _dailyMissionRemaindTime, int((turnover - now).TotalSeconds()), false,
                     [] { MissionManager::Instance().InitDailyMission(false); });
}

// A row.

void DailyMissionItem::UpdateContent(const DailyMissionScrollItemInfo& data) {
    // Stored before SetUI, which takes what it draws from this copy; taps and ad results use it
    // later as well.
    _currentData = data;
    SetUI();
}

void DailyMissionItem::SetUI() {
    // The cell may have shown another mission before, so texts, marks, flags and a waiting ad
    // result are cleared here, ahead of the early return below.
    for (const auto& text : {_rewardCount, _missionTitle, _missionDesc, _missionProgressText, _missionBtnText}) {
        text->SetText("");
    }
    _rewardIcon->SetSprite(nullptr);
    _missionBtn->SetInteractable(true);
    _missionComplteCheckObj->SetActive(false);
    _missionCompleteBlockObj->SetActive(false);
    _missionBtnSpine->SetActive(false);
    // Removes the tutorial's tag that the Play3Music branch sets, so a reused cell does not carry
    // it to another mission.
    _missionBtn->GetNode().SetTag("");
    _isPlayType = _isWait = _oneTimeCheck = false;
    _adResultQueue.Clear();

    _missionCsvData = MissionInfoUtility::GetMissionInfoData(_currentData.MissionIndex);
    // Without a table entry the row stays blank, and OnClickMissionEvent ignores its taps by
    // testing the same pointer.
    if (!_missionCsvData) return;
    const MissionInfoCSVData& row = *_missionCsvData;
    _curState = !_currentData.IsComplete    ? MissionState::Progress
                : !_currentData.IsGetReward ? MissionState::CompleteWait
                                            : MissionState::Complete;
    // Reads _curState, so it has to follow the assignment above.
    SetProgress(row);

    const auto kind = std::size_t(_currentData.RewardType);
    // The kind serves as an index only when it is in range; past the pictures the sprite stays
    // null and the icon is hidden.
    if (kind < _rewardSprites.size()) _rewardIcon->SetSprite(_rewardSprites[kind]);
    _rewardIcon->SetActive(bool(_rewardIcon->GetSprite()));
    _rewardCount->SetText(fmt::format("x{}", _currentData.RewardCount));
    _missionTitle->SetText(_currentData.MissionTitle);

    // The description names the song whose star is wanted. When the song is not in the table the
    // text stays empty, as it was cleared above.
    if (TypeOf(row) == MissionType::GetStar) {
        const auto* song = MusicInfoUtility::GetMusicInfoData(DataManager::MissionInfo.GetStarMusicIndex);
        if (song) _missionDesc->SetText(LanguageUtility::GetDescriptionFormat(_currentData.MissionDesc, song->Title()));
    } else if (IsTowerObjectType(TypeOf(row))) {
        // Tower and order together pick out the object that the description names; with no such
        // slot the text stays empty.
        const auto* slot = TowerInteriorInfoUtility::GetInteriorData(MissionTower(), StoredOrder(TypeOf(row)));
        if (slot) {
            _missionDesc->SetText(LanguageUtility::GetDescriptionFormat(
                _currentData.MissionDesc, LanguageUtility::GetDescription(slot->ItemName)));
        }
    } else if (TypeOf(row) == MissionType::Play3Music) {
        // The tutorial points at this one.
        _missionBtn->GetNode().SetTag(TutorialManager::kTag);
    } else {
        _missionDesc->SetText(LanguageUtility::GetDescription(_currentData.MissionDesc));
    }

    switch (_curState) {
        case MissionState::Complete:
            SetButton(_looks.complete, "");
            _missionComplteCheckObj->SetActive(true);
            _missionCompleteBlockObj->SetActive(true);
            break;
        case MissionState::CompleteWait:
            _missionBtnSpine->SetActive(true);
            SetButton(_looks.complete, "BUTTON_GET_REWARD");
            break;
        default:
            // Both flags are worked out for an unfinished mission alone, so a wait for play does
            // not block a claim.
            _isPlayType = IsPlayType(TypeOf(row));
            _isWait = _isPlayType && TowerManager::Instance().IsPlayWait();
            if (_isPlayType && !_isWait) {
                // Modes other than ClearMode take the challenge look; the button does the same in
                // either case.
                const bool challenge = DataManager::PlayerInfo.CurrGameMode != GameModeType::ClearMode;
                SetButton(challenge ? _looks.challengePlay : _looks.play, "BUTTON_PLAY");
            } else {
                // There is nothing to start from here when the mission is not done by playing or
                // play has to wait, so the button is off.
                _missionBtn->SetInteractable(false);
                SetButton(_looks.progress, "MISSION_DOING");
            }
            break;
    }
}

void DailyMissionItem::SetProgress(const MissionInfoCSVData& row) {
    // Filled in by GetDailyMissionValue. A simple mission is all or nothing, 0/1 and then 1/1.
    // Others show their count: 2 of 5 reads 2/5 with the bar at 0.4, and a completed one reads 5/5
    // whatever its value is by now.
    bool isSimple = false;
    const int value = MissionManager::Instance().GetDailyMissionValue(TypeOf(row), isSimple);
    const int goal = isSimple ? 1 : row.MissionValue;
    if (_curState == MissionState::Progress) {
        _missionProgressImg->SetColor(_missionProgressIngColor);
        _missionProgressImg->SetFillAmount(isSimple ? 0.f : std::min(_currentData.progressPer, 1.f));
        _missionProgressText->SetText(fmt::format("{}/{}", isSimple ? 0 : value, goal));
    } else {
        _missionProgressImg->SetColor(_missionProgressCompleteColor);
        _missionProgressImg->SetFillAmount(1);
        _missionProgressText->SetText(fmt::format("{}/{}", goal, goal));
    }
}

void DailyMissionItem::SetButton(const MissionButtonLook& look, const std::string& key) {
    look.ApplyTo(_missionBtnImg, _missionBtnText, key);
}

void DailyMissionItem::OnClickMissionEvent() {
    // The test of the table entry also matters to PlayMusic, which reads the entry without a check
    // of its own.
    if (_curState == MissionState::Complete || _isWait || _oneTimeCheck || !_missionCsvData) return;
    _oneTimeCheck = true;
    if (_curState == MissionState::CompleteWait) return TakeReward();
    // An unfinished mission that is not done by playing has no action, so the guard goes straight
    // back.
    if (!_isPlayType) return ClearGuard();
    auto& ads = ADManager::Instance();
    if (ads.CanShowInterstitial(ADManager::IntersitialAdType::DailyMission) && ads.IsValidAd(AdFormat::INTERSTITIAL)) {
        // The song waits for the result tagged GamePlayCount, which OnFrame picks up. When no
        // interstitial is due or ready, PlayMusic runs directly.
        ads.ShowAd(AdFormat::INTERSTITIAL, RewardAdType::GamePlayCount, {}, _adResultQueue.Receiver());
        return;
    }
    PlayMusic();
}

void DailyMissionItem::TakeReward() {
    // Copied before the claim, since LoadData may replace _currentData while these values are
    // still needed for the flight.
    const int missionIndex = _currentData.MissionIndex;
    const RewardType type = _currentData.RewardType;
    const int amount = _currentData.RewardCount;
    // Taken with its goods at the tap, once: the flight shows it.
    const DailyMissionInfo& mission = Missions().DailyMissionInfo.GetOrAddMissionInfo(missionIndex);
    Trade claim;
    // Tested on the stored mission and not on the row, so a row drawn before an earlier claim does
    // not pay a second time.
    claim.Require(!mission.IsGetReward).Write([missionIndex, type, amount] {
        Missions().DailyMissionInfo.SetDailyMissionGetReward(missionIndex);
        PlayDataManager::LobbyProc().MissionReward(type, amount);
    });
    // A refused trade ends here without a log, a redraw or a flight, and the row can be tapped
    // again.
    if (claim.Make() != PlayDataResult::Success) return ClearGuard();
    // Counted after the trade, so the number includes this claim: the third reward of the day logs
    // Today_Mission_Reward_3.
    AnalyticsManager::Instance().LogEvent(
        fmt::format("Today_Mission_Reward_{}", Missions().DailyMissionInfo.GetCompleteCount()));
    // The list is drawn afresh now, so the row and the day's stamp show the claim while its goods fly; the redraw
    // may give this cell another mission, so the flight leaves from where it was tapped.
    const Vec3 from = GetNode().Position();
    if (const auto list = DailyMissionScrollController::Instance()) list->LoadData();
    FlyMissionReward(type, amount, from, RewardType::TicketBoost, {});
}

void DailyMissionItem::PlayMusic() {
    // The default song serves the other play missions, while GetStar must use its stored song, the
    // one its description names. A negative index starts nothing and releases the guard.
    int song = MusicGroupInfoUtility::GetDefaultMusicIndex(true, false);
    if (TypeOf(*_missionCsvData) == MissionType::GetStar) song = DataManager::MissionInfo.GetStarMusicIndex;
    if (song < 0) return ClearGuard();
    const MissionSongPlay::Song play{.index = song, .location = "Lobby_MissionPlay"};
    // A false return releases the guard at once; the callback serves for a release after the call.
    if (!MissionSongPlay::PlayForGold(play, Vec2(_missionBtn->GetNode().Position()),
                                      Bind(this, &DailyMissionItem::ClearGuard))) {
        ClearGuard();
    }
}

void DailyMissionItem::OnFrame() {
    const auto result = _adResultQueue.Take();
    if (!result) return;
    // The interstitial is over, so the song it held back starts now. Other results, a failed one
    // included, just free the row.
    if (result->_rewardResult && result->_adType == RewardAdType::GamePlayCount) return PlayMusic();
    ClearGuard();
}

} // namespace KVRT
