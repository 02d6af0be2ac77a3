#pragma once
// How a simulated video network behaves: how often it has a video, how long it takes, and
// what the viewer does. Each network draws from its own generator seeded here, so ads never
// change the game's random draws.

#include <cstdint>
#include <string>

#include "engine/core/Random.hpp"

namespace outpost::engine {

enum class ViewerBehaviour {
    WatchToEnd,
    // Closes the video closeAfterSeconds after it started, or at its end if that comes first.
    CloseEarly,
    // Watches to the end, then follows the video's link out of the game before it closes.
    ClickThrough,
};

struct SimulatedAdSettings {
    // Share of requests answered with a video, 0..1.
    float fillRate = 1.0f;
    // Seconds of real frame time from a request to its answer.
    float loadDelaySeconds = 1.0f;
    // Seconds of real frame time from the video's start to its end.
    float videoSeconds = 30.0f;
    ViewerBehaviour viewer = ViewerBehaviour::WatchToEnd;
    float closeAfterSeconds = 5.0f;  // real seconds from the video's start, for CloseEarly
    // What a completed video earns (the first network reports it; the second has no amount).
    double rewardAmount = 1.0;
    std::string rewardType = "reward";
    std::uint32_t seed = 0;  // of the network's own generator
};

// One request's answer: a video or none. Every request takes one draw, so the answers
// depend only on the seed and the number of requests.
inline bool drawFill(Random& random, float fillRate) {
    const float draw = random.value();
    return fillRate >= 1.0f || draw < fillRate;
}

// How one showing goes: the real seconds from the video's start to its close, and whether
// the viewer saw it to the end (and so earned the reward).
struct Viewing {
    float seconds;  // real seconds
    bool completed;
};

inline Viewing viewingOf(const SimulatedAdSettings& settings) {
    if (settings.viewer == ViewerBehaviour::CloseEarly && settings.closeAfterSeconds < settings.videoSeconds) {
        return {settings.closeAfterSeconds, false};
    }
    return {settings.videoSeconds, true};
}

}  // namespace outpost::engine
