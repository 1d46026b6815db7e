/*
 * Mixes playing voices into interleaved stereo. `Play` adds a voice, the setters change it by id,
 * and `Mix` adds up the voices, applies the output gain and limits the sum. The voices are shared
 * between the sound thread and the callers, so each access takes `_mutex`. Clips can be decoded in
 * parallel beforehand, gathered by a `ClipsLoadedTogether` while they load. The fake device
 * advances voices by given time instead of by a sound thread.
 */
#include "engine/audio/audio_device.h"

#include <algorithm>
#include <atomic>
#include <cmath>
#include <thread>

#include "engine/base/clock.h"
#include "engine/platform/sound_file.h"

namespace engine {
namespace {

// A change of volume, or a stop, is spread over 5 ms.
constexpr float kGainStep = 1.f / (0.005f * AudioDevice::kRate);
// A chord can add up to more than full scale. The limiter ducks at once and recovers over about 0.2 s.
constexpr float kLimiterCeiling = 0.98f;
constexpr float kLimiterRecovery = 1.f / (0.2f * AudioDevice::kRate);

} // namespace

// Answers whether the voice goes on.
bool AudioDevice::Voice::MoveOn(double frames) {
    const auto length = double(clip->Format().frames);
    // `frames` counts output frames and `position` the clip's own: a clip at half the output rate
    // moves half a frame for each one mixed.
    position += frames * clip->Format().rate / kRate;
    if (position >= length) {
        // An empty clip ends even when looped, as there is nothing to wrap around. Otherwise a
        // loop of 1000 frames at position 1003 goes on at 3.
        ended = !options.loop || length == 0;
        position = ended ? length : std::fmod(position, length);
    }
    return !ended;
}

void AudioDevice::Voice::AddTo(std::span<float> stereo) {
    const std::int16_t* samples = stream ? nullptr : clip->Samples().data();
    const auto [rate, channels, length] = clip->Format();
    // The far side is turned down and the near one stays full: a pan of 0 gives 1 and 1, 0.5 gives
    // 0.5 and 1. Dividing by `INT16_MAX` brings samples to about -1 to 1.
    const float sides[] = {std::min(1 - options.pan, 1.f) / INT16_MAX, std::min(1 + options.pan, 1.f) / INT16_MAX};
    const float target = stopping ? 0 : options.volume;

    // `MoveOn(0)` moves nothing but settles a position at or past the end, as after `Seek`, before
    // a sample is read there.
    for (size_t i = 0; i < stereo.size() && MoveOn(0); i += 2, MoveOn(1)) {
        gain += std::clamp(target - gain, -kGainStep, kGainStep);
        const auto frame = std::int64_t(position);
        // The frame to blend towards: after the last comes the first in a loop, and otherwise the
        // last again.
        const auto next = frame + 1 < length ? frame + 1 : options.loop ? 0 : frame;
        const std::int16_t* now = stream ? stream->At(frame) : samples + frame * channels;
        // A stream must therefore give two frames in a row from `At`, also at the clip's end.
        const std::int16_t* then = stream ? now + channels : samples + next * channels;
        const auto between = float(position - double(frame));
        for (int side = 0; side < 2; ++side) {
            // Mono gives channel 0 to both sides.
            const int channel = side % channels;
            const float from = now[channel], to = then[channel];
            // At position 10.25, between samples of 100 and 200, this gives 125 before gain and
            // pan.
            stereo[i + side] += (from + (to - from) * between) * gain * sides[side];
        }
    }
    // The last step of the ramp is exactly what is left, so the gain does reach 0.
    ended |= stopping && gain == 0;
}

void AudioDevice::PrepareAll(std::span<const std::shared_ptr<AudioClip>> clips) {
    constexpr unsigned kMostHelpers = 7;
    // Each clip is prepared by itself, so the threads only take turns at the list.
    std::atomic<std::size_t> next = 0;
    const auto work = [&] {
        for (std::size_t i; (i = next++) < clips.size();) Prepare(*clips[i]);
    };
    // The calling thread works too, hence one less: 4 cores give 3 helpers. An unknown count,
    // reported as 0, gives 1.
    const unsigned helpers = std::min(std::max(std::thread::hardware_concurrency(), 2u) - 1, kMostHelpers);
    std::vector<std::future<void>> running;
    // No more helpers than the clips left for them: 3 clips need at most 2.
    for (unsigned i = 0; i < helpers && i + 1 < clips.size(); ++i)
        running.push_back(std::async(std::launch::async, work));
    work();
    // Waits for the helpers, which use this function's locals, and passes on what they threw.
    for (auto& helper : running) helper.get();
}

namespace {

ClipsLoadedTogether*& Innermost() {
    static ClipsLoadedTogether* innermost = nullptr;
    return innermost;
}

} // namespace

// Open groups form a chain through `_outer`, so they must close in the reverse order of opening.
ClipsLoadedTogether::ClipsLoadedTogether() : _outer(std::exchange(Innermost(), this)) {}

ClipsLoadedTogether::~ClipsLoadedTogether() {
    Innermost() = _outer;
}

ClipsLoadedTogether* ClipsLoadedTogether::Current() {
    return Innermost();
}

void ClipsLoadedTogether::Prepare() {
    AudioDevice::Instance().PrepareAll(std::exchange(_clips, {}));
}

std::future<void> ClipsLoadedTogether::PrepareBeside() {
    // The task owns the clips, so this group may go before it ends. The future must be kept: one
    // from `std::async` waits for its task when destroyed.
    return std::async(std::launch::async, [&device = AudioDevice::Instance(), clips = std::exchange(_clips, {})] {
        device.PrepareAll(clips);
    });
}

VoiceId AudioDevice::Play(std::shared_ptr<const AudioClip> clip, const PlayOptions& options) {
    if (!clip) return 0;
    // Preparing and opening the stream come before the lock, so that the mix does not wait for
    // them.
    Prepare(*clip);
    const double start = std::max(options.offsetSeconds, 0.f) * double(clip->Format().rate);
    auto stream = clip->OpenStream();

    const std::lock_guard lock(_mutex);
    // Not on the sound thread (`LetEndedGo`).
    std::erase_if(_voices, [](const Voice& voice) { return voice.ended; });
    // The gain starts at the full volume, so the attack of a sound is not softened by the ramp.
    _voices.push_back({++_lastId, std::move(clip), std::move(stream), options, start, options.volume});
    return _lastId;
}

// Here and not in the mix, so that no clip is ever freed on the sound thread; and in the frame, not at the next play:
// a song's last samples, held by their ended voices until the next song's first note, stood beside that song's own.
void AudioDevice::LetEndedGo() {
    const std::lock_guard lock(_mutex);
    std::erase_if(_voices, [](const Voice& voice) { return voice.ended; });
}

template <class Change>
void AudioDevice::With(VoiceId id, Change change) {
    const std::lock_guard lock(_mutex);
    // An id that is unknown, ended or stopping is ignored.
    if (const Voice* voice = Find(id)) change(const_cast<Voice&>(*voice));
}

const AudioDevice::Voice* AudioDevice::Find(VoiceId id) const {
    const auto found = std::ranges::find(_voices, id, &Voice::id);
    // A stopping voice is no longer found, though it still fades: it counts as not playing at
    // once, and no later change can reach it.
    return found == _voices.end() || found->ended || found->stopping ? nullptr : &*found;
}

void AudioDevice::Stop(VoiceId id) {
    With(id, [](Voice& voice) {
        voice.stopping = true;
        // A paused voice is not mixed, so its fade would never finish; it ends here instead.
        voice.ended = voice.paused;
    });
}

void AudioDevice::SetVolume(VoiceId id, float volume) {
    With(id, [&](Voice& voice) {
        voice.options.volume = volume;
        // A fade-in that is asked for just after the start must not begin with a blip.
        if (voice.position == 0) voice.gain = volume;
    });
}

void AudioDevice::SetLoop(VoiceId id, bool loop) {
    With(id, [&](Voice& voice) { voice.options.loop = loop; });
}

void AudioDevice::SetPaused(VoiceId id, bool paused) {
    With(id, [&](Voice& voice) { voice.paused = paused; });
}

void AudioDevice::Seek(VoiceId id, float seconds) {
    // A time past the end is settled at the next mix, where the voice ends or wraps around.
    With(id, [&](Voice& voice) { voice.position = std::max(seconds, 0.f) * double(voice.clip->Format().rate); });
}

bool AudioDevice::IsPlaying(VoiceId id) const {
    const std::lock_guard lock(_mutex);
    return Find(id) != nullptr;
}

float AudioDevice::PlaybackTime(VoiceId id) const {
    const std::lock_guard lock(_mutex);
    const Voice* voice = Find(id);
    return voice ? float(voice->position / voice->clip->Format().rate) : 0;
}

void AudioDevice::SetSuspended(bool suspended) {
    const std::lock_guard lock(_mutex);
    _suspended = suspended;
}

void AudioDevice::SetOutputGain(float gain) {
    const std::lock_guard lock(_mutex);
    _outputGain = std::isfinite(gain) ? std::clamp(gain, 0.f, kMaxOutputGain) : 1.f;
}

void AudioDevice::Mix(std::span<float> stereo) {
    std::ranges::fill(stereo, 0.f);
    const std::lock_guard lock(_mutex);
    // After the fill, so that a suspended device gives silence; the voices keep their positions.
    if (_suspended) return;
    for (Voice& voice : _voices) {
        if (!voice.ended && !voice.paused) voice.AddTo(stereo);
    }
    // One sample that is not a finite number would leave the limiter's gain undefined for good.
    for (float& sample : stereo) sample = std::isfinite(sample * _outputGain) ? sample * _outputGain : 0.f;
    for (size_t i = 0; i < stereo.size(); i += 2) {
        const float peak = std::max({std::abs(stereo[i]), std::abs(stereo[i + 1]), kLimiterCeiling});
        // A peak of 1.96 brings the gain down to 0.5 at once, and then it creeps back towards 1.
        // Both sides share it, which keeps their balance.
        _limiterGain = std::min(_limiterGain + (1 - _limiterGain) * kLimiterRecovery, kLimiterCeiling / peak);
        stereo[i] *= _limiterGain;
        stereo[i + 1] *= _limiterGain;
    }
}

void AudioDevice::Pass(double seconds) {
    const std::lock_guard lock(_mutex);
    if (_suspended) return;
    for (Voice& voice : _voices) {
        // Nothing is mixed here, so no fade would end a stopping voice.
        voice.ended |= voice.stopping;
        if (!voice.ended && !voice.paused) voice.MoveOn(seconds * kRate);
    }
}

VoiceId FakeAudioDevice::Play(std::shared_ptr<const AudioClip> clip, const PlayOptions& options) {
    // Noted before the clip is moved on. A null clip leaves no record.
    if (clip) played.push_back({clip->Address(), clip->Name(), options, Clock::Seconds()});
    return AudioDevice::Play(std::move(clip), options);
}

void FakeAudioDevice::Pass(double seconds) {
    if (!capture) return AudioDevice::Pass(seconds);
    _owedFrames += seconds * kRate;
    const auto frames = size_t(std::lround(_owedFrames));
    // The rounding error is carried over: steps of 0.4 frames give 0, 1 and 0 frames, so the total
    // does not drift from the time passed.
    _owedFrames -= double(frames);
    captured.resize(captured.size() + 2 * frames);
    Mix(std::span(captured).last(2 * frames));
}

} // namespace engine
