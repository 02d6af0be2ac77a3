#pragma once
// The game's sounds, made by the program from a clip's name, since it ships no recordings: a
// shot (also the store's firing preview), a head shot's ring, a reload's two clicks, the
// timer's tick, a button's click, the win and fail jingles, and beside them the low-health
// heartbeat, the background music, the start call, the pick-up chime, the enemies' death cries
// and the ambient bark, howl and wind. A name it does not know makes no sound.

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "render/Mixer.hpp"

namespace outpost::apps {

class ClipSynth {
public:
    static constexpr int kSampleRate = render::Mixer::kSampleRate;
    // The window's own sound for a tapped button.
    static constexpr std::string_view kClick = "click";

    // The clip's samples, made the first time it is asked for.
    const render::Mixer::Samples& clip(std::string_view name);
    // Mono samples at kSampleRate in -1..1; empty for a name it does not know.
    [[nodiscard]] static std::vector<float> make(std::string_view name);

private:
    std::map<std::string, render::Mixer::Samples, std::less<>> made_;
};

}  // namespace outpost::apps
