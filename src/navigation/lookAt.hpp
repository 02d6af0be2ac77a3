#pragma once
// A viewpoint that steps through a list of positions with the C key, always looking at
// target. Without positions it holds the one it started at.

#include <string_view>
#include <vector>

#include "platform/core/Ref.hpp"
#include "platform/core/Vec3.hpp"
#include "platform/scene/Component.hpp"

namespace outpost::platform {
class GameObject;
}  // namespace outpost::platform

namespace outpost::navigation {

class lookAt : public platform::Component {
public:
    static constexpr std::string_view kNextKey = "C";

    platform::Ref<platform::GameObject> target;
    std::vector<platform::Vec3> positions;
    int indx = 0;

    void start() override;
    void update() override;

private:
    // Moves to positions[indx], indx first taken round the list.
    void moveToCurrent();
};

}  // namespace outpost::navigation
