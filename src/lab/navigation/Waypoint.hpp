#pragma once
// A drone's route: a closed circuit through marker points or a single commanded point. The
// route tracker reads either through these operations.

#include <vector>

#include "engine/core/Vec3.hpp"
#include "engine/scene/Component.hpp"

namespace outpost::lab::navigation {

class Waypoint : public engine::Component {
public:
    struct RoutePoint {
        RoutePoint(engine::Vec3 position, engine::Vec3 direction) : position(position), direction(direction) {}
        engine::Vec3 position;   // m (world)
        engine::Vec3 direction;  // a unit vector, or zero
    };

    virtual bool isCircuit() = 0;
    // nOfPoints + 2 route positions from the one nearest pt1 forwards to the one nearest pt2 and
    // two steps beyond.
    virtual std::vector<engine::Vec3> pointsBetween(engine::Vec3 pt1, engine::Vec3 pt2, int nOfPoints) = 0;
    virtual float getNearestPointTo(engine::Vec3 position) = 0;
    virtual RoutePoint GetRoutePoint(float distance) = 0;
    virtual engine::Vec3 GetRoutePosition(float progressDistance) = 0;
};

}  // namespace outpost::lab::navigation
