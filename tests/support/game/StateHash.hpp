#pragma once
// A 64-bit hash of what a running game is: every object's name, active flag and pose in tree
// order, the shared game state, the level record and the stored settings. Two runs that hash
// alike frame after frame have gone the same way, bit for bit.

#include <cstdint>

namespace outpost::engine {
class World;
}  // namespace outpost::engine

namespace outpost::testing {

// Reads the state without adding to it: a world with no shared state or level record yet
// hashes their absence.
[[nodiscard]] std::uint64_t stateHash(engine::World& world);

}  // namespace outpost::testing
