#pragma once
// What the optimisers' scenes share about their individuals: the drone with a route tracker
// steering its controller's marker, and the circuit offsets that put an individual's copy of a
// circuit where the circuit scene puts its route, the first marker just above the drone.

#include <vector>

#include "platform/core/Quat.hpp"
#include "platform/core/Vec3.hpp"
#include "scenes/DroneConfig.hpp"

namespace outpost::platform {
class GameObject;
class World;
}  // namespace outpost::platform

namespace outpost::scenes {

platform::GameObject& buildTrackedDrone(platform::World& world, const DroneConfig& drone, platform::Vec3 position,
                                        platform::Quat rotation, platform::GameObject* parent);

// The markers as offsets from where an individual puts its circuit copy, so that the first
// lands startBelowFirstMarker above the drone.
std::vector<platform::Vec3> individualCircuitOffsets(std::vector<platform::Vec3> markers, float startBelowFirstMarker);

}  // namespace outpost::scenes
