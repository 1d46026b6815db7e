// The engine channels: clips, effects, music and previews.

#include "gamemode/sound/sound_manager.h"

#include <set>

#include "core/app/game_manager.h"
#include "core/assets/addressable_loader.h"
#include "data/options/option_data_manager.h"
#include "data/queries/music_queries.h"
#include "ui/popup/message_box_utility.h"

namespace KVRT {
namespace {

// The map is ordered by music index, not by age: with four previews held, a fifth pushes out the
// one with the lowest index.
constexpr std::size_t kPreviewsKept = 4;

} // namespace

void SoundManager::Initialize() {
    if (_isInit) return;
    InitializeNativeAudio();
    CreateChannels();
    // Set last, so that `IsInitialize` is true only once the channels exist.
    _isInit = true;
}

void SoundManager::CreateChannels() {
    Node& holder = GameManager::Instance().GetNode().AddChild("GlobalAudio");
    _globalAudioObj = holder;
    for (auto* channel : {&_EffectSoundAudioSource, &_EffectSoundLoopAudioSource, &_PreviewMusicAudioSource,
                          &_EditorInstrumentAudioSource, &_BGMSoundAudioSource}) {
        *channel = holder.Add<AudioSource>();
    }

    _mixer = AddressableLoader::Load<AudioMixer>("Ingame_Audio_Mixer", AssetFolder::AudioMixer, AssetGroup::Lifetime);
    if (_mixer) _mixerGroup = _mixer->FindMatchingGroups("Master");
    // Only the instrument channel goes through the mixer. Without a mixer or a matching group it
    // keeps the output it was made with.
    if (!_mixerGroup.empty()) _EditorInstrumentAudioSource->SetOutputGroup(_mixerGroup.front());
}

void SoundManager::LoadDefaultSound() {
    if (_defaultSoundLoadComplete) return;
    // Decoded side by side once all have loaded: one by one, they held up a frame of the title.
    ClipsLoadedTogether together;
    // Both bounds are markers and are left out: the ids run from `EffectSoundStart` + 1 to
    // `EffectSoundMax` - 1.
    for (int id = int(FXSound::EffectSoundStart) + 1; id < int(FXSound::EffectSoundMax); ++id) {
        LoadFxSound(FXSound(id), InstrumentType::CLASSIC_GUITAR);
    }
    together.Prepare();
    _defaultSoundLoadComplete = true;
}

std::optional<std::string> SoundManager::GetSoundPath(FXSound sound, InstrumentType instrument) {
    return FXSoundPath(sound, instrument);
}

std::shared_ptr<AudioClip> SoundManager::LoadFxSound(FXSound sound, InstrumentType instrument) {
    if (const auto cached = _clips.find(sound); cached != _clips.end()) return cached->second;
    const auto path = GetSoundPath(sound, instrument);
    // A sound without a path gives null silently, while a path that fails to load also shows a
    // message. Neither result is cached, so the next call tries again.
    if (!path) return nullptr;

    // The effects stay for the whole run with their group. A song's samples are held here only, for as long as
    // the open song needs them: filed in the group, every sample of every song played would stay decoded.
    auto clip = IsInstrumentSample(sound)
                    ? Assets::LoadNow(AddressableLoader::GetAssetPath(*path, AssetFolder::Sound)).Result<AudioClip>()
                    : AddressableLoader::Load<AudioClip>(*path, AssetFolder::Sound, AssetGroup::GameScene);
    if (clip) {
        _clips.emplace(sound, clip);
    } else {
        MessageBoxUtility::MessageBoxConfirm("File Not Found! - " + *path);
    }
    return clip;
}

void SoundManager::KeepOnlySamples(const std::vector<FXSound>& kept) {
    // Tests the key alone, so the one predicate serves both maps. Entries that are not instrument
    // samples stay, and an empty list drops every instrument sample.
    const auto unneeded = [&](const auto& entry) {
        return IsInstrumentSample(entry.first) && std::ranges::find(kept, entry.first) == kept.end();
    };
    std::erase_if(_clips, unneeded);
    std::erase_if(_naPointer, unneeded);
}

std::vector<FXSound> SoundManager::HeldSamples() const {
    // The set merges a sample held both decoded and native into one entry, and gives the result in
    // ascending order.
    std::set<FXSound> held;
    for (const auto& [sound, clip] : _clips) {
        if (IsInstrumentSample(sound)) held.insert(sound);
    }
    for (const auto& [sound, buffer] : _naPointer) {
        if (IsInstrumentSample(sound)) held.insert(sound);
    }
    return {held.begin(), held.end()};
}

std::shared_ptr<AudioClip> SoundManager::GetAudioClip(FXSound sound, InstrumentType instrument) {
    return LoadFxSound(sound, instrument);
}

// The order of the tests matters: `loop` decides only for sounds that are neither instrument
// samples nor one of the two BGM sounds.
Ref<AudioSource> SoundManager::ChannelFor(FXSound sound, bool loop) const {
    if (IsInstrumentSample(sound)) return _EditorInstrumentAudioSource;
    if (sound == FXSound::Default_BGM || sound == FXSound::ResultBGM) return _BGMSoundAudioSource;
    return loop ? _EffectSoundLoopAudioSource : _EffectSoundAudioSource;
}

void SoundManager::Play(FXSound sound, float volume, bool loop, InstrumentType instrument) {
    const auto channel = ChannelFor(sound, loop);
    if (!channel) return;
    auto clip = GetAudioClip(sound, instrument);
    if (!clip) return;

    const auto& options = OptionDataManager::Instance();
    // With a note volume of 0.8, a `volume` of 0.5 gives 0.4; an effect ignores `volume`.
    const float level = IsEffectSound(sound) ? options.EffectVloume() : options.NoteVolume() * volume;
    // A one-shot carries its own level and leaves the channel's settings as they are. A loop takes
    // the channel over, so the next loop on it replaces this clip.
    if (!loop) return channel->PlayOneShot(std::move(clip), level);
    channel->SetVolume(level);
    channel->SetLoop(true);
    channel->SetClip(std::move(clip));
    channel->Play();
}

void SoundManager::StopSound() {
    _previewLoad.Stop();
    for (const auto& channel : {_EffectSoundAudioSource, _EffectSoundLoopAudioSource, _PreviewMusicAudioSource,
                                _EditorInstrumentAudioSource, _BGMSoundAudioSource}) {
        // The channels are empty until `CreateChannels` has run.
        if (channel) channel->Stop();
    }
}

void SoundManager::FadeSound(Ref<AudioSource> channel, bool fadeIn, float duration, float delay, Action<> done) {
    // `done` does not run either, so a caller that needs it to go on must check the channel first,
    // as the loading scene does.
    if (!channel) return;
    const float full = OptionDataManager::Instance().EffectVloume();
    // A fade-out starts from the option's volume, not from the channel's present one: with the
    // option at 0.6 it runs from 0.6 to 0.
    const float from = fadeIn ? 0 : full, to = fadeIn ? full : 0;
    // Applied before the delay, so a fade-in delayed by one second is silent for that second.
    channel->SetVolume(from);
    const Tween fade = Tween::Value(from, to, duration, Bind(channel, &AudioSource::SetVolume));
    // Without this the map would gain an entry with each fade and never shrink.
    std::erase_if(_fades, [](const auto& entry) { return !entry.second; });
    _fades.emplace(fadeIn ? kFadeInId : kFadeOutId, fade.Delay(delay).Unscaled().OnComplete(std::move(done)));
}

void SoundManager::KillFade(std::string_view id) {
    for (const auto& [fadeId, fade] : _fades) {
        // Several fades may share an id, and all of them are killed. Their entries are left for
        // the next `FadeSound` to sweep out.
        if (fadeId == id) fade.Kill();
    }
}

void SoundManager::ClearAudioSource(Ref<AudioSource> channel) {
    if (!channel) return;
    channel->Stop();
    channel->SetLoop(false);
    channel->SetMute(false);
    // A fade-out leaves the volume at 0, which the channel's next user would inherit if it set
    // none itself. The clip stays assigned.
    channel->SetVolume(1);
}

void SoundManager::PlayPrevMusic(int musicIndex, bool fromBundle, bool loop, Action<float> callback, Action<> failed) {
    // Comes before the lookup, so even an unknown song silences the preview that is playing.
    StopPrevMusic();
    const auto* music = MusicInfoUtility::GetMusicInfoData(musicIndex);
    if (!music) return failed();
    if (const auto cached = _prevMusicClips.find(musicIndex); cached != _prevMusicClips.end()) {
        // A cached preview starts at once, and `callback` runs before this method returns; a
        // loaded one reports later, from the routine.
        return StartPreview(cached->second, loop, callback);
    }
    const auto path = fmt::format("PrevMusic/{}_prev", music->MusicFileName);
    // The task is kept so that `StopPrevMusic` and `StopSound` can cancel the load.
    _previewLoad = StartTask(LoadPrevMusic(musicIndex, path, loop, std::move(callback), std::move(failed)));
}

void SoundManager::StopPrevMusic() {
    // A clip still on its way would otherwise start after the stop.
    _previewLoad.Stop();
    ClearAudioSource(_PreviewMusicAudioSource);
}

// The path and the actions are taken by value because the routine outlives the call that starts
// it; references could dangle after the wait.
Routine SoundManager::LoadPrevMusic(int musicIndex, std::string path, bool loop, Action<float> callback,
                                    Action<> failed) {
    // Held by the few kept here, not by a group that would keep every preview heard.
    const AssetLoad load = Assets::LoadAsync(AddressableLoader::GetAssetPath(path, AssetFolder::Sound));
    co_await load;
    if (const auto clip = load.Result<AudioClip>()) {
        // A few, for a player who listens to one and back; all of them would grow with the list.
        if (_prevMusicClips.size() >= kPreviewsKept) _prevMusicClips.erase(_prevMusicClips.begin());
        _prevMusicClips[musicIndex] = clip;
        StartPreview(clip, loop, callback);
    } else if (load.Succeeded()) {
        // The load succeeded but gave no audio clip: this counts as a preview of length 0, not as
        // a failure.
        callback(0);
    } else {
        failed();
    }
}

void SoundManager::StartPreview(std::shared_ptr<AudioClip> clip, bool loop, const Action<float>& callback) {
    // A preview is music: it follows "Music and effects" like the music it stands in for.
    _PreviewMusicAudioSource->SetVolume(OptionDataManager::Instance().EffectVloume());
    // Volume, clip and loop are set anew for each preview, since `ClearAudioSource` has reset the
    // channel and the last clip may still be on it.
    _PreviewMusicAudioSource->SetClip(clip);
    _PreviewMusicAudioSource->SetLoop(loop);
    _PreviewMusicAudioSource->Play();
    callback(clip->Length());
}

} // namespace KVRT
