/*
 * Stores the line's points and guards access by index, so a bad index logs an error and touches
 * nothing.
 */
#include "engine/media/LineRenderer.hpp"

#include <algorithm>
#include <string>

namespace outpost::engine {

// A negative count is raised to 0 first, as the cast would turn it into a huge size.
void LineRenderer::setPositionCount(int count) { positions_.resize(static_cast<std::size_t>(std::max(count, 0))); }

void LineRenderer::setPosition(int index, Vec3 position) {
    if (inRange(index)) {
        positions_[static_cast<std::size_t>(index)] = position;
    }
}

Vec3 LineRenderer::position(int index) const {
    return inRange(index) ? positions_[static_cast<std::size_t>(index)] : Vec3::zero();
}

void LineRenderer::reportOutOfRange(int index) const {
    logError("LineRenderer position index " + std::to_string(index) + " out of bounds (count " +
             std::to_string(positionCount()) + ")");
}

}  // namespace outpost::engine
