#pragma once
// Watches a drone fly, once per physics step: its distance to the point it is told to hold and
// its heading error from some settling time on, whether it touched the ground, whether every
// sensed value, command, position and distance stayed finite; optionally hands each step to a trace.

#include <array>
#include <functional>

#include "platform/core/Ref.hpp"
#include "platform/core/Vec3.hpp"
#include "platform/scene/Component.hpp"

namespace outpost::platform {
class GameObject;
}  // namespace outpost::platform

namespace outpost::flight {
class droneMovementController;
}  // namespace outpost::flight

namespace outpost::navigation {
class WaypointProgressTracker;
}  // namespace outpost::navigation

namespace outpost::scenes {

// The drone's state at the start of a physics step and the rotor commands it flies with
// during that step.
struct FlightSample {
    // The step's count from 0 times the step length, so that step 5 of 0.02 s reads 0.1 s
    // and not a sum carrying each step's rounding.
    double time = 0.0;
    platform::Vec3 position;
    float heading = 0.0f;
    std::array<float, 4> commands{};  // V1, V2, O1, O2
    platform::Vec3 heldPoint;         // the route position the controller is told to hold or pass
    platform::Vec3 lookingPoint;
    float lookAhead = 0.0f;  // the route tracker's look-ahead distance
};

class FlightRecorder : public platform::Component {
public:
    // reachedAt keeps the time of the step from which the drone stays this close to its held
    // point in every later step; negative while it is farther away.
    static constexpr float kReachRadius = 0.5f;

    // Errors count from this time on.
    double settle = 10.0;
    platform::Ref<platform::GameObject> ground;
    std::function<void(const FlightSample&)> trace;

    double reachedAt = -1.0;
    float maxError = 0.0f;
    float maxHeadingError = 0.0f;
    bool touchedGround = false;
    bool allFinite = true;

    [[nodiscard]] float rmsError() const;

    void start() override;
    void fixedUpdate() override;
    void onCollisionEnter(const platform::Collision& collision) override;

private:
    [[nodiscard]] bool sensorsFinite() const;
    [[nodiscard]] float headingError(float heading) const;

    platform::Ref<flight::droneMovementController> controller_;
    platform::Ref<navigation::WaypointProgressTracker> tracker_;
    double squaredErrors_ = 0.0;
    long samples_ = 0;
    long steps_ = 0;
};

}  // namespace outpost::scenes
