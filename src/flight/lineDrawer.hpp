#pragma once
// Hands out vertex indices of a polyline on its object and draws points at them; the
// vertices between drawn ones stay at the origin, so each point shows as a spoke from it.

#include "platform/core/Ref.hpp"
#include "platform/core/Vec3.hpp"
#include "platform/scene/Component.hpp"

namespace outpost::platform {
class LineRenderer;
}  // namespace outpost::platform

namespace outpost::flight {

class lineDrawer : public platform::Component {
public:
    int initialPosition = 0;
    int lengthOfLineRenderer = 20;
    int ticket = 0;
    platform::Ref<platform::LineRenderer> lineRenderer;

    void start() override;
    // Each ticket is two vertices past the previous one.
    int getTicket();
    void drawPosition(int ticket, platform::Vec3 point);
};

}  // namespace outpost::flight
