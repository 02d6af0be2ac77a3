#pragma once
// A viewpoint that steps through a list of positions with the C key, always looking at
// target. Without positions it holds the one it started at.

#include <string_view>
#include <vector>

#include "engine/core/Ref.hpp"
#include "engine/core/Vec3.hpp"
#include "engine/scene/Component.hpp"

namespace outpost::engine {
class GameObject;
}  // namespace outpost::engine

namespace outpost::lab::navigation {

class lookAt : public engine::Component {
public:
    static constexpr std::string_view kNextKey = "C";

    engine::Ref<engine::GameObject> target;
    std::vector<engine::Vec3> positions;  // m (world)
    int indx = 0;                         // into positions

    void start() override;
    void update() override;

private:
    // Moves to positions[indx], indx first taken round the list.
    void moveToCurrent();
};

}  // namespace outpost::lab::navigation
