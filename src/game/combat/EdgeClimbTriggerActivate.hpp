#pragma once
// A climbing edge's sensor: anything entering it switches on triggerToActivate.

#include "engine/core/Ref.hpp"
#include "engine/scene/Component.hpp"

namespace outpost::engine {
class BoxCollider;
}  // namespace outpost::engine

namespace outpost::game::combat {

class EdgeClimbTriggerActivate : public engine::Component {
public:
    engine::Ref<engine::BoxCollider> triggerToActivate;

    void onTriggerEnter(engine::Collider& other) override;
};

}  // namespace outpost::game::combat
