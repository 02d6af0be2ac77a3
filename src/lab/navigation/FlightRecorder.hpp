#pragma once
// Watches a drone fly, once per physics step: its distance to the point it is told to hold and
// its heading error from some settling time on, whether it touched the ground, whether every
// sensed value, command, position and distance stayed finite; optionally hands each step to a trace.
// After every frame it notes what the body touches: a wall (any static collider but the ground),
// and the ground once the drone has flown.

#include <array>
#include <functional>

#include "engine/core/Ref.hpp"
#include "engine/core/Vec3.hpp"
#include "engine/scene/Component.hpp"

namespace outpost::engine {
class GameObject;
}  // namespace outpost::engine

namespace outpost::lab::flight {
class droneMovementController;
}  // namespace outpost::lab::flight

namespace outpost::lab::navigation {
class WaypointProgressTracker;
}  // namespace outpost::lab::navigation

namespace outpost::lab::navigation {

// The drone's state at the start of a physics step and the rotor commands it flies with
// during that step.
struct FlightSample {
    // The step's count from 0 times the step length, so that step 5 of 0.02 s reads 0.1 s
    // and not a sum carrying each step's rounding.
    double time = 0.0;
    engine::Vec3 position;            // m (world)
    float heading = 0.0f;             // normalised, -1..1 for -180..180 degrees
    std::array<float, 4> commands{};  // V1, V2, O1, O2, normalised 0..1
    engine::Vec3 heldPoint;           // the route position the controller is told to hold or pass, m
    engine::Vec3 lookingPoint;        // m (world)
    float lookAhead = 0.0f;           // the route tracker's look-ahead distance, m
    // What the body touched after the step before: the ground, and a static collider that is not
    // the ground (a wall).
    bool onGround = false;
    bool againstWall = false;
};

class FlightRecorder : public engine::Component {
public:
    // reachedAt keeps the time of the step from which the drone stays this close (m) to its held
    // point in every later step; negative while it is farther away.
    static constexpr float kReachRadius = 0.5f;
    // A drone has flown once it has been this high (m, world; the laboratory's ground is at 0),
    // so that a drone made on the ground has not landed yet.
    static constexpr float kFlownHeight = 1.0f;

    // Errors count from this time on, s.
    double settle = 10.0;
    engine::Ref<engine::GameObject> ground;
    std::function<void(const FlightSample&)> trace;

    double reachedAt = -1.0;       // s
    float maxError = 0.0f;         // m from the held point, from settle on
    float maxHeadingError = 0.0f;  // normalised heading, 0..1 for 0..180 degrees
    bool touchedGround = false;
    bool allFinite = true;
    long wallContactFrames = 0;  // frames after which the body touched a wall
    bool landed = false;         // the body touched the ground after the drone had flown

    [[nodiscard]] float rmsError() const;
    // What the body touches now.
    [[nodiscard]] bool onGround() const;
    [[nodiscard]] bool againstWall() const;

    void start() override;
    void fixedUpdate() override;
    void lateUpdate() override;
    void onCollisionEnter(const engine::Collision& collision) override;

private:
    [[nodiscard]] float headingError(float heading) const;

    engine::Ref<flight::droneMovementController> controller_;
    engine::Ref<navigation::WaypointProgressTracker> tracker_;
    double squaredErrors_ = 0.0;
    long samples_ = 0;
    long steps_ = 0;
    bool flown_ = false;
};

}  // namespace outpost::lab::navigation
