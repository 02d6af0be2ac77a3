#pragma once
// Collects the markers of a route from its object's direct children, in child order, on
// its first frame. For inspecting the scene it offers the green lines between consecutive
// markers.

#include <cstdint>
#include <utility>
#include <vector>

#include "engine/core/Ref.hpp"
#include "engine/core/Vec3.hpp"
#include "engine/scene/Component.hpp"
#include "engine/ui/Color.hpp"

namespace outpost::engine {
class GameObject;
}  // namespace outpost::engine

namespace outpost::lab::navigation {

class Waypointss : public engine::Component {
public:
    static constexpr engine::Color kLineColor = engine::Color::green();

    std::vector<engine::Ref<engine::GameObject>> points;
    std::int32_t pCount = 0;  // markers

    void start() override;

    // From each marker to the next, for whoever draws the scene for inspection; a marker
    // gone since leaves out the lines that touch it.
    [[nodiscard]] std::vector<std::pair<engine::Vec3, engine::Vec3>> inspectionLines() const;
};

}  // namespace outpost::lab::navigation
