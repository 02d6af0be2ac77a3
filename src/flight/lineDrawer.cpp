/*
 * Sizes and zeroes a polyline at start, then lets callers reserve a vertex once and move it
 * repeatedly; without a renderer, drawing does nothing.
 */
#include "flight/lineDrawer.hpp"

#include "platform/media/LineRenderer.hpp"
#include "platform/scene/GameObject.hpp"

namespace outpost::flight {

void lineDrawer::start() {
    if (auto* renderer = getComponent<platform::LineRenderer>()) {
        lineRenderer = platform::makeRef(*renderer);
        renderer->setPositionCount(lengthOfLineRenderer);
        for (int i = initialPosition; i < lengthOfLineRenderer; ++i) {
            renderer->setPosition(i, platform::Vec3::zero());
        }
    }
    // Start rewinds the counter, so a ticket taken before it would be handed out again.
    ticket = initialPosition;
}

int lineDrawer::getTicket() {
    const int given = ticket;
    ticket += 2;
    return given;
}

void lineDrawer::drawPosition(int ticket, platform::Vec3 point) {
    if (platform::LineRenderer* renderer = lineRenderer.get()) {
        renderer->setPosition(ticket, point);
    }
}

}  // namespace outpost::flight
