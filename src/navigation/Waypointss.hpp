#pragma once
// Collects the markers of a route from its object's direct children, in child order, on
// its first frame. For inspecting the scene it offers the green lines between consecutive
// markers.

#include <cstdint>
#include <utility>
#include <vector>

#include "platform/core/Ref.hpp"
#include "platform/core/Vec3.hpp"
#include "platform/scene/Component.hpp"
#include "platform/ui/Color.hpp"

namespace outpost::platform {
class GameObject;
}  // namespace outpost::platform

namespace outpost::navigation {

class Waypointss : public platform::Component {
public:
    static constexpr platform::Color kLineColor = platform::Color::green();

    std::vector<platform::Ref<platform::GameObject>> points;
    std::int32_t pCount = 0;

    void start() override;

    // From each marker to the next, for whoever draws the scene for inspection; a marker
    // gone since leaves out the lines that touch it.
    [[nodiscard]] std::vector<std::pair<platform::Vec3, platform::Vec3>> inspectionLines() const;
};

}  // namespace outpost::navigation
