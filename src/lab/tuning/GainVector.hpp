#pragma once
// The 24-gain layout that carries one complete controller tuning, shared by the optimisers
// and the configuration reader: P, I, D, U of the altitude (0..3), position (4..7, forward
// and lateral), heading (8..11) and attitude loops (12..15, roll and pitch), then the cascade
// gains 16..20 and 22..23; index 21 is carried but not applied.

#include <cstddef>
#include <span>
#include <vector>

namespace outpost::lab::flight {
class droneMovementController;
}  // namespace outpost::lab::flight

namespace outpost::lab::tuning {

inline constexpr std::size_t kGainCount = 24;

// Builds six new PIDs (altitude, forward, lateral, heading, roll, pitch: their ids follow
// that order) and the seven cascade gains into the controller, which then uses its own
// cascade gains. A vector of any other length is refused with one logged line and applies
// nothing; the answer says whether the gains were applied.
bool applyGains(flight::droneMovementController& dmc, std::span<const float> gains);

// The controller's built-in tuning in this layout: the default PID gain sets and the current
// world's cascade gains, index 21 as 0. The optimisers start their search from it.
[[nodiscard]] std::vector<float> defaultGains();

}  // namespace outpost::lab::tuning
