/*
 * Finds an NPC's root from one of its body parts and changes the look of the model below it,
 * relying on child positions rather than names.
 */
#include "game/combat/NpcLook.hpp"

#include "engine/media/Renderer.hpp"
#include "engine/scene/GameObject.hpp"
#include "game/kit/KitNpcDamage.hpp"

namespace outpost::game::combat {

namespace {

constexpr int kModelChild = 0;
constexpr int kBodyMeshChild = 1;
// Counted from the root, whereas kBodyMeshChild counts from the model, so the two equal indexes
// name different objects.
constexpr int kXrayChild = 1;

}  // namespace

engine::GameObject* npcRootOf(const engine::GameObject& part) {
    auto* npc = part.getComponentInParent<kit::KitNpcDamage>();
    return npc ? &npc->gameObject() : nullptr;
}

void setNpcLook(engine::GameObject& root, const std::string& shader, bool xray) {
    const engine::Transform& t = root.transform();
    if (t.childCount() > kModelChild && t.child(kModelChild).childCount() > kBodyMeshChild) {
        auto& mesh = t.child(kModelChild).child(kBodyMeshChild).gameObject();
        if (auto* renderer = mesh.getComponent<engine::Renderer>()) renderer->material.shader = shader;
    }
    // Kept apart from the mesh test, so the overlay still switches when the body mesh is missing.
    if (t.childCount() > kXrayChild) t.child(kXrayChild).gameObject().setActive(xray);
}

}  // namespace outpost::game::combat
