#include "lab/navigation/FlightRecorder.hpp"

#include <cmath>

#include "engine/physics/Collider.hpp"
#include "engine/physics/Collision.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/World.hpp"
#include "engine/time/Time.hpp"
#include "lab/flight/Magnetometer.hpp"
#include "lab/flight/droneMovementController.hpp"
#include "lab/navigation/WaypointProgressTracker.hpp"

namespace outpost::lab::navigation {

using engine::Vec3;

namespace {

bool finite(Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

// Whether any of the body's colliders touches one that is.
template <class Is>
bool touchesAny(const engine::GameObject& body, Is is) {
    for (const engine::Collider* own : body.getComponents<engine::Collider>()) {
        for (const engine::Collider* other : body.world().physics().touching(*own)) {
            if (is(*other)) return true;
        }
    }
    return false;
}

// The larger of the two, where a NaN counts as the largest and stays, so that a flight whose
// numbers broke down never reads as one that held its point to the millimetre.
float worse(float held, float next) { return std::isnan(held) || next <= held ? held : next; }

}  // namespace

float FlightRecorder::rmsError() const {
    return samples_ > 0 ? static_cast<float>(std::sqrt(squaredErrors_ / static_cast<double>(samples_))) : 0.0f;
}

void FlightRecorder::start() {
    controller_ = require<flight::droneMovementController>();
    if (auto* tracker = getComponent<navigation::WaypointProgressTracker>()) tracker_ = engine::makeRef(*tracker);
}

void FlightRecorder::fixedUpdate() {
    // Counted before anything can skip the step, so that the times stay the world's.
    const double stepTime = static_cast<double>(steps_++) * time().fixedDeltaTime;
    if (!controller_) return;
    const flight::droneMovementController& c = *controller_;
    if (!(c.gyro && c.acc && c.bar && c.mag)) return;
    FlightSample sample;
    sample.time = stepTime;
    sample.position = transform().position();
    sample.heading = c.mag->getYawINT();
    sample.commands = {c.pV1, c.pV2, c.pO1, c.pO2};
    sample.heldPoint = c.routePosition;
    sample.lookingPoint = c.lookingAtPoint;
    if (tracker_) sample.lookAhead = tracker_->lookAheadForTargetOffset;
    sample.onGround = onGround();
    sample.againstWall = againstWall();

    const float error = Vec3::distance(sample.position, sample.heldPoint);
    if (!(error <= kReachRadius)) {  // a NaN distance is not close either
        reachedAt = -1.0;
    } else if (reachedAt < 0.0) {
        reachedAt = sample.time;
    }
    if (sample.time >= settle) {
        squaredErrors_ += static_cast<double>(error) * error;
        ++samples_;
        maxError = worse(maxError, error);
        maxHeadingError = worse(maxHeadingError, headingError(sample.heading));
    }
    // The distance too: a held point so far out that it overflows leaves every error meaningless.
    allFinite = allFinite && std::isfinite(error) && finite(sample.position) && c.readingsFinite();
    if (trace) trace(sample);
}

float FlightRecorder::headingError(float heading) const {
    float e = std::abs(heading - controller_->mag->getYawToCenterOn(controller_->lookingAtPoint));
    return e > 1.0f ? 2.0f - e : e;
}

bool FlightRecorder::onGround() const {
    return touchesAny(gameObject(),
                      [this](const engine::Collider& c) { return ground && &c.gameObject() == ground.get(); });
}

bool FlightRecorder::againstWall() const {
    return touchesAny(gameObject(), [this](const engine::Collider& c) {
        return !c.isTrigger && !c.attachedRigidbody() && !(ground && &c.gameObject() == ground.get());
    });
}

void FlightRecorder::lateUpdate() {
    flown_ = flown_ || transform().position().y >= kFlownHeight;
    if (againstWall()) ++wallContactFrames;
    landed = landed || (flown_ && onGround());
}

void FlightRecorder::onCollisionEnter(const engine::Collision& collision) {
    if (collision.gameObject == ground.get()) touchedGround = true;
}

}  // namespace outpost::lab::navigation
