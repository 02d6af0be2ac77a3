#pragma once
// A movable reference point that a drone holds while facing a heading of the point's own. It
// can be steered from the keyboard while it accepts commands, and drifts back home (the drone
// itself) while no command is given unless it is locked.

#include "navigation/Waypoint.hpp"
#include "platform/core/Ref.hpp"

namespace outpost::platform {
class GameObject;
}  // namespace outpost::platform

namespace outpost::navigation {

class singlePoint : public Waypoint {
public:
    float rotationVelocity = 0.8f;  // rad/s while a turn key is held
    float distance = 8.0f;          // horizontal distance to the view point
    float angle = 0.0f;             // heading in rad, from +x towards +z
    platform::Ref<platform::GameObject> viewPoint;
    bool moveBackToHomeDuringIdle = true;
    bool acceptCommands = false;
    float pointMovingStep = 5.0f;  // units per second while a move key is held
    platform::Vec3 referencePoint;
    platform::Ref<platform::GameObject> home;

    void start() override;
    void update() override;

    void setReferencePoint(platform::Vec3 pt);
    void setHome(platform::Ref<platform::GameObject> t) { home = std::move(t); }
    void moveSinglePoint(platform::Vec3 v);
    void rotate(int verse);
    platform::Vec3 getLookingAtPoint();

    bool isCircuit() override { return false; }
    std::vector<platform::Vec3> pointsBetween(platform::Vec3 /*pt1*/, platform::Vec3 /*pt2*/,
                                              int /*nOfPoints*/) override {
        return {};
    }
    float getNearestPointTo(platform::Vec3 /*position*/) override { return 0.0f; }
    RoutePoint GetRoutePoint(float /*distance*/) override { return {referencePoint, platform::Vec3{}}; }
    platform::Vec3 GetRoutePosition(float /*progressDistance*/) override { return referencePoint; }

private:
    // The move keys' vector: each later pair overrides an earlier one.
    [[nodiscard]] platform::Vec3 commandedMove() const;
};

}  // namespace outpost::navigation
