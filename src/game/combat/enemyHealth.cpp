/*
 * Turns the NPC's remaining hit points into the fill of a bar; start records the full mark that
 * update divides by.
 */
#include "game/combat/enemyHealth.hpp"

#include "engine/core/Mathf.hpp"
#include "engine/media/Camera.hpp"
#include "engine/scene/World.hpp"
#include "engine/ui/Image.hpp"
#include "game/kit/KitNpcDamage.hpp"

namespace outpost::game::combat {

void enemyHealth::start() {
    if (auto* found = gameObject().getComponentInParent<kit::KitNpcDamage>()) {
        receiver_ = engine::makeRef(*found);
        totalHealth = found->hitPoints;
    }
    if (const engine::Camera* eye = engine::Camera::main(world())) transform().lookAt(eye->transform().position());
}

void enemyHealth::update() {
    if (!receiver_ || !health) return;
    const float share = receiver_->hitPoints / totalHealth;
    if (share <= 0.0f) world().destroy(health->gameObject());
    // At 2 a second, a 0.1 s frame moves the fill by at most 0.2, so a drop from 1 to 0.5 takes
    // about a quarter of a second.
    health->setFillAmount(engine::Mathf::moveTowards(health->fillAmount(), share, kFillSpeed * time().deltaTime));
}

}  // namespace outpost::game::combat
