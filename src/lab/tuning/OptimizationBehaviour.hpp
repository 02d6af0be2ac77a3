#pragma once
// One candidate of an optimiser: a component on a drone that carries the candidate's gains,
// flies the drone along its own copy of a circuit, measures how far it got along the route and
// how closely it kept to it, and tells when the drone is to die. The optimisers derive from it.

#include <memory>
#include <span>
#include <vector>

#include "engine/core/Ref.hpp"
#include "engine/core/Vec3.hpp"
#include "engine/scene/Template.hpp"
#include "engine/scene/WorldStatic.hpp"
#include "lab/flight/GainSource.hpp"

namespace outpost::engine {
class GameObject;
}  // namespace outpost::engine

namespace outpost::lab::flight {
class PID;
class droneMovementController;
}  // namespace outpost::lab::flight

namespace outpost::lab::navigation {
class WaypointProgressTracker;
}  // namespace outpost::lab::navigation

namespace outpost::lab::tuning {

class OptimizationManager;

class OptimizationBehaviour : public flight::GainSource {
public:
    // Where an individual's circuit copy goes, from the drone's position.
    static constexpr engine::Vec3 kCircuitOffset{2.0f, 6.0f, 2.0f};
    // The kill rules: farther than this from the route position, or lower.
    static constexpr float kMaxDistance = 10.0f;  // m
    static constexpr float kMinHeight = 1.0f;     // m (world)

    std::shared_ptr<flight::PID> yawPID;
    std::shared_ptr<flight::PID> rollPID;
    std::shared_ptr<flight::PID> pitchPID;
    std::shared_ptr<flight::PID> yPID;
    std::shared_ptr<flight::PID> zPID;
    std::shared_ptr<flight::PID> xPID;
    int id = 0;  // from idNr
    // Counts individuals over the whole run, so ids are unique per world.
    static inline const engine::WorldStatic<int> idNr{1};
    float age = 0.0f;                  // s
    float lifeTime = 0.0f;             // s
    float maxDistance = kMaxDistance;  // m from the route position
    engine::Ref<OptimizationManager> father;
    engine::Ref<flight::droneMovementController> dmc;
    engine::Ref<navigation::WaypointProgressTracker> wpt;
    engine::Ref<engine::GameObject> spawnedWaypoint;
    engine::Vec3 lastroutePosition;                     // m (world), the frame before's
    engine::Vec3 routePosition;                         // m (world)
    float distanceMade = 0.0f;                          // m, the route position's summed displacement
    float accumulatedDistanceFromRoutePosition = 0.0f;  // m, summed over frames

    [[nodiscard]] virtual float fitness() = 0;
    [[nodiscard]] virtual std::vector<float> getKeys() = 0;
    virtual void setKeys(std::span<const float> ks, const engine::Template& waypoint) = 0;
    virtual void setInitialKs(const engine::Template& waypoint) = 0;

    void setID();
    [[nodiscard]] int getID() const { return id; }
    // Deactivates the child "Body" and switches off the mesh renderers of the children at
    // positions 1, 0, 4 and 3 (the rotors); nothing when b is false.
    void hideBody(bool b);
    [[nodiscard]] float getAge() const { return age; }
    void setLifeTime(float lt) { lifeTime = lt; }
    [[nodiscard]] bool isOldDead() const { return age > lifeTime; }
    // Farther than maxDistance from the route position or below height 1; also a drone whose
    // numbers (flightFinite) or fitness are not all finite, since no rule could judge it.
    [[nodiscard]] bool hasToBeKilled();
    // The two halves of the rule, for whatever else judges a flight as the optimisers do: the
    // drone's position, its route position and its controller's readings and commands (when
    // there is a controller) all finite numbers; and the drone farther than maxDistance from its
    // route position or below kMinHeight.
    [[nodiscard]] static bool flightFinite(engine::Vec3 drone, engine::Vec3 routePosition,
                                           const flight::droneMovementController* controller);
    [[nodiscard]] static bool strayed(engine::Vec3 drone, engine::Vec3 routePosition, float maxDistance);
    void setFather(OptimizationManager& om);

    // On the individual's first frame.
    void startOperations(float lifeTime, bool hidebody, engine::Vec3 routePos);
    // Every frame, with the route tracker's current route position.
    void updateOperations(engine::Vec3 routePos);
    // Gives the flight controller the gain vector's six PIDs (kept in this individual's fields
    // too) and cascade gains, then makes this individual's copy of the circuit template at the
    // drone's position + kCircuitOffset and hands it to the route tracker, which starts again
    // from 0. The answer says whether the gains were applied: a vector of another length than
    // 24 is refused (logged) and leaves the drone without gains, still on its route.
    bool writeKeysOnDMC(std::span<const float> myVals, const engine::Template& waypointCircuit);

protected:
    // Removes the drone at the end of the frame, with its circuit copy and the marker its
    // controller steers by, which the drone template places beside the drone.
    void destroyDrone();

private:
    [[nodiscard]] bool findParts();
};

}  // namespace outpost::lab::tuning
