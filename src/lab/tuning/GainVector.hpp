#pragma once
// The 24-gain layout that carries one complete controller tuning, shared by the optimisers
// and the configuration reader: P, I, D, U of the altitude (0..3), position (4..7, forward
// and lateral), heading (8..11) and attitude loops (12..15, roll and pitch), then the cascade
// gains 16..20 and 22..23; index 21 is carried but not applied. Also the file every laboratory
// reader takes for it.

#include <cstddef>
#include <span>
#include <string>
#include <vector>

#include "engine/core/Result.hpp"

namespace outpost::engine {
class DesktopFolder;
}  // namespace outpost::engine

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

// The snapshots' names for count genes: "Attr" + first, "Attr" + (first + 1), ...
[[nodiscard]] std::vector<std::string> geneColumns(std::size_t count, int first);

// Writes genes and a second row of as many values (their spreads or steps) as the laboratory
// file name, under the columns Attr1 ... AttrN: the twiddle snapshot's form, which every reader
// takes, row 0 as the genes and row 1 as what seeds a search around them.
engine::Result<> saveGainRows(const engine::DesktopFolder& desktop, std::string name, std::span<const float> genes,
                              std::span<const float> second);

}  // namespace outpost::lab::tuning
