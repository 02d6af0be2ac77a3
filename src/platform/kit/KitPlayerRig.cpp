/*
 * Builds the player's object tree from the top down: root, eye, weapon holder, then one child for
 * each weapon. Each object is created under the one before it, and the camera component gets its
 * references to root and holder last, once both exist.
 */
#include "platform/kit/KitPlayerRig.hpp"

#include "platform/kit/KitCamera.hpp"
#include "platform/kit/KitEffects.hpp"
#include "platform/kit/KitPlayer.hpp"
#include "platform/kit/KitWalker.hpp"
#include "platform/kit/KitWeapon.hpp"
#include "platform/kit/KitWeaponSet.hpp"
#include "platform/media/AudioListener.hpp"
#include "platform/media/Camera.hpp"
#include "platform/physics/CapsuleCollider.hpp"
#include "platform/physics/Physics.hpp"
#include "platform/physics/Rigidbody.hpp"
#include "platform/scene/World.hpp"

namespace outpost::platform {

namespace {

// A standing player's size, feet at the root.
constexpr float kBodyRadius = 0.4f;
constexpr float kBodyHeight = 1.8f;

void addBody(GameObject& root) {
    // The layer matters to KitWalker as well, whose obstacle rays start inside this capsule.
    root.layer = Physics::kIgnoreRaycastLayer;
    root.addComponent<Rigidbody>().setKinematic(true);
    auto& body = root.addComponent<CapsuleCollider>();
    body.isTrigger = true;
    body.radius = kBodyRadius;
    body.height = kBodyHeight;
    // The capsule is centred at half its height, 0.9, so it spans 0 to 1.8 above the root and the
    // feet stay at the root's origin.
    body.center = {0.0f, kBodyHeight / 2.0f, 0.0f};
}

void addWeapon(World& world, GameObject& holder, const KitWeaponSettings& settings, bool carried) {
    GameObject& object = world.createObject(settings.name, &holder);
    auto& weapon = object.addComponent<KitWeapon>();
    weapon.settings = settings;
    weapon.haveWeapon = carried;
    // The holder must already have its KitWeaponSet, since the result is used without a null
    // check. The order of calls fixes the slot numbers.
    holder.getComponent<KitWeaponSet>()->weaponOrder.push_back(makeRef(weapon));
}

GameObject& build(const KitPlayerRig& rig, World& world, Vec3 position, Quat rotation, GameObject* parent) {
    GameObject& root = world.createObject("Player", parent);
    root.tag = KitPlayer::kTag;
    root.transform().setPositionAndRotation(position, rotation);
    root.addComponent<KitPlayer>();
    root.addComponent<KitWalker>();
    root.addComponent<KitEffects>();
    addBody(root);

    GameObject& eye = world.createObject("Main Camera", &root);
    eye.tag = Camera::kMainCameraTag;
    eye.transform().setLocalPosition({0.0f, rig.eyeHeight, 0.0f});
    eye.addComponent<Camera>();
    eye.addComponent<AudioListener>();
    auto& view = eye.addComponent<KitCamera>();

    GameObject& holder = world.createObject("weaponObj", &eye);
    // The null entry takes slot 0. With the default pistol and rifle in slots 1 and 2, the first
    // of the others gets slot 3.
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

Template KitPlayerRig::makeTemplate() const {
    // The rig is captured by value, so the template can outlive it, and later changes to the rig
    // do not reach templates already made.
    return [rig = *this](World& world, Vec3 position, Quat rotation, GameObject* parent) -> GameObject& {
        return build(rig, world, position, rotation, parent);
    };
}

}  // namespace outpost::platform
