#pragma once
// A climbing edge's sensor: anything entering it switches on triggerToActivate.

#include "platform/core/Ref.hpp"
#include "platform/scene/Component.hpp"

namespace outpost::platform {
class BoxCollider;
}  // namespace outpost::platform

namespace outpost::combat {

class EdgeClimbTriggerActivate : public platform::Component {
public:
    platform::Ref<platform::BoxCollider> triggerToActivate;

    void onTriggerEnter(platform::Collider& other) override;
};

}  // namespace outpost::combat
