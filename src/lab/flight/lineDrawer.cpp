/*
 * Sets up the line renderer once at start and later moves single vertices of it. Start also resets
 * the ticket counter, so a ticket taken before it would be handed out a second time.
 */
#include "lab/flight/lineDrawer.hpp"

#include "engine/media/LineRenderer.hpp"
#include "engine/scene/GameObject.hpp"

namespace outpost::lab::flight {

void lineDrawer::start() {
    if (auto* renderer = getComponent<engine::LineRenderer>()) {
        lineRenderer = engine::makeRef(*renderer);
        renderer->setPositionCount(lengthOfLineRenderer);
        for (int i = initialPosition; i < lengthOfLineRenderer; ++i) {
            renderer->setPosition(i, engine::Vec3::zero());
        }
    }
    ticket = initialPosition;
}

int lineDrawer::getTicket() {
    const int given = ticket;
    // Starting from 0, four callers get 0, 2, 4 and 6, which leaves vertices 1, 3 and 5 at the
    // origin.
    ticket += 2;
    return given;
}

void lineDrawer::drawPosition(int ticket, engine::Vec3 point) {
    if (engine::LineRenderer* renderer = lineRenderer.get()) {
        renderer->setPosition(ticket, point);
    }
}

}  // namespace outpost::lab::flight
