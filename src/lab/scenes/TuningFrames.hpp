#pragma once
// How a tuning run is stepped: the frame it runs at and the frames of its turn when several
// runs share threads. The tuning commands and the tuning benchmark step alike through these.

namespace outpost::lab::scenes {

inline constexpr float kTuningFrame = 1.0f / 60.0f;  // real seconds a frame
// A run's turn is five simulated seconds, some milliseconds of work: runs of unequal cost then
// end within that of each other, and a run that moves to another core on its next turn, where
// its world is not in the caches, loses a small share of a turn reloading it.
inline constexpr long kTurnFrames = 300;

}  // namespace outpost::lab::scenes
