/*
 * Builds the supply crate on demand: makeAirDropCrate returns a function, and each call of it
 * makes a fresh crate with its collider, body, pickup and fall script. The parachute and two smoke
 * objects are then hung on the crate, and the fall script is given references to all three.
 */
#include "scenes/AirDropCrate.hpp"

#include "arsenal/upForce.hpp"
#include "platform/kit/KitPickup.hpp"
#include "platform/media/MeshRenderer.hpp"
#include "platform/media/ParticleSystem.hpp"
#include "platform/physics/BoxCollider.hpp"
#include "platform/physics/Rigidbody.hpp"
#include "platform/scene/World.hpp"
#include "scenes/SceneParts.hpp"

namespace outpost::scenes {

namespace {

using platform::GameObject;
using platform::World;

GameObject& smoke(World& world, const char* name, GameObject& crate, bool shown) {
    GameObject& object = node(world, name, crate, shown);
    object.addComponent<platform::ParticleSystem>();
    return object;
}

}  // namespace

platform::Template makeAirDropCrate(const AirDropCrateDef& def) {
    // The settings are captured by copy, since the template outlives the call and the default
    // argument is a temporary.
    return [def](World& world, platform::Vec3 position, platform::Quat rotation, GameObject* parent) -> GameObject& {
        GameObject& crate = world.createObject("paraSoutAirDrop", parent);
        crate.transform().setPositionAndRotation(position, rotation);
        crate.addComponent<platform::BoxCollider>().size = {def.size, def.size, def.size};
        crate.addComponent<platform::MeshRenderer>();
        auto& body = crate.addComponent<platform::Rigidbody>();
        body.setMass(def.mass);
        body.setDrag(def.drag);
        auto& pickup = crate.addComponent<platform::KitPickup>();
        pickup.kind = platform::KitPickup::Kind::Weapon;
        pickup.weaponSlot = def.weaponSlot;

        auto& fall = crate.addComponent<arsenal::upForce>();
        GameObject& chute = node(world, "parasout", crate);
        // The height is measured from the crate, so the chute travels with it: 2.5 units up by
        // default.
        chute.transform().setLocalPosition({0.0f, def.parachuteHeight, 0.0f});
        chute.addComponent<platform::MeshRenderer>();
        fall.parasout = chute.ref();
        // The two smokes start in opposite states: smokeParticles is not shown, nightSmoke is.
        fall.smokeParticles = smoke(world, "smokeParticles", crate, false).ref();
        fall.nightSmoke = smoke(world, "nightSmoke", crate, true).ref();
        return crate;
    };
}

}  // namespace outpost::scenes
