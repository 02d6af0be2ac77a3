#pragma once
// Hands out vertex indices of a polyline on its object and draws points at them; the
// vertices between drawn ones stay at the origin, so each point shows as a spoke from it.

#include "engine/core/Ref.hpp"
#include "engine/core/Vec3.hpp"
#include "engine/scene/Component.hpp"

namespace outpost::engine {
class LineRenderer;
}  // namespace outpost::engine

namespace outpost::lab::flight {

class lineDrawer : public engine::Component {
public:
    int initialPosition = 0;        // the first vertex index handed out
    int lengthOfLineRenderer = 20;  // vertices
    int ticket = 0;                 // the next vertex index to hand out
    engine::Ref<engine::LineRenderer> lineRenderer;

    void start() override;
    // Each ticket is two vertices past the previous one.
    int getTicket();
    void drawPosition(int ticket, engine::Vec3 point);
};

}  // namespace outpost::lab::flight
