#pragma once
// Keeps its object turned towards target.

#include "engine/core/Ref.hpp"
#include "engine/scene/Component.hpp"

namespace outpost::engine {
class GameObject;
}  // namespace outpost::engine

namespace outpost::lab::navigation {

class lookat : public engine::Component {
public:
    engine::Ref<engine::GameObject> target;

    void update() override;
};

}  // namespace outpost::lab::navigation
