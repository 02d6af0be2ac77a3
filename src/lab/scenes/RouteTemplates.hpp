#pragma once
// The laboratory's route objects: the marker, a circuit through given markers and a drone's
// single point with its view point. Markers carry no collider, so ray casts and the drones'
// bodies never meet them.

#include <vector>

#include "engine/core/Vec3.hpp"
#include "engine/scene/Template.hpp"

namespace outpost::engine {
class GameObject;
class World;
}  // namespace outpost::engine

namespace outpost::lab::navigation {
class singlePoint;
}  // namespace outpost::lab::navigation

namespace outpost::lab::scenes {

// The default circuit, a rounded rectangle of 44 by 24 m at a height of 6 m.
std::vector<engine::Vec3> defaultCircuitMarkers();

engine::Template markerTemplate();
// A circuit whose markers sit at the given offsets from the circuit's position, named
// "Waypoint 000", "Waypoint 001" … in their order; appended markers number on from there.
engine::Template circuitTemplate(std::vector<engine::Vec3> markers);
// A single point with its view point, a separate object so that turning the point towards it
// does not carry it along.
engine::Template singlePointTemplate();

// Gives a drone built from the drone template a route tracker on a new single point at point,
// facing the horizontal direction of lookingPoint (a single point looks at its own height).
navigation::singlePoint& holdSinglePoint(engine::World& world, engine::GameObject& drone, engine::Vec3 point,
                                         engine::Vec3 lookingPoint);

}  // namespace outpost::lab::scenes
