/*
 * Gathers the object's direct children as markers once, in start, then pairs neighbours in that
 * list into segments read from their current positions.
 */
#include "lab/navigation/Waypointss.hpp"

#include "engine/scene/GameObject.hpp"

namespace outpost::lab::navigation {

void Waypointss::start() {
    pCount = transform().childCount();
    for (const engine::Transform* child : transform().children())
        points.push_back(child->gameObject().ref());
}

std::vector<std::pair<engine::Vec3, engine::Vec3>> Waypointss::inspectionLines() const {
    std::vector<std::pair<engine::Vec3, engine::Vec3>> lines;
    // Starting at 1 gives no line for fewer than two markers; three give 0-1 and 1-2.
    for (std::size_t k = 1; k < points.size(); ++k) {
        if (points[k - 1] && points[k]) {
            lines.emplace_back(points[k - 1]->transform().position(), points[k]->transform().position());
        }
    }
    return lines;
}

}  // namespace outpost::lab::navigation
