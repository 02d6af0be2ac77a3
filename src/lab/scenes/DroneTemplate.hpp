#pragma once
// The laboratory drone: a body tagged "Player" with its rigid body, box collider, five
// sensors, flight controller and line drawer; children helixV1 (+z), helixV2 (-z), "Body"
// (the frame's mesh), helixO1 (-x), helixO2 (+x), each rotor pushing along the body's up and
// drawn by its own mesh, so an optimiser can hide the drone's meshes.
// Beside the body it places the drone's own "target" marker, which the route holder moves.

#include "engine/scene/Template.hpp"
#include "lab/scenes/DroneConfig.hpp"

namespace outpost::lab::scenes {

engine::Template droneTemplate(const DroneConfig& config);

}  // namespace outpost::lab::scenes
