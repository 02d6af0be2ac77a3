#pragma once
// The route commander on a drone: owns the drone's circuit and single point, switches its
// tracker between them, and is the one way other code steers the drone. Every drone starts on
// its single point, created wpHeight above where the drone was made.

#include "platform/core/Ref.hpp"
#include "platform/core/Vec3.hpp"
#include "platform/scene/Component.hpp"
#include "platform/scene/Template.hpp"

namespace outpost::navigation {

class WaypointCircuit;
class WaypointProgressTracker;
class singlePoint;

class IA : public platform::Component {
public:
    platform::Template baseWaypointCircuit;
    platform::Ref<WaypointCircuit> usedWaypoint;
    platform::Template singlePointObject;
    platform::Ref<singlePoint> usedSinglePoint;
    platform::Ref<WaypointProgressTracker> myWpPrTrk;
    float wpHeight = 3.0f;
    int actualDotsQty = 0;
    int maxDotsQty = 15;

    void awake() override;

    void setNrOfPointsInCircuit(int pts) { maxDotsQty = pts; }
    void addPointToCircuit(platform::Vec3 p);
    [[nodiscard]] platform::Vec3 getSinglePointPosition() const;
    void moveSinglePoint(platform::Vec3 v);
    void setSinglePointPosition(platform::Vec3 v);
    void lockSinglePoint();
    void unlockSinglePoint();
    void setSinglePointcommandResponsive(bool b);
    void setDistanceOfPointToLookAt(float f);
    void switchToSinglePoint();
    void switchToCircuit();
    [[nodiscard]] static bool hasDoneAllTheCircuit() { return false; }
    void needToRecalculateDistanceFromCircuit();
    [[nodiscard]] float getDistanceFromRoutePoint() const;

private:
    // The parts the commander cannot work without, reported once when one is missing.
    [[nodiscard]] bool wired();
};

}  // namespace outpost::navigation
