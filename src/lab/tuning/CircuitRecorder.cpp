/*
 * Measures a drone's flight frame by frame, both against the moving route position and against the
 * circuit's curve. start finds the tracker and its circuit and samples the curve once; without
 * them update does nothing. Each update works out the new figures in locals, kills the drone if
 * one is not finite, and only then stores them, so a bad frame leaves the totals untouched. A kill
 * freezes the figures, which meanDeviation and fitness turn into scores.
 */
#include "lab/tuning/CircuitRecorder.hpp"

#include <algorithm>
#include <cmath>
#include <limits>
#include <vector>

#include "engine/scene/GameObject.hpp"
#include "engine/time/Time.hpp"
#include "lab/flight/droneMovementController.hpp"
#include "lab/navigation/FlightRecorder.hpp"
#include "lab/navigation/WaypointCircuit.hpp"
#include "lab/navigation/WaypointProgressTracker.hpp"
#include "lab/tuning/GeneticSettings.hpp"

namespace outpost::lab::tuning {

using engine::Vec3;

namespace {

// Samples of the curve this far apart at most lie within a few millimetres of the chords
// between them, even round the tightest corner of a circuit.
constexpr float kSampleSpacing = 0.5f;

// Projects p on the line through a and b and clamps the foot to the segment. When a and b
// coincide, t stays 0 and the result is the distance to a, with no division by zero.
float distanceToSegment(Vec3 p, Vec3 a, Vec3 b) {
    const Vec3 ab = b - a;
    const float lengthSquared = ab.sqrMagnitude();
    const float t = lengthSquared > 0.0f ? std::clamp(Vec3::dot(p - a, ab) / lengthSquared, 0.0f, 1.0f) : 0.0f;
    return Vec3::distance(p, a + ab * t);
}

}  // namespace

std::vector<Vec3> CircuitRecorder::sampleRoute(navigation::WaypointCircuit& circuit) {
    const float length = circuit.getTotalLengthOfCircuit();
    // Written as a negation so that a length that is not a number also ends here, with a single
    // sample.
    if (!(length > 0.0f)) return {circuit.GetRoutePosition(0.0f)};
    // A route of 100 m gets 200 chords and 201 samples; one of 3 m would get 6, so the minimum of
    // 16 applies.
    const int count = std::max(16, static_cast<int>(std::ceil(length / kSampleSpacing)));
    std::vector<Vec3> samples(static_cast<std::size_t>(count) + 1);
    for (int k = 0; k <= count; ++k) {
        samples[static_cast<std::size_t>(k)] =
            circuit.GetRoutePosition(length * static_cast<float>(k) / static_cast<float>(count));
    }
    return samples;
}

// The nearest sample, then the nearer of the chords on either side of it. The samples close
// the loop: the last is the first again.
float CircuitRecorder::distanceToRoute(const std::vector<Vec3>& samples, Vec3 p) {
    std::size_t nearest = 0;
    float best = std::numeric_limits<float>::infinity();
    for (std::size_t k = 0; k < samples.size(); ++k) {
        const float squared = (samples[k] - p).sqrMagnitude();
        if (squared < best) {
            best = squared;
            nearest = k;
        }
    }
    // A position that is not a number wins no comparison, so best stays infinite and is returned
    // as such, which makes update kill the drone. A single sample has no chords, and its own
    // distance is the answer.
    if (samples.size() < 2 || !std::isfinite(best)) return std::sqrt(best);
    const std::size_t last = samples.size() - 1;
    // First and last sample are the same point, so the neighbour across the seam is one further
    // in: with 201 samples, index 0 has 199 before it, and index 200 has 1 after it.
    const std::size_t before = nearest == 0 ? last - 1 : nearest - 1;
    const std::size_t after = nearest == last ? 1 : nearest + 1;
    return std::min(distanceToSegment(p, samples[before], samples[nearest]),
                    distanceToSegment(p, samples[nearest], samples[after]));
}

float CircuitRecorder::meanDeviation() const {
    return deviationSamples_ > 0 ? static_cast<float>(deviations_ / static_cast<double>(deviationSamples_)) : 0.0f;
}

// With 200 m made and 2000 m accumulated this is 3000 - 400 = 2600, which the range of -5000 to
// 5000 puts at 0.76.
float CircuitRecorder::fitness() const {
    return tuning::GeneticSettings::normalizeFitness(15.0f * distanceMade -
                                                     accumulatedDistanceFromRoutePosition / 5.0f);
}

void CircuitRecorder::start() {
    tracker_ = require<navigation::WaypointProgressTracker>();
    if (!tracker_) return;
    if (auto* circuit = dynamic_cast<navigation::WaypointCircuit*>(tracker_->waypoint.get())) {
        circuit_ = engine::makeRef(*circuit);
    } else {
        reportMissing("circuit");
        return;
    }
    // The controller and the flight recorder are optional; update leaves out the checks of
    // whichever is missing.
    if (auto* controller = getComponent<flight::droneMovementController>()) controller_ = engine::makeRef(*controller);
    if (auto* flight = getComponent<navigation::FlightRecorder>()) flight_ = engine::makeRef(*flight);
    // The starting point for distanceMade, so the first update adds only what the route position
    // has moved since.
    routePosition_ = tracker_->getRoutePosition();
    samples_ = sampleRoute(*circuit_);
}

void CircuitRecorder::update() {
    if (!circuit_ || killed) return;
    const Vec3 drone = transform().position();
    const Vec3 route = tracker_->getRoutePosition();
    const float fromRoutePosition = Vec3::distance(drone, route);
    const float made = distanceMade + Vec3::distance(routePosition_, route);
    const float away = accumulatedDistanceFromRoutePosition + fromRoutePosition;
    const Progress progress = progressAfter(tracker_->progressDistance);
    const bool settled = time().time >= settle;
    // Before settle the deviation is a plain 0, which passes the finite test and is not counted
    // below.
    const float deviation = settled ? distanceToRoute(samples_, drone) : 0.0f;
    const bool finite = OptimizationBehaviour::flightFinite(drone, route, controller_.get()) &&
                        (!flight_ || flight_->allFinite) && std::isfinite(made) && std::isfinite(away) &&
                        std::isfinite(progress.total) && std::isfinite(deviation);
    if (!finite) {
        allFinite = false;
        kill();
        return;
    }
    distanceMade = made;
    routePosition_ = route;
    accumulatedDistanceFromRoutePosition = away;
    routeProgress = progress.total;
    wrappedProgress_ = progress.wrapped;
    // The frame on which the rules see the drone astray still counts, as it does for an individual.
    if (OptimizationBehaviour::strayed(drone, route, kKillDistance)) kill();
    if (!settled) return;
    // On the frame of a kill by straying this still runs, so that frame's deviation counts too.
    deviations_ += deviation;
    ++deviationSamples_;
    maxDeviation = std::max(maxDeviation, deviation);
}

void CircuitRecorder::kill() {
    killed = true;
    killedAt = time().time;
}

// The tracker's progress grows without bound but is re-projected into the first lap when the
// drone strays; followed modulo the circuit's length, it counts every lap.
CircuitRecorder::Progress CircuitRecorder::progressAfter(float progress) const {
    const float length = circuit_->getTotalLengthOfCircuit();
    if (!(length > 0.0f)) return {routeProgress, wrappedProgress_};
    // On a lap of 100 m, going from 98 to 103 wraps to 3 and gives a step of -95, corrected to +5;
    // going back from 3 to 98 gives 95, corrected to -5. This holds while the drone's progress
    // changes by less than half a lap per frame. floor also brings a negative progress into the
    // lap: -2 becomes 98.
    const float wrapped = progress - std::floor(progress / length) * length;
    float step = wrapped - wrappedProgress_;
    if (step < -length / 2.0f) {
        step += length;
    } else if (step > length / 2.0f) {
        step -= length;
    }
    return {routeProgress + step, wrapped};
}

}  // namespace outpost::lab::tuning
