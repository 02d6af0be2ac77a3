#pragma once
// Keeps its object turned towards target.

#include "platform/core/Ref.hpp"
#include "platform/scene/Component.hpp"

namespace outpost::platform {
class GameObject;
}  // namespace outpost::platform

namespace outpost::navigation {

class lookat : public platform::Component {
public:
    platform::Ref<platform::GameObject> target;

    void update() override;
};

}  // namespace outpost::navigation
