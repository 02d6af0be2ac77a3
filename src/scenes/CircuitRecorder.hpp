#pragma once
// Watches a drone follow its circuit, once per frame after its route tracker: how far it got
// along the route, how far it kept from the route from some settling time on, whether the
// optimisers' rules would have killed it, and the two measures their fitness is made of.

#include <vector>

#include "platform/core/Ref.hpp"
#include "platform/core/Vec3.hpp"
#include "platform/scene/Component.hpp"

namespace outpost::navigation {
class WaypointCircuit;
class WaypointProgressTracker;
}  // namespace outpost::navigation

namespace outpost::scenes {

class CircuitRecorder : public platform::Component {
public:
    // An optimiser kills a drone farther than this from its route position, or lower than
    // kKillHeight.
    static constexpr float kKillDistance = 10.0f;
    static constexpr float kKillHeight = 1.0f;

    double settle = 10.0;

    // The summed displacement of the route position and the summed distance of the drone from
    // it, frame by frame, as an optimiser's individual measures them.
    float distanceMade = 0.0f;
    float accumulatedDistanceFromRoutePosition = 0.0f;
    // Route distance made along the circuit, counting laps: the tracker's progress unwrapped.
    float routeProgress = 0.0f;
    float maxDeviation = 0.0f;
    bool killed = false;
    double killedAt = -1.0;

    [[nodiscard]] float meanDeviation() const;
    // The genetic algorithm's fitness of these measures, 0..1 over -5000..5000.
    [[nodiscard]] float fitness() const;

    void start() override;
    void update() override;

    // Points along the circuit's curve, the first repeated at the end, close enough that the
    // distance to their chords is the distance to the curve within millimetres.
    static std::vector<platform::Vec3> sampleRoute(navigation::WaypointCircuit& circuit);
    static float distanceToRoute(const std::vector<platform::Vec3>& samples, platform::Vec3 p);

private:
    void followProgress(float progress);

    platform::Ref<navigation::WaypointProgressTracker> tracker_;
    platform::Ref<navigation::WaypointCircuit> circuit_;
    platform::Vec3 routePosition_;
    float wrappedProgress_ = 0.0f;
    std::vector<platform::Vec3> samples_;
    double deviations_ = 0.0;
    long deviationSamples_ = 0;
};

}  // namespace outpost::scenes
