/*
 * Runs the sound page: it fades the music out, loads a short phrase of notes and lets the player
 * try the volumes on it. Slider changes go to OptionDataManager as they happen, and Close asks for
 * the save. Closing also brings the music back and starts UnloadPhrase, which outlasts the page;
 * opening again stops that clean-up first.
 */
#include "lobby/options/sound_option_ui.h"

#include "core/tasks/common_utility.h"
#include "data/options/option_data_manager.h"
#include "engine/canvas/slider.h"
#include "gamemode/sound/sound_manager.h"

namespace KVRT {
namespace {

constexpr float kMusicReturnSeconds = 0.5f;

// The opposite fade is ended first, or the two would pull the music's volume both ways when the
// page is opened and closed quickly.
void FadeMusic(bool fadeIn, float seconds) {
    auto& sound = SoundManager::Instance();
    sound.KillFade(fadeIn ? SoundManager::kFadeOutId : SoundManager::kFadeInId);
    sound.FadeSound(sound.BGMSound(), fadeIn, seconds);
}

// The notes are taken by value because the routine runs on after Close has returned, when the page
// may no longer be there.
Routine UnloadPhrase(std::vector<FXSound> phrase) {
    co_await Wait::Frame();
    auto& sound = SoundManager::Instance();
    if (sound.UseNativeSound()) {
        sound.InitPlayFlag();
        co_await Wait::EndOfFrame();
        sound.UnloadNativeAudio();
    }
    for (const FXSound note : phrase) sound.UnLoadFxSound(note);
}

} // namespace

void SoundOptionUI::Open() {
    _isOpen = true;
    // A clean-up still waiting from the last Close would unload the notes that are loaded below.
    _cleanUp.Stop();
    const auto& options = OptionDataManager::Instance();
    // Set without notifying, since showing the stored volume is not a change made by the player.
    _effectVolume->SetValueWithoutNotify(options.EffectVloume());
    _noteVolume->SetValueWithoutNotify(options.NoteVolume());
    _effectVolume->onValueChanged.Add(Bind(this, &SoundOptionUI::OnEffectVolumeChange));
    _noteVolume->onValueChanged.Add(Bind(this, &SoundOptionUI::OnNoteVolumeChange));

    auto& sound = SoundManager::Instance();
    for (const FXSound note : _fXSounds) {
        sound.LoadFxSound(note, _instrumentType);
        if (sound.UseNativeSound()) {
            sound.LoadNativeAudio(note, sound.GetAudioClip(note, InstrumentType::CLASSIC_GUITAR));
        }
    }
    FadeMusic(false, _fadeTime);
}

void SoundOptionUI::Close() {
    // A phrase that went on would load its samples again, and the next song would find the wrong instrument's.
    _isOpen = false;
    StopAllTasks();
    FadeMusic(true, kMusicReturnSeconds);
    // Not this page's own task: the popup may be about to hide.
    _cleanUp = CommonUtility::StartTask(UnloadPhrase(_fXSounds));
    OptionDataManager::Instance().SaveOptionData();
}

void SoundOptionUI::OnNoteVolumeChange(float value) {
    OptionDataManager::Instance().SetNoteVolume(value);
}

void SoundOptionUI::OnEffectVolumeChange(float value) {
    OptionDataManager::Instance().SetEffectVloume(value);
}

// A finger may still be on the slider when the page closes.
void SoundOptionUI::NoteVolumeChange() {
    if (_isOpen) StartTask(PlayPhrase());
}

void SoundOptionUI::EffectVolumeChange() {
    SoundManager::Instance().Play(FXSound::Btn_Click);
}

Routine SoundOptionUI::PlayPhrase() {
    co_await Wait::Frame();
    auto& sound = SoundManager::Instance();
    for (std::size_t i = 0; i < _fXSounds.size(); ++i) {
        if (sound.UseNativeSound()) {
            sound.PlayNativeAudio(_fXSounds[i], 1);
        } else {
            sound.Play(_fXSounds[i], 1, false, _instrumentType);
        }
        // `_waitTime` needs an entry for each note, the last one included: four notes use indices
        // 0 to 3, and `at` throws if one is missing.
        co_await Wait::Seconds(_waitTime.at(i));
    }
}

} // namespace KVRT
