/*
 * Plays a short preview of a song by sounding the notes of its chart, with the background music
 * faded out meanwhile. Clicked announces the start, loads the chart and its sounds, and starts
 * PlayMusic; each way of ending goes through StopMusic. isPlaying follows the button's look, while
 * isSounding records that sounds are loaded and the music is down, and so decides what StopMusic
 * must undo.
 */
#include "lobby/music/music_preview_button.h"

#include "core/assets/addressable_loader.h"
#include "core/util/sound_manager_entry_extension.h"
#include "data/options/option_data_manager.h"
#include "data/queries/music_queries.h"
#include "data/state/in_game_play_data.h"
#include "engine/base/time.h"
#include "gamemode/chart/guitar_json_data.h"
#include "gamemode/sound/sound_manager.h"
#include "ui/widgets/common_button.h"

namespace KVRT {
namespace {

constexpr float kMusicFadeSeconds = 0.5f;

} // namespace

void MusicPreviewButton::FadeMusic(bool fadeIn) {
    if (!SoundManager::Exists()) return;
    SoundManager& sound = SoundManager::Instance();
    sound.FadeSound(sound.BGMSound(), fadeIn, kMusicFadeSeconds);
}

void MusicPreviewButton::OnCreate() {
    // Sets the idle look; as isSounding is still false, the background music is not touched.
    StopMusic();
    button->onClick.Add(Bind(this, &MusicPreviewButton::Clicked));
    OnPreviewStarted.Add(Bind(this, &MusicPreviewButton::PreviewStarted));
}

void MusicPreviewButton::SetMusicIndex(int index) {
    // Redrawing a row with the same index leaves its preview running.
    if (std::exchange(musicIndex, index) != index) StopMusic();
}

void MusicPreviewButton::PreviewStarted(Ref<MusicPreviewButton> starter) {
    if (starter.Get() != this) StopMusic();
}

void MusicPreviewButton::Clicked() {
    if (isPlaying) return StopMusic();
    isPlaying = true;
    image->SetSprite(pauseSprite);
    if (OptionDataManager::Instance().NoteVolume() <= 0) return;

    // The other buttons must stop before this one fades the music out. If they were told later,
    // their StopMusic would fade it back in over the new preview.
    OnPreviewStarted(this);
    const MusicInfoCSVData* song = MusicInfoUtility::GetMusicInfoData(musicIndex);
    const auto chart = song ? GameData::InGamePlayData::ReadChart(*song, AssetGroup::LobbyScene) : nullptr;
    // Nothing has been loaded or faded yet, so this only restores the button's look.
    if (!chart) return StopMusic();

    isSounding = true;
    FadeMusic(false);
    outlineTween = Tween::Fill(outlineImage, 1, PLAY_TIME).Ease(Ease::Linear);
    LoadSFX(*chart, InstrumentType(song->instrumentType));
    playRoutine = StartTask(PlayMusic(GetPlayNoteList(*chart, int(PLAY_TIME * TICKS_PER_SEC))));
}

void MusicPreviewButton::StopMusic() {
    playRoutine.Stop();
    outlineTween.Kill();
    isPlaying = false;
    image->SetSprite(playSprite);
    outlineImage->SetFillAmount(0);
    // Clearing the flag here makes repeated calls harmless: sounds are unloaded and the music
    // brought back once per preview.
    if (!std::exchange(isSounding, false)) return;
    UnloadSFX();
    FadeMusic(true);
}

std::vector<MusicPreviewButton::PlayNote> MusicPreviewButton::GetPlayNoteList(const GuitarJsonData& chart,
                                                                              int maxTick) {
    std::vector<PlayNote> notes;
    for (const GuitarNoteInfo& note : chart.GuitarNoteList) {
        // A note that starts exactly at maxTick is still kept.
        if (note.NoteType == NoteType::None || note.NoteType == NoteType::Event || note.StartTick > maxTick) continue;
        for (const GuitarSoundInfo& sound : note.SoundInfoList) {
            notes.push_back({sound.Sound, float(note.StartTick) / TICKS_PER_SEC});
        }
    }
    return notes;
}

Routine MusicPreviewButton::PlayMusic(std::vector<PlayNote> playNoteList) {
    // The loop below walks the notes once, front to back, so they must be in order of time.
    std::ranges::stable_sort(playNoteList, {}, &PlayNote::playTime);
    auto next = playNoteList.begin();
    for (float time = 0;; time += Time::Delta()) {
        co_await Wait::EndOfFrame();
        if (time >= PLAY_TIME) break;
        // One frame may have to play several notes: if time goes from 1.0 to 1.1, notes at 1.02
        // and 1.07 sound together.
        for (; next != playNoteList.end() && next->playTime <= time; ++next)
            SoundManagerEntryExtension::Play(next->sfx);
    }
    StopMusic();
}

void MusicPreviewButton::LoadSFX(const GuitarJsonData& chart, InstrumentType instrument) {
    soundList = chart.GetUseSoundList();
    for (const FXSound sound : soundList) SoundManager::Instance().LoadFxSound(sound, instrument);
}

void MusicPreviewButton::UnloadSFX() {
    if (!SoundManager::Exists()) return;
    // The list is emptied as it is read, so a second call has nothing left to unload.
    for (const FXSound sound : std::exchange(soundList, {})) SoundManager::Instance().UnLoadFxSound(sound);
}

} // namespace KVRT
