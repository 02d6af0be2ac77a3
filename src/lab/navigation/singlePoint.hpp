#pragma once
// A movable reference point that a drone holds while facing a heading of the point's own. It
// can be steered from the keyboard while it accepts commands, and drifts back home (the drone
// itself) while no command is given unless it is locked.

#include "engine/core/Ref.hpp"
#include "lab/navigation/Waypoint.hpp"

namespace outpost::engine {
class GameObject;
}  // namespace outpost::engine

namespace outpost::lab::navigation {

class singlePoint : public Waypoint {
public:
    float rotationVelocity = 0.8f;  // rad/s while a turn key is held
    float distance = 8.0f;          // horizontal distance to the view point, m
    float angle = 0.0f;             // heading in rad, from +x towards +z
    engine::Ref<engine::GameObject> viewPoint;
    bool moveBackToHomeDuringIdle = true;
    bool acceptCommands = false;
    float pointMovingStep = 5.0f;  // units per second while a move key is held
    engine::Vec3 referencePoint;   // m (world)
    engine::Ref<engine::GameObject> home;

    void start() override;
    void update() override;

    void setReferencePoint(engine::Vec3 pt);
    void setHome(engine::Ref<engine::GameObject> t) { home = std::move(t); }
    void moveSinglePoint(engine::Vec3 v);
    void rotate(int verse);
    engine::Vec3 getLookingAtPoint();

    bool isCircuit() override { return false; }
    std::vector<engine::Vec3> pointsBetween(engine::Vec3 /*pt1*/, engine::Vec3 /*pt2*/, int /*nOfPoints*/) override {
        return {};
    }
    float getNearestPointTo(engine::Vec3 /*position*/) override { return 0.0f; }
    RoutePoint GetRoutePoint(float /*distance*/) override { return {referencePoint, engine::Vec3{}}; }
    engine::Vec3 GetRoutePosition(float /*progressDistance*/) override { return referencePoint; }

private:
    // The move keys' vector: each later pair overrides an earlier one.
    [[nodiscard]] engine::Vec3 commandedMove() const;
};

}  // namespace outpost::lab::navigation
