#pragma once
// Watches a drone follow its circuit, once per frame after its route tracker: how far it got
// along the route, how far it kept from the route from some settling time on, and the two
// measures the optimisers' fitness is made of, until the optimisers' rules kill the drone. An
// individual is removed then, so from the frame of the kill on nothing counts: the figures stand
// as they were. A number that is no longer finite kills too, be it the drone's position, its
// route position, its readings and commands (in any physics step, when the drone carries a
// flight recorder) or one of the figures; that frame adds nothing, since no score can hold it.

#include <vector>

#include "engine/core/Ref.hpp"
#include "engine/core/Vec3.hpp"
#include "engine/scene/Component.hpp"
#include "lab/tuning/OptimizationBehaviour.hpp"

namespace outpost::lab::flight {
class droneMovementController;
}  // namespace outpost::lab::flight

namespace outpost::lab::navigation {
class FlightRecorder;
class WaypointCircuit;
class WaypointProgressTracker;
}  // namespace outpost::lab::navigation

namespace outpost::lab::tuning {

class CircuitRecorder : public engine::Component {
public:
    // An optimiser kills a drone farther than this from its route position, or lower than
    // kKillHeight.
    static constexpr float kKillDistance = OptimizationBehaviour::kMaxDistance;  // m
    static constexpr float kKillHeight = OptimizationBehaviour::kMinHeight;      // m (world)

    double settle = 10.0;  // s; deviations count from this time on

    // The summed displacement of the route position and the summed distance of the drone from
    // it, frame by frame, as an optimiser's individual measures them, m.
    float distanceMade = 0.0f;
    float accumulatedDistanceFromRoutePosition = 0.0f;
    // Route distance made along the circuit, counting laps: the tracker's progress unwrapped, m.
    float routeProgress = 0.0f;
    float maxDeviation = 0.0f;  // m from the route, from settle on
    bool killed = false;
    double killedAt = -1.0;  // s; negative while alive
    // False once a number it judged was not finite, which killed the drone.
    bool allFinite = true;

    [[nodiscard]] float meanDeviation() const;
    // The genetic algorithm's fitness of these measures, 0..1 over -5000..5000.
    [[nodiscard]] float fitness() const;

    void start() override;
    void update() override;

    // Points along the circuit's curve, the first repeated at the end, close enough that the
    // distance to their chords is the distance to the curve within millimetres.
    static std::vector<engine::Vec3> sampleRoute(navigation::WaypointCircuit& circuit);
    static float distanceToRoute(const std::vector<engine::Vec3>& samples, engine::Vec3 p);

private:
    // routeProgress and the progress within a lap after the tracker's progress has moved to progress.
    struct Progress {
        float total;    // m
        float wrapped;  // m
    };
    [[nodiscard]] Progress progressAfter(float progress) const;
    void kill();

    engine::Ref<navigation::WaypointProgressTracker> tracker_;
    engine::Ref<navigation::WaypointCircuit> circuit_;
    engine::Ref<flight::droneMovementController> controller_;
    engine::Ref<navigation::FlightRecorder> flight_;
    engine::Vec3 routePosition_;
    float wrappedProgress_ = 0.0f;
    std::vector<engine::Vec3> samples_;
    double deviations_ = 0.0;
    long deviationSamples_ = 0;
};

}  // namespace outpost::lab::tuning
