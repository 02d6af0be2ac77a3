#include "render/AudioDevice.hpp"

#include <SDL.h>

#include "render/Mixer.hpp"

namespace outpost::render {

namespace {

// About a twentieth of a second: short enough that a shot is heard with its frame.
constexpr Uint16 kBufferFrames = 2048;

void fill(void* mixer, Uint8* stream, int bytes) {
    static_cast<Mixer*>(mixer)->mix(reinterpret_cast<float*>(stream), bytes / static_cast<int>(sizeof(float)));
}

}  // namespace

// SDL's audio stays initialised once it has been: closing it would unload drivers that the
// leak checker can then no longer account for, as with the video.
engine::Result<std::unique_ptr<AudioDevice>> AudioDevice::open(Mixer& mixer) {
    if (SDL_InitSubSystem(SDL_INIT_AUDIO) != 0) return engine::fail(std::string("no sound: ") + SDL_GetError());
    SDL_AudioSpec wanted{};
    wanted.freq = Mixer::kSampleRate;
    wanted.format = AUDIO_F32SYS;
    wanted.channels = 1;
    wanted.samples = kBufferFrames;
    wanted.callback = fill;
    wanted.userdata = &mixer;
    const SDL_AudioDeviceID device = SDL_OpenAudioDevice(nullptr, 0, &wanted, nullptr, 0);
    if (device == 0) return engine::fail(std::string("no sound: ") + SDL_GetError());
    SDL_PauseAudioDevice(device, 0);
    return std::unique_ptr<AudioDevice>(new AudioDevice(device));
}

AudioDevice::~AudioDevice() { SDL_CloseAudioDevice(device_); }

}  // namespace outpost::render
