#pragma once
// A hash of what a running world is: every object's name, active flag and pose in tree order,
// and the stored settings. Two runs that hash alike frame after frame have gone the same way,
// bit for bit.

#include <cstdint>

#include "support/Fnv1a.hpp"

namespace outpost::engine {
class World;
}  // namespace outpost::engine

namespace outpost::testing {

// The objects, root by root in tree order.
void addObjects(Fnv1a& hash, engine::World& world);
// The stored settings, in the store's order.
void addSettings(Fnv1a& hash, engine::World& world);
// The objects, then the settings.
[[nodiscard]] std::uint64_t sceneHash(engine::World& world);

}  // namespace outpost::testing
