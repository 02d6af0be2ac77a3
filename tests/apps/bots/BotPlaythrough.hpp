#pragma once
// A level of the play scene played from its start by the bot of the headless runs.

#include <cstdint>
#include <functional>

#include "support/TestWorld.hpp"

namespace outpost::testing {

// Plays the level in a fresh world seeded with seed, past the arrival scene, for the given
// number of frames of 1/60 s, and calls afterFrame after each one.
void playWithBot(int level, std::uint32_t seed, int frames, const std::function<void(TestWorld&)>& afterFrame);

}  // namespace outpost::testing
