#include "combat/animalDetector.hpp"

#include "platform/kit/KitNpcDamage.hpp"
#include "platform/physics/Collider.hpp"
#include "platform/physics/Physics.hpp"
#include "platform/physics/RaycastHit.hpp"
#include "platform/scene/SceneObjects.hpp"
#include "platform/scene/World.hpp"
#include "platform/ui/Image.hpp"

namespace outpost::combat {

void animalDetector::update() {
    if (!rayCastPos) return;
    const platform::Transform& from = rayCastPos->transform();
    // The hit is used at once and not kept: its collider may be gone by the next frame.
    const auto hit = world().physics().raycast(from.position(), from.forward(), kRange);
    if (!hit) return;
    const platform::GameObject& struck = hit->collider->gameObject();
    if (struck.tag == kFleshTag) colourCrossHair(struck);
    platform::setShown(pickButton, struck.tag == kUsableTag);
}

void animalDetector::colourCrossHair(const platform::GameObject& flesh) {
    // The NPC is found through its damage receiver, so one nested in its level's content counts.
    const auto* npc = flesh.getComponentInParent<platform::KitNpcDamage>();
    auto* image = crossHair ? crossHair->getComponent<platform::Image>() : nullptr;
    if (!npc || !image) return;
    image->color = npc->hitPoints <= 0.0f ? platform::Color::white() : platform::Color::red();
}

}  // namespace outpost::combat
