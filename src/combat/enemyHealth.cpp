/*
 * start finds the damage receiver on a parent and takes its current hit points as the full bar,
 * and update turns each later reading into a share of that figure.
 */
#include "combat/enemyHealth.hpp"

#include "platform/core/Mathf.hpp"
#include "platform/kit/KitNpcDamage.hpp"
#include "platform/media/Camera.hpp"
#include "platform/scene/World.hpp"
#include "platform/ui/Image.hpp"

namespace outpost::combat {

void enemyHealth::start() {
    if (auto* found = gameObject().getComponentInParent<platform::KitNpcDamage>()) {
        receiver_ = platform::makeRef(*found);
        totalHealth = found->hitPoints;
    }
    // Turned once, here, so the bar does not follow the camera afterwards.
    if (const platform::Camera* eye = platform::Camera::main(world())) transform().lookAt(eye->transform().position());
}

void enemyHealth::update() {
    if (!receiver_ || !health) return;
    const float share = receiver_->hitPoints / totalHealth;
    if (share <= 0.0f) world().destroy(health->gameObject());
    health->setFillAmount(platform::Mathf::moveTowards(health->fillAmount(), share, kFillSpeed * time().deltaTime));
}

}  // namespace outpost::combat
