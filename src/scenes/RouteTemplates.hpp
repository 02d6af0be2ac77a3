#pragma once
// The laboratory's route objects: the marker, a circuit through given markers and a drone's
// single point with its view point. Markers carry no collider, so ray casts and the drones'
// bodies never meet them.

#include <vector>

#include "platform/core/Vec3.hpp"
#include "platform/scene/Template.hpp"

namespace outpost::platform {
class GameObject;
class World;
}  // namespace outpost::platform

namespace outpost::navigation {
class singlePoint;
}  // namespace outpost::navigation

namespace outpost::scenes {

// The default circuit, a rounded rectangle of 44 by 24 m at a height of 6 m.
std::vector<platform::Vec3> defaultCircuitMarkers();

platform::Template markerTemplate();
// A circuit whose markers sit at the given offsets from the circuit's position, named
// "Waypoint 000", "Waypoint 001" … in their order; appended markers number on from there.
platform::Template circuitTemplate(std::vector<platform::Vec3> markers);
// A single point with its view point, a separate object so that turning the point towards it
// does not carry it along.
platform::Template singlePointTemplate();

// Gives a drone built from the drone template a route tracker on a new single point at point,
// facing the horizontal direction of lookingPoint (a single point looks at its own height).
navigation::singlePoint& holdSinglePoint(platform::World& world, platform::GameObject& drone, platform::Vec3 point,
                                         platform::Vec3 lookingPoint);

}  // namespace outpost::scenes
