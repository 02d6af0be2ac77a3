#pragma once
// What the optimisers' scenes share about their individuals: the drone with a route tracker
// steering its controller's marker, and the circuit offsets that put an individual's copy of a
// circuit where the circuit scene puts its route, the first marker just above the drone.

#include <vector>

#include "engine/core/Quat.hpp"
#include "engine/core/Vec3.hpp"
#include "lab/scenes/DroneConfig.hpp"

namespace outpost::engine {
class GameObject;
class World;
}  // namespace outpost::engine

namespace outpost::lab::scenes {

engine::GameObject& buildTrackedDrone(engine::World& world, const DroneConfig& drone, engine::Vec3 position,
                                      engine::Quat rotation, engine::GameObject* parent);

// The markers as offsets from where an individual puts its circuit copy, so that the first
// lands startBelowFirstMarker above the drone.
std::vector<engine::Vec3> individualCircuitOffsets(std::vector<engine::Vec3> markers, float startBelowFirstMarker);

}  // namespace outpost::lab::scenes
