#pragma once
// Keeps a drone's progress along its route and every frame hands the drone's flight controller
// the point to hold or follow and the point to face. On a circuit it moves a look-ahead marker
// ahead of the progress point and shortens the look-ahead where the route bends away from the
// straight line to the marker, lengthens it where the route runs straight.

#include <cstdint>

#include "engine/core/Ref.hpp"
#include "engine/core/Vec3.hpp"
#include "engine/scene/Component.hpp"
#include "lab/navigation/Waypoint.hpp"

namespace outpost::engine {
class GameObject;
}  // namespace outpost::engine

namespace outpost::lab::flight {
class droneMovementController;
}  // namespace outpost::lab::flight

namespace outpost::lab::navigation {

class singlePoint;
class WaypointCircuit;

class WaypointProgressTracker : public engine::Component {
public:
    static constexpr float kMinLookAhead = 3.0f;    // m of route
    static constexpr float kMaxLookAhead = 12.0f;   // m of route
    static constexpr float kLookAheadStep = 0.25f;  // m per adjustment
    // Farther than this from its route position, the drone is projected onto the route anew.
    static constexpr float kStrayDistance = 10.0f;
    // How far ahead along +x a drone holding a route of no length looks.
    static constexpr float kStillLookDistance = 1000.0f;

    engine::Ref<Waypoint> waypoint;
    float lookAheadForTargetOffset = 5.0f;       // m of route ahead of the progress point
    float maxDistFromCircuit = 1.0f;             // m, summed strays above which the look-ahead shortens
    float overallDistanceFromTrajectory = 0.0f;  // m, the last sum of strays
    float distanceOfPointToLookAt = 8.0f;        // m of route
    engine::Ref<engine::GameObject> target;
    float progressDistance = 0.0f;  // m of route
    float timer = 0.1f;             // s (scaled) between look-ahead adjustments
    float actualTimer = 1.0f;       // s (scaled) to the next adjustment
    bool needToRecalculateDistanceFromCircuit = false;
    bool drawGizoms = true;

    void start() override;
    void update() override;

    void setWaypoint(Waypoint& wpc);
    void hasToRecalculateDistance() { needToRecalculateDistanceFromCircuit = true; }
    engine::Vec3 getRoutePosition();
    // The foot of the perpendicular from point onto the line through ptR1 and ptR2 in the
    // horizontal plane, at point's height; ptR1 itself when the two coincide there.
    static engine::Vec3 getPerpendicolarPoint(engine::Vec3 ptR1, engine::Vec3 ptR2, engine::Vec3 point);

private:
    void followCircuit(flight::droneMovementController& dmc);
    void holdPoint(flight::droneMovementController& dmc, singlePoint& point);
    void adaptLookAhead();
    void moveTarget(engine::Vec3 heading);
    void advanceProgress(engine::Vec3 drone, const Waypoint::RoutePoint& here);
    // The route position and point at the progress, the position kept from the frame before
    // while the circuit followed, its markers and the progress are those it was worked out
    // for: a frame starts where the one before left the progress.
    engine::Vec3 routePositionAtProgress();
    Waypoint::RoutePoint routePointAtProgress();
    void keepRoutePosition(float distance, engine::Vec3 position);
    // The circuit set as the route, while it still is the route.
    [[nodiscard]] WaypointCircuit* followedCircuit() const;

    engine::Ref<flight::droneMovementController> controller_;
    // The route when it is a single point, for its looking point.
    engine::Ref<singlePoint> singlePoint_;
    engine::Ref<WaypointCircuit> circuit_;
    struct KeptPosition {
        std::uint64_t revision = 0;
        std::uint32_t distanceBits = 0;
        engine::Vec3 position;
        bool valid = false;
    };
    KeptPosition kept_;
};

}  // namespace outpost::lab::navigation
