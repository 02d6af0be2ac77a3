/*
 * Finds an NPC's root from one of its parts and changes its look through fixed child positions
 * under that root.
 */
#include "combat/NpcLook.hpp"

#include "platform/kit/KitNpcDamage.hpp"
#include "platform/media/Renderer.hpp"
#include "platform/scene/GameObject.hpp"

namespace outpost::combat {

namespace {

constexpr int kModelChild = 0;
constexpr int kBodyMeshChild = 1;
// The same index as the body mesh but under another parent: this one counts from the root, the
// mesh from the model.
constexpr int kXrayChild = 1;

}  // namespace

platform::GameObject* npcRootOf(const platform::GameObject& part) {
    auto* npc = part.getComponentInParent<platform::KitNpcDamage>();
    return npc ? &npc->gameObject() : nullptr;
}

void setNpcLook(platform::GameObject& root, const std::string& shader, bool xray) {
    const platform::Transform& t = root.transform();
    // Child 1 needs a count of at least 2. A missing mesh does not keep the overlay below from
    // being switched.
    if (t.childCount() > kModelChild && t.child(kModelChild).childCount() > kBodyMeshChild) {
        auto& mesh = t.child(kModelChild).child(kBodyMeshChild).gameObject();
        if (auto* renderer = mesh.getComponent<platform::Renderer>()) renderer->material.shader = shader;
    }
    if (t.childCount() > kXrayChild) t.child(kXrayChild).gameObject().setActive(xray);
}

}  // namespace outpost::combat
