/*
 * Runs the reveal of a secret song, from the opening transition to the answer given to the caller.
 * Open leads to Reveal, whose animation shows the song's details on an event and starts the
 * preview on completion. CheckPrevMusic waits out the clip, then brings the lobby's music back and
 * shows the replay button. _playBtnOneTimePushCheck is shared by the replay, unlock and close
 * buttons, so that one pending action blocks the others. Each way out goes through Close, and the
 * callback runs once the closing transition ends.
 */
#include "lobby/music/secret_music_popup.h"

#include "core/tasks/wait_second.h"
#include "core/util/sound_manager_entry_extension.h"
#include "data/queries/language_utility.h"
#include "data/queries/music_queries.h"
#include "data/state/data_manager.h"
#include "engine/canvas/text.h"
#include "gamemode/sound/sound_manager.h"
#include "lobby/music/music_preview_button.h"
#include "ui/popup/tween_animation_utility.h"
#include "ui/util/spine_utility.h"

namespace KVRT {
namespace {

constexpr auto kVideo = ADManager::AdFormat::REWARDED_VIDEO;
constexpr auto kReward = ADManager::RewardAdType::SecretMusicBox;

} // namespace

void SecretMusicPopup::Open(int musicidx, SecretMusicPopType type, Action<bool> onClosed) {
    const MusicInfoCSVData* song = MusicInfoUtility::GetMusicInfoData(musicidx);
    // An unknown song answers false at once and leaves the popup's state as it was.
    if (!song) return onClosed(false);

    PlayerInfoData& player = DataManager::PlayerInfo;
    _musicInfo = song;
    _isVip = !player.NeedsVideo();
    _onClosed = std::move(onClosed);
    _openType = type;
    _isOpen = true;
    // A result left from an earlier opening would otherwise close this one as if its video had
    // been watched.
    _adResultQueue.Clear();
    DataManager::InGameInfo.SetSelectedMusicIndex(musicidx);
    player.MusicInfo.SetMusicInit(musicidx);

    _musicInfoGroup->SetActive(false);
    _secretMusicSpine->SetActive(false);
    _playPrevBtnObj->SetActive(false);
    _title->SetText(song->Title());
    _singer->SetText(song->Artist());
    _playBtn.Show(player.CurrGameMode);
    _adIcons.Show();

    AddPopUpIInterface();
    SetActive(true);
    UpdateFont();
    _transition.Open(objMainUIGroup, _bgImage, _bgAlphaMaxValue, Bind(this, &SecretMusicPopup::Reveal));
}

void SecretMusicPopup::UpdateFont() {
    _descTxt->SetText(
        LanguageUtility::GetDescription(_isVip ? "LOBBY_MUSICBOX_OPEN_VIP_MSG" : "LOBBY_MUSICBOX_OPEN_MSG"));
    _btnTxt->SetText(LanguageUtility::GetDescription("BUTTON_PLAY"));
}

void SecretMusicPopup::Reveal() {
    // The popup may have been closed while the opening transition was still running.
    if (!_isOpen) return;
    const auto instrument = InstrumentType(_musicInfo->instrumentType);
    if (instrument == InstrumentType::CLASSIC_GUITAR) _secretMusicSpine->SetSkin("Guitar");
    if (instrument == InstrumentType::PIANO) _secretMusicSpine->SetSkin("Piano");
    _secretMusicSpine->SetToSetupPose();
    SoundManagerEntryExtension::Play(FXSound::SecretMusicUnlock);
    _secretMusicSpine->SetActive(true);
    SpineUtility::SetAnimation(_secretMusicSpine, 0, "Intro", false,
                               {.isBlend = true,
                                .complete = Bind(this, &SecretMusicPopup::OnRevealed),
                                .spineEvent = Bind(this, &SecretMusicPopup::OnRevealEvent)});
}

void SecretMusicPopup::OnRevealEvent(const SkeletonEvent& event) {
    // The song's details stay hidden until the animation itself gives this cue.
    if (event.name == "TXT" && event.value == 1) _musicInfoGroup->SetActive(true);
}

void SecretMusicPopup::OnRevealed() {
    _isDownload = true;
    StartPreview(false);
    SpineUtility::AddAnimation(_secretMusicSpine, 0, "Idle", true, {.isBlend = true});
}

void SecretMusicPopup::OnClickPlay() {
    // Nothing to replay before a first preview. The guard raised next stays up until
    // OnPreviewBegan lowers it, so quick taps start one replay.
    if (_playBtnOneTimePushCheck || !_isDownload) return;
    _playBtnOneTimePushCheck = true;
    _playPrevBtnObj->SetActive(false);
    SpineUtility::SetAnimation(_secretMusicSpine, 0, "Idle", true, {.isBlend = true});
    StartPreview(true);
}

void SecretMusicPopup::StartPreview(bool isReplay) {
    SoundManager& sound = SoundManager::Instance();
    sound.FadeSound(sound.BGMSound(), false, _fadeTime);
    // Both outcomes end in OnPreviewBegan; the second callback passes a length of 0, which skips
    // the fade-in and the wait.
    sound.PlayPrevMusic(_musicInfo->Index, false, false, Bind(this, &SecretMusicPopup::OnPreviewBegan, isReplay),
                        Bind(this, &SecretMusicPopup::OnPreviewBegan, isReplay, 0.f));
}

void SecretMusicPopup::OnPreviewBegan(bool isReplay, float length) {
    if (!_isOpen) return;
    SoundManager& sound = SoundManager::Instance();
    if (length != 0) sound.FadeSound(sound.PreviewBGM(), true, _fadeTime);
    // The wait for the previous clip must end here, or it would cut the new one short. A 30-second
    // clip replayed after 20 would stop 10 seconds in.
    _prevMusicCheckCoroutine.Stop();
    _prevMusicCheckCoroutine = StartTask(CheckPrevMusic(length));
    if (isReplay) ClearGuard();
}

Routine SecretMusicPopup::CheckPrevMusic(float time) {
    co_await WaitSecond::Get(time);
    MusicPreviewButton::FadeMusic(true);
    SoundManager::Instance().StopPrevMusic();
    _playPrevBtnObj->SetActive(true);
}

void SecretMusicPopup::OnClickUnlockMusic() {
    // Tests and raises the guard in one step, so a second tap returns here. A player who needs no
    // video gets the answer true straight away.
    if (std::exchange(_playBtnOneTimePushCheck, true)) return;
    if (_isVip) return Close(true);
    ADManager& ads = ADManager::Instance();
    if (!ads.IsValidAd(kVideo)) return OnVideoError();
    ads.ShowAd(kVideo, kReward, {}, _adResultQueue.Receiver(Bind(this, &SecretMusicPopup::ClearGuard)),
               Bind(this, &SecretMusicPopup::OnVideoError), true, false);
}

void SecretMusicPopup::OnVideoError() {
    ClearGuard();
    ADManager::Instance().ShowErrorMsg(kVideo);
}

void SecretMusicPopup::OnFrame() {
    _transition.Settle();
    const auto result = _adResultQueue.Take();
    // Only a rewarded result of this popup's type closes it with true; after others it stays open.
    if (result && result->_rewardResult && result->_adType == kReward) Close(true);
}

void SecretMusicPopup::OnClickClose() {
    if (!_playBtnOneTimePushCheck) Close(false);
}

void SecretMusicPopup::Close(bool result) {
    // A second call finds the popup closed and returns, so the callback isn't run twice.
    if (!std::exchange(_isOpen, false)) return;
    ClearGuard();
    RemovePopUpIInterface();

    SoundManager& sound = SoundManager::Instance();
    if (_isDownload) {
        // The clip is stopped by the fade's callback, so that it can die away over _fadeTime
        // first.
        sound.FadeSound(sound.PreviewBGM(), false, _fadeTime, 0, Bind(sound, &SoundManager::StopPrevMusic));
    }
    // The lobby's music returns only when a popup opened as Icon is declined. Otherwise the
    // background source is cleared if it is still playing.
    if (_openType == SecretMusicPopType::Icon && !result) {
        MusicPreviewButton::FadeMusic(true);
    } else if (sound.BGMSound()->IsPlaying()) {
        sound.ClearAudioSource(sound.BGMSound());
    }
    _transition.Close(objMainUIGroup, _bgImage, _bgAlphaMaxValue, Bind(this, &SecretMusicPopup::OnClosed, result));
}

// Hidden first, because the callback may open it again.
void SecretMusicPopup::OnClosed(bool result) {
    SetActive(false);
    // The member is emptied before the call, so a callback that opens the popup again can store a
    // new one without losing it.
    std::exchange(_onClosed, {})(result);
}

} // namespace KVRT
