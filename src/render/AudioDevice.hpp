#pragma once
// The machine's sound output through SDL2: it plays what a mixer mixes, at the mixer's rate in
// mono floats, from SDL's audio thread, until it is closed.

#include <cstdint>
#include <memory>
#include <string>

#include "engine/core/Result.hpp"

namespace outpost::render {

class Mixer;

class AudioDevice {
public:
    // Fails, with the reason, when the machine has no sound output to open.
    static engine::Result<std::unique_ptr<AudioDevice>> open(Mixer& mixer);
    ~AudioDevice();
    AudioDevice(const AudioDevice&) = delete;
    AudioDevice& operator=(const AudioDevice&) = delete;

private:
    explicit AudioDevice(std::uint32_t device) : device_(device) {}

    std::uint32_t device_;
};

}  // namespace outpost::render
