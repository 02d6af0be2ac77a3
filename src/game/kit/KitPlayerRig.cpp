/*
 * Turns a rig's settings into a template that builds the player's object tree from the root down.
 * build() creates the root, the camera object under it and the weapon holder under that, then
 * fills the holder's weaponOrder, whose index is the kit slot. The camera's links to root and
 * holder are set last, when both exist.
 */
#include "game/kit/KitPlayerRig.hpp"

#include "engine/media/AudioListener.hpp"
#include "engine/media/Camera.hpp"
#include "engine/physics/CapsuleCollider.hpp"
#include "engine/physics/Physics.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/scene/World.hpp"
#include "game/kit/KitCamera.hpp"
#include "game/kit/KitEffects.hpp"
#include "game/kit/KitPlayer.hpp"
#include "game/kit/KitWalker.hpp"
#include "game/kit/KitWeapon.hpp"
#include "game/kit/KitWeaponSet.hpp"

namespace outpost::game::kit {

namespace {

// A standing player's size, feet at the root.
constexpr float kBodyRadius = 0.4f;
constexpr float kBodyHeight = 1.8f;

void addBody(engine::GameObject& root) {
    root.layer = engine::Physics::kIgnoreRaycastLayer;
    // Kinematic, because KitWalker moves the transform itself and gravity or forces must not move
    // it as well.
    root.addComponent<engine::Rigidbody>().setKinematic(true);
    auto& body = root.addComponent<engine::CapsuleCollider>();
    body.isTrigger = true;
    body.radius = kBodyRadius;
    body.height = kBodyHeight;
    // With the root at the feet, a centre at 0.9 m makes the 1.8 m capsule span 0 to 1.8 m.
    body.center = {0.0f, kBodyHeight / 2.0f, 0.0f};
}

void addWeapon(engine::World& world, engine::GameObject& holder, const KitWeaponSettings& settings, bool carried) {
    engine::GameObject& object = world.createObject(settings.name, &holder);
    auto& weapon = object.addComponent<KitWeapon>();
    weapon.settings = settings;
    weapon.haveWeapon = carried;
    // The holder must already have its KitWeaponSet, since the lookup is used unchecked.
    holder.getComponent<KitWeaponSet>()->weaponOrder.push_back(engine::makeRef(weapon));
}

engine::GameObject& build(const KitPlayerRig& rig, engine::World& world, engine::Vec3 position, engine::Quat rotation,
                          engine::GameObject* parent) {
    engine::GameObject& root = world.createObject("Player", parent);
    root.tag = KitPlayer::kTag;
    root.transform().setPositionAndRotation(position, rotation);
    root.addComponent<KitPlayer>();
    root.addComponent<KitWalker>();
    root.addComponent<KitEffects>();
    addBody(root);

    engine::GameObject& eye = world.createObject("Main Camera", &root);
    eye.tag = engine::Camera::kMainCameraTag;
    eye.transform().setLocalPosition({0.0f, rig.eyeHeight, 0.0f});
    eye.addComponent<engine::Camera>();
    eye.addComponent<engine::AudioListener>();
    auto& view = eye.addComponent<KitCamera>();

    engine::GameObject& holder = world.createObject("weaponObj", &eye);
    // The null entry takes slot 0, so the default pistol and rifle get slots 1 and 2 and the
    // others start at 3.
    holder.addComponent<KitWeaponSet>().weaponOrder.push_back(nullptr);
    for (const KitWeaponSettings& settings : rig.carried)
        addWeapon(world, holder, settings, true);
    for (const KitWeaponSettings& settings : rig.others)
        addWeapon(world, holder, settings, false);

    view.playerObj = root.ref();
    view.weaponObj = holder.ref();
    return root;
}

}  // namespace

engine::Template KitPlayerRig::makeTemplate() const {
    // The lambda holds its own copy of the rig, so the template can outlive the rig it came from
    // and later changes to that rig do not reach it.
    return [rig = *this](engine::World& world, engine::Vec3 position, engine::Quat rotation,
                         engine::GameObject* parent) -> engine::GameObject& {
        return build(rig, world, position, rotation, parent);
    };
}

}  // namespace outpost::game::kit
