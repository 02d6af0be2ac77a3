/*
 * Gives each weapon in the kit's set a model, a light, a tracer and sounds. fitWeapons finds the
 * set below the camera, makes one tracer template and passes it to fit for each filled slot. fit
 * adds its parts without looking for existing ones, so a second run on the same set would double
 * the lamps and audio sources.
 */
#include "game/scenes/WeaponFittings.hpp"

#include <string>

#include "engine/media/AudioSource.hpp"
#include "engine/media/Light.hpp"
#include "engine/media/MeshRenderer.hpp"
#include "engine/media/MeshShape.hpp"
#include "engine/scene/World.hpp"
#include "game/combat/lightofgun.hpp"
#include "game/combat/simpleBulletScript.hpp"
#include "game/kit/KitWeapon.hpp"
#include "game/kit/KitWeaponSet.hpp"
#include "game/scenes/GunModel.hpp"
#include "game/scenes/SceneParts.hpp"

namespace outpost::game::scenes {

namespace {

using engine::Collider;
using engine::GameObject;
using engine::Vec3;
using engine::World;

// Where the gun is held in the view: low, to the right and at arm's length.
constexpr Vec3 kGrip{0.16f, -0.15f, 0.5f};
constexpr engine::Color kTracer{1.0f, 0.86f, 0.35f, 1.0f};
constexpr engine::Color kLampLight{1.0f, 0.95f, 0.82f, 1.0f};

// The light shines ahead of the barrel like a lamp fixed under it.
void addLight(World& world, GameObject& gun) {
    GameObject& lamp = node(world, "gunLight", gun);
    // Measured from the grip so the lamp follows if kGrip moves: (0.16, -0.15, 0.5) plus (0,
    // -0.025, 0.18) gives (0.16, -0.175, 0.68).
    lamp.transform().setLocalPosition(kGrip + Vec3{0.0f, -0.025f, 0.18f});
    auto& light = lamp.addComponent<engine::Light>();
    light.type = engine::Light::Type::Spot;
    light.color = kLampLight;
    light.intensity = 1.5f;
    light.range = 25.0f;
    light.spotAngle = 35.0f;
}

void fit(World& world, kit::KitWeapon& weapon, int storeIndex, const engine::Template& tracer) {
    GameObject& gun = weapon.gameObject();
    // The model comes before the light because the light has to be the gun's child 4; adding the
    // lamp first would change its index.
    buildGunModel(world, gun, GunShape::of(storeIndex), kGrip, 1.0f);
    addLight(world, gun);
    gun.addComponent<combat::lightofgun>();
    weapon.simpleBullet = tracer;
    gun.addComponent<engine::AudioSource>().playOnAwake = false;
    weapon.shotSound = engine::AudioClip{"shot", 0.4f};
    weapon.reloadSound = engine::AudioClip{"reload", 0.6f};
}

}  // namespace

// The lambda captures nothing and takes the world as an argument, so the weapons can share one
// template; each call makes a new object.
engine::Template makeTracerTemplate() {
    return [](World& world, Vec3 position, engine::Quat rotation, GameObject* parent) -> GameObject& {
        GameObject& tracer = world.createObject("simpleBullet", parent);
        tracer.transform().setPositionAndRotation(position, rotation);
        tracer.addComponent<engine::MeshShape>().size = {Collider::ShapeKind::Capsule, {0.015f, 0.6f, 0.0f}, 2};
        tracer.addComponent<engine::MeshRenderer>().material.color = kTracer;
        tracer.addComponent<combat::simpleBulletScript>();
        return tracer;
    };
}

void fitWeapons(World& world, GameObject& eye) {
    auto* weapons = eye.getComponentInChildren<kit::KitWeaponSet>(true);
    if (!weapons) return;
    const engine::Template tracer = makeTracerTemplate();
    // Kit slot = store index + 1.
    for (std::size_t slot = 0; slot < weapons->weaponOrder.size(); ++slot) {
        // An empty slot is skipped without shifting the numbering: slot 3 is store index 2 whether
        // or not slot 2 holds a weapon.
        if (kit::KitWeapon* weapon = weapons->weaponOrder[slot].get())
            fit(world, *weapon, static_cast<int>(slot) - 1, tracer);
    }
}

}  // namespace outpost::game::scenes
