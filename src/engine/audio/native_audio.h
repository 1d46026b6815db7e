#pragma once

#include <memory>

#include "engine/audio/audio_device.h"

namespace engine {

// A clip held ready for the native voices; dropping it unloads it.
using NativeBuffer = std::shared_ptr<const AudioClip>;

// One of the player's voices: it plays one buffer at a time. A default-made one names no voice and does nothing.
class NativeSource {
public:
    NativeSource() = default;
    explicit NativeSource(int index) : _index(index) {}

    int Index() const { return _index; }
    bool IsValid() const;

    void Play(NativeBuffer buffer, const PlayOptions& options = {}) const;
    void Stop() const;
    void Pause() const;
    void Resume() const;
    // The buffer's length once it has played out; 0 when stopped.
    float PlaybackTime() const;
    void SetPlaybackTime(float seconds) const;

private:
    int _index = -1;
};

// The low-latency player: a fixed number of voices on the same device as the sources.
class NativeAudio {
public:
    struct Options {
        int voiceCount = 3;
        int bufferSize = -1; // the device's optimal size
        bool preserveOnMinimize = false;
    };

    static AudioDeviceInfo DeviceInfo() { return AudioDevice::Instance().Info(); }
    static void Initialize(const Options& options);
    static bool IsInitialized() { return VoiceCount() > 0; }
    static int VoiceCount();
    static NativeSource Source(int index) { return NativeSource(index); }
    static NativeBuffer Load(std::shared_ptr<const AudioClip> clip);
};

} // namespace engine
