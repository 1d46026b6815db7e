#include "engine/platform/desktop/sdl_audio_device.h"

#include <algorithm>
#include <stdexcept>

#include <SDL2/SDL.h>
#include <fcntl.h>
#include <pthread.h>
#include <sched.h>
#include <unistd.h>

namespace engine {
namespace {

// The system's sound libraries each print a page of complaints about every device that they do not find.
class QuietStderr {
public:
    QuietStderr() {
        const int nowhere = open("/dev/null", O_WRONLY);
        dup2(nowhere, STDERR_FILENO);
        close(nowhere);
    }
    QuietStderr(const QuietStderr&) = delete;
    ~QuietStderr() {
        dup2(_saved, STDERR_FILENO);
        close(_saved);
    }

private:
    int _saved = dup(STDERR_FILENO);
};

} // namespace

void PrioritiseSound() {
    // Above the frame loop (`PrioritiseInput`), which is above the graphics driver's threads.
    const sched_param above{.sched_priority = sched_get_priority_min(SCHED_RR) + 2};
    if (pthread_setschedparam(pthread_self(), SCHED_RR, &above) != 0) {
        SDL_SetThreadPriority(SDL_THREAD_PRIORITY_TIME_CRITICAL);
    }
}

SdlAudioDevice::SdlAudioDevice() {
    const auto fill = [](void* self, Uint8* stream, int bytes) {
        // SDL's thread asks only for what an ordinary thread may have.
        thread_local const bool prioritised = (PrioritiseSound(), true);
        (void)prioritised;
        static_cast<SdlAudioDevice*>(self)->Mix({reinterpret_cast<float*>(stream), bytes / sizeof(float)});
    };
    const SDL_AudioSpec wanted{.freq = kRate,
                               .format = AUDIO_F32SYS,
                               .channels = 2,
                               .samples = Uint16(AudioDeviceInfo().optimalBufferSize),
                               .callback = fill,
                               .userdata = this};
    const QuietStderr quiet;
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) == 0) _device = SDL_OpenAudioDevice(nullptr, false, &wanted, nullptr, 0);
    if (!_device) throw std::runtime_error(SDL_GetError());
    SDL_PauseAudioDevice(_device, false);
}

SdlAudioDevice::~SdlAudioDevice() {
    SDL_CloseAudioDevice(_device);
}

} // namespace engine
