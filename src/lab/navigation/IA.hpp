#pragma once
// The route commander on a drone: owns the drone's circuit and single point, switches its
// tracker between them, and is the one way other code steers the drone. Every drone starts on
// its single point, created wpHeight above where the drone was made.

#include "engine/core/Ref.hpp"
#include "engine/core/Vec3.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/Template.hpp"

namespace outpost::lab::navigation {

class WaypointCircuit;
class WaypointProgressTracker;
class singlePoint;

class IA : public engine::Component {
public:
    engine::Template baseWaypointCircuit;
    engine::Ref<WaypointCircuit> usedWaypoint;
    engine::Template singlePointObject;
    engine::Ref<singlePoint> usedSinglePoint;
    engine::Ref<WaypointProgressTracker> myWpPrTrk;
    float wpHeight = 3.0f;  // m
    int actualDotsQty = 0;  // markers in the circuit
    int maxDotsQty = 15;    // markers kept: past this the oldest goes

    void awake() override;

    void setNrOfPointsInCircuit(int pts) { maxDotsQty = pts; }
    void addPointToCircuit(engine::Vec3 p);
    [[nodiscard]] engine::Vec3 getSinglePointPosition() const;
    void moveSinglePoint(engine::Vec3 v);
    void setSinglePointPosition(engine::Vec3 v);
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

}  // namespace outpost::lab::navigation
