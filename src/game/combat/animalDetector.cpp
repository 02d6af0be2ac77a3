#include "game/combat/animalDetector.hpp"

#include "engine/physics/Collider.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/physics/RaycastHit.hpp"
#include "engine/scene/SceneObjects.hpp"
#include "engine/scene/World.hpp"
#include "engine/ui/Image.hpp"
#include "game/kit/KitNpcDamage.hpp"

namespace outpost::game::combat {

void animalDetector::update() {
    if (!rayCastPos) return;
    const engine::Transform& from = rayCastPos->transform();
    // The hit is used at once and not kept: its collider may be gone by the next frame.
    const auto hit = world().physics().raycast(from.position(), from.forward(), kRange);
    if (!hit) return;
    const engine::GameObject& struck = hit->collider->gameObject();
    if (struck.tag == kFleshTag) colourCrossHair(struck);
    engine::setShown(pickButton, struck.tag == kUsableTag);
}

void animalDetector::colourCrossHair(const engine::GameObject& flesh) {
    // The NPC is found through its damage receiver, so one nested in its level's content counts.
    const auto* npc = flesh.getComponentInParent<kit::KitNpcDamage>();
    auto* image = crossHair ? crossHair->getComponent<engine::Image>() : nullptr;
    if (!npc || !image) return;
    image->color = npc->hitPoints <= 0.0f ? engine::Color::white() : engine::Color::red();
}

}  // namespace outpost::game::combat
