/*
 * Packs the crate's construction into a closure, so makeAirDropCrate creates nothing itself and
 * each run of the template builds a separate crate. A run first sets up the root's pose, collider,
 * body and pickup, then hangs the parachute and two smoke objects below it. The upForce component
 * receives refs to those three children, which is how it reaches them.
 */
#include "game/scenes/AirDropCrate.hpp"

#include "engine/media/MeshRenderer.hpp"
#include "engine/media/ParticleSystem.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/scene/World.hpp"
#include "game/arsenal/upForce.hpp"
#include "game/combat/animalDetector.hpp"
#include "game/kit/KitPickup.hpp"
#include "game/scenes/SceneParts.hpp"

namespace outpost::game::scenes {

namespace {

using engine::GameObject;
using engine::World;

GameObject& smoke(World& world, const char* name, GameObject& crate, bool shown) {
    GameObject& object = node(world, name, crate, shown);
    object.addComponent<engine::ParticleSystem>();
    return object;
}

}  // namespace

engine::Template makeAirDropCrate(const AirDropCrateDef& def) {
    // The definition is captured by value because the parameter may be a default temporary that is
    // gone before the template runs; a reference capture would dangle.
    return [def](World& world, engine::Vec3 position, engine::Quat rotation, GameObject* parent) -> GameObject& {
        GameObject& crate = world.createObject("paraSoutAirDrop", parent);
        crate.tag = combat::animalDetector::kUsableTag;
        crate.transform().setPositionAndRotation(position, rotation);
        crate.addComponent<engine::BoxCollider>().size = {def.size, def.size, def.size};
        crate.addComponent<engine::MeshRenderer>();
        auto& body = crate.addComponent<engine::Rigidbody>();
        body.setMass(def.mass);
        body.setDrag(def.drag);
        auto& pickup = crate.addComponent<kit::KitPickup>();
        pickup.kind = kit::KitPickup::Kind::Weapon;
        pickup.weaponSlot = def.weaponSlot;

        auto& fall = crate.addComponent<arsenal::upForce>();
        GameObject& chute = node(world, "parasout", crate);
        chute.transform().setLocalPosition({0.0f, def.parachuteHeight, 0.0f});
        chute.addComponent<engine::MeshRenderer>();
        fall.parasout = chute.ref();
        // The two smokes start in opposite states: this one hidden, nightSmoke shown from
        // creation.
        fall.smokeParticles = smoke(world, "smokeParticles", crate, false).ref();
        fall.nightSmoke = smoke(world, "nightSmoke", crate, true).ref();
        return crate;
    };
}

}  // namespace outpost::game::scenes
