#pragma once
// Moves its object from marker to marker of a Waypointss at speed, in order (sequence) or
// by random draws (random), each marker taken as reached within changePointDistance; it
// turns towards the marker it heads for, slowly at first and ever faster as the run goes
// on. Without markers it stays as it is.

#include "engine/core/Ref.hpp"
#include "engine/scene/Component.hpp"

namespace outpost::engine {
class GameObject;
}  // namespace outpost::engine

namespace outpost::lab::navigation {

class Waypointss;

class Movement : public engine::Component {
public:
    // Units per second.
    float speed = 0.0f;
    engine::Ref<Waypointss> wayPoint;
    bool sequence = false;
    bool random = false;
    float changePointDistance = 0.2f;  // m
    // Degrees per second of the run.
    float smoothRotationSpeed = 0.5f;
    int currentPoint = 0;           // marker index
    float distanceWaypoint = 0.0f;  // m to the current marker
    int randomPointIndex = 0;       // marker index last drawn

    void fixedUpdate() override;

private:
    // Takes the next marker once the one headed for is reached.
    void choosePoint(int count);
    void approach(const engine::GameObject& marker);
};

}  // namespace outpost::lab::navigation
