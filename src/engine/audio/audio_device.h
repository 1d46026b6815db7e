#pragma once

#include <cstdint>
#include <future>
#include <memory>
#include <mutex>
#include <span>
#include <string>
#include <vector>

#include "engine/audio/audio_clip.h"
#include "engine/platform/service.h"

namespace engine {

// More would only drive the limiter into distortion.
constexpr float kMaxOutputGain = 8;

// Names one playing of a clip; 0 names none. Using it after the sound's end is harmless.
using VoiceId = std::uint64_t;

struct PlayOptions {
    float volume = 1;
    float pan = 0; // -1 is left
    float offsetSeconds = 0;
    bool loop = false;
};

struct AudioDeviceInfo {
    bool lowLatency = true;
    bool proAudio = true;
    int optimalBufferSize = 256;
};

// Mixes the playing clips into one stereo stream. A form decides who pulls the stream and where it goes;
// this class by itself is the silent form.
class AudioDevice : public Service<AudioDevice, class FakeAudioDevice> {
public:
    static constexpr int kRate = 44100;

    virtual AudioDeviceInfo Info() const { return {}; }
    // Called for every clip that is loaded, so that playing it takes no time; for different clips, also on several
    // threads at once.
    virtual void Prepare(const AudioClip& clip) {}
    // The same for clips loaded together, side by side on a few threads; all are ready when it returns.
    virtual void PrepareAll(std::span<const std::shared_ptr<AudioClip>> clips);
    // Called by the application for every frame; only a device that no hardware pulls has anything to do.
    virtual void Pass(double seconds);
    // Called by the application for every frame, after `Pass`: the clips of the voices that ended go, on this thread.
    void LetEndedGo();

    virtual VoiceId Play(std::shared_ptr<const AudioClip> clip, const PlayOptions& options);
    void Stop(VoiceId id);
    void SetVolume(VoiceId id, float volume);
    void SetLoop(VoiceId id, bool loop);
    void SetPaused(VoiceId id, bool paused);
    void Seek(VoiceId id, float seconds);
    bool IsPlaying(VoiceId id) const; // a paused voice still is
    float PlaybackTime(VoiceId id) const;
    // Holds every voice where it is, while the game is in the background.
    void SetSuspended(bool suspended);
    // Scales the whole mix, ahead of the limiter; kept to [0, kMaxOutputGain].
    void SetOutputGain(float gain);

protected:
    // From another thread only if `Prepare` decodes.
    void Mix(std::span<float> stereo);

private:
    struct Voice {
        VoiceId id;
        std::shared_ptr<const AudioClip> clip;
        std::shared_ptr<SoundStream> stream;
        PlayOptions options;
        double position; // in the clip's frames
        float gain;      // follows the volume, gradually enough not to click
        bool paused = false, stopping = false, ended = false;

        bool MoveOn(double frames);
        void AddTo(std::span<float> stereo);
    };

    template <class Change>
    void With(VoiceId id, Change change);
    const Voice* Find(VoiceId id) const;

    mutable std::mutex _mutex;
    std::vector<Voice> _voices;
    VoiceId _lastId = 0;
    bool _suspended = false;
    float _outputGain = 1, _limiterGain = 1;
};

// While one stands, the clips that load are gathered rather than prepared one by one, until `Prepare` hands them to
// the device together.
class ClipsLoadedTogether {
public:
    ClipsLoadedTogether();
    ClipsLoadedTogether(const ClipsLoadedTogether&) = delete;
    ~ClipsLoadedTogether();

    // The innermost, or null.
    static ClipsLoadedTogether* Current();
    void Add(std::shared_ptr<AudioClip> clip) { _clips.push_back(std::move(clip)); }
    void Prepare();
    // The same on other threads, while frames go on: the clips are ready once the answer is, and nobody may play them
    // before.
    std::future<void> PrepareBeside();

private:
    ClipsLoadedTogether* _outer;
    std::vector<std::shared_ptr<AudioClip>> _clips;
};

// Keeps time without any hardware, and notes what was played.
class FakeAudioDevice : public AudioDevice {
public:
    struct Played {
        std::string address, name;
        PlayOptions options;
        double at; // `Clock::Seconds`
    };

    AudioDeviceInfo Info() const override { return info; }
    void Pass(double seconds) override;
    VoiceId Play(std::shared_ptr<const AudioClip> clip, const PlayOptions& options) override;

    AudioDeviceInfo info;
    std::vector<Played> played;
    // While set, the real mix is appended to `captured`, left and right in turn.
    bool capture = false;
    std::vector<float> captured;

private:
    double _owedFrames = 0;
};

} // namespace engine
