#pragma once
// The twiddle search's three tunables: the lifetime of new individuals, which grows by step
// with every gene trial, its cap, and that step. Its manager sets all three when it starts.

#include "engine/scene/WorldStatic.hpp"

namespace outpost::lab::tuning {

class twiddleSettings {
public:
    twiddleSettings() = delete;

    // Seconds.
    static inline const engine::WorldStatic<float> timelimit{3.0f};
    static inline const engine::WorldStatic<float> maxTime{30.0f};
    static inline const engine::WorldStatic<float> step{0.25f};

    // timelimit + step, held at maxTime from there on; the new timelimit.
    static float increaseTimeLimit();
};

}  // namespace outpost::lab::tuning
