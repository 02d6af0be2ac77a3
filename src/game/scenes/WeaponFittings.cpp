#include "game/scenes/WeaponFittings.hpp"

#include <string>

#include "engine/media/Light.hpp"
#include "engine/media/MeshRenderer.hpp"
#include "engine/media/MeshShape.hpp"
#include "engine/scene/World.hpp"
#include "game/combat/lightofgun.hpp"
#include "game/combat/simpleBulletScript.hpp"
#include "game/kit/KitWeapon.hpp"
#include "game/kit/KitWeaponSet.hpp"
#include "game/scenes/SceneParts.hpp"

namespace outpost::game::scenes {

namespace {

using engine::Collider;
using engine::GameObject;
using engine::Vec3;
using engine::World;

// Where the gun is held in the view: low, to the right and at arm's length.
constexpr Vec3 kGrip{0.16f, -0.15f, 0.5f};
constexpr engine::Color kGunMetal{0.16f, 0.17f, 0.19f, 1.0f};
constexpr engine::Color kTracer{1.0f, 0.86f, 0.35f, 1.0f};
constexpr engine::Color kLampLight{1.0f, 0.95f, 0.82f, 1.0f};

void part(World& world, const std::string& name, GameObject& gun, Collider::ShapeSize size, Vec3 at,
          engine::Color color) {
    GameObject& object = node(world, name, gun);
    object.transform().setLocalPosition(kGrip + at);
    auto& shape = object.addComponent<engine::MeshShape>();
    shape.size = size;
    object.addComponent<engine::MeshRenderer>().material.color = color;
}

Collider::ShapeSize boxOf(Vec3 size) { return {Collider::ShapeKind::Box, size, 1}; }

// The light shines ahead of the barrel like a lamp fixed under it.
void addLight(World& world, GameObject& gun) {
    GameObject& lamp = node(world, "gunLight", gun);
    lamp.transform().setLocalPosition(kGrip + Vec3{0.0f, -0.025f, 0.18f});
    auto& light = lamp.addComponent<engine::Light>();
    light.type = engine::Light::Type::Spot;
    light.color = kLampLight;
    light.intensity = 1.5f;
    light.range = 25.0f;
    light.spotAngle = 35.0f;
}

void fit(World& world, kit::KitWeapon& weapon, const engine::Template& tracer) {
    GameObject& gun = weapon.gameObject();
    part(world, "stock", gun, boxOf({0.035f, 0.055f, 0.09f}), {0.0f, -0.006f, -0.13f}, kGunMetal);
    part(world, "body", gun, boxOf({0.04f, 0.06f, 0.18f}), {}, kGunMetal);
    part(world, "barrel", gun, {Collider::ShapeKind::Capsule, {0.011f, 0.18f, 0.0f}, 2}, {0.0f, 0.012f, 0.17f},
         kGunMetal);
    part(world, "sight", gun, boxOf({0.015f, 0.018f, 0.05f}), {0.0f, 0.04f, 0.01f}, kGunMetal);
    addLight(world, gun);
    gun.addComponent<combat::lightofgun>();
    weapon.simpleBullet = tracer;
}

}  // namespace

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
    for (const auto& held : weapons->weaponOrder) {
        if (kit::KitWeapon* weapon = held.get()) fit(world, *weapon, tracer);
    }
}

}  // namespace outpost::game::scenes
