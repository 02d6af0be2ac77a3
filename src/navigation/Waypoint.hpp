#pragma once
// A drone's route: a closed circuit through marker points or a single commanded point. The
// route tracker reads either through these operations.

#include <vector>

#include "platform/core/Vec3.hpp"
#include "platform/scene/Component.hpp"

namespace outpost::navigation {

class Waypoint : public platform::Component {
public:
    struct RoutePoint {
        RoutePoint(platform::Vec3 position, platform::Vec3 direction) : position(position), direction(direction) {}
        platform::Vec3 position;
        platform::Vec3 direction;  // a unit vector, or zero
    };

    virtual bool isCircuit() = 0;
    // nOfPoints + 2 route positions from the one nearest pt1 forwards to the one nearest pt2 and
    // two steps beyond.
    virtual std::vector<platform::Vec3> pointsBetween(platform::Vec3 pt1, platform::Vec3 pt2, int nOfPoints) = 0;
    virtual float getNearestPointTo(platform::Vec3 position) = 0;
    virtual RoutePoint GetRoutePoint(float distance) = 0;
    virtual platform::Vec3 GetRoutePosition(float progressDistance) = 0;
};

}  // namespace outpost::navigation
