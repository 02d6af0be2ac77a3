/*
 * Turns enemy definitions and pickup settings into templates, which are callables that create a
 * fresh object at a given pose under a given parent. For an enemy, build makes the root with its
 * AI and damage components, then the looks, the hit parts and the health bar. The AI must exist
 * before the parts, because each part's LocationDamage refers to it. The height of the body is
 * worked out once and sizes both the x-ray outline and the bar's position. The pickup makers share
 * pickupTemplate and differ only in the values they pass.
 */
#include "scenes/NpcTemplates.hpp"

#include "arsenal/WeaponCatalogue.hpp"
#include "combat/LocationDamage.hpp"
#include "combat/animalDetector.hpp"
#include "combat/enemyHealth.hpp"
#include "platform/kit/KitNpcAi.hpp"
#include "platform/kit/KitNpcDamage.hpp"
#include "platform/kit/KitPickup.hpp"
#include "platform/media/AudioSource.hpp"
#include "platform/media/MeshRenderer.hpp"
#include "platform/media/MeshShape.hpp"
#include "platform/physics/CapsuleCollider.hpp"
#include "platform/physics/Rigidbody.hpp"
#include "platform/physics/SphereCollider.hpp"
#include "platform/scene/World.hpp"
#include "platform/ui/Canvas.hpp"
#include "platform/ui/Image.hpp"

namespace outpost::scenes {

namespace {

using platform::GameObject;
using platform::Vec3;
using platform::World;

// These become the damageMultiplier of the parts' LocationDamage, with the torso at 1.0 as the
// base for the head and the legs.
constexpr float kHeadMultiplier = 3.0f;
constexpr float kTorsoMultiplier = 1.0f;
constexpr float kLimbMultiplier = 0.7f;

// A length of zero means a sphere, as both head definitions use; a positive length gives a capsule
// along the part's axis.
void addShape(GameObject& object, const BodyPartDef& part) {
    if (part.length <= 0.0f) {
        object.addComponent<platform::SphereCollider>().radius = part.radius;
        return;
    }
    auto& capsule = object.addComponent<platform::CapsuleCollider>();
    capsule.radius = part.radius;
    capsule.height = part.length;
    capsule.direction = part.axis;
}

// Parts are direct children of the root, placed relative to it, so they move with the enemy.
void addBodyPart(World& world, GameObject& root, platform::KitNpcAi& ai, const BodyPartDef& part) {
    GameObject& object = world.createObject(part.name, &root);
    object.tag = combat::animalDetector::kFleshTag;
    object.transform().setLocalPosition(part.position);
    addShape(object, part);
    // Kinematic, so that physics does not pull the part away from the root by gravity or
    // collisions.
    object.addComponent<platform::Rigidbody>().setKinematic(true);
    auto& location = object.addComponent<combat::LocationDamage>();
    location.AIComponent = platform::makeRef(ai);
    location.damageMultiplier = part.damageMultiplier;
    // Only the head gets this clip; the other parts keep their default headShot.
    if (part.head) location.headShot = platform::AudioClip{"headshot", 1.0f};
}

// The body mesh is the model's second child, under its rig, where the x-ray look finds it. The
// x-ray overlay is drawn as a capsule from the feet to the top of the body.
void addLooks(World& world, GameObject& root, float top) {
    GameObject& model = world.createObject("model", &root);
    // Must be created before the mesh, or the mesh would no longer be the model's second child.
    world.createObject("armature", &model);
    GameObject& mesh = world.createObject("bodyMesh", &model);
    mesh.addComponent<platform::MeshRenderer>().material.shader = std::string(combat::LocationDamage::kStandardShader);
    GameObject& xray = world.createObject("xray", &root);
    xray.addComponent<platform::MeshRenderer>().material.shader = std::string(combat::LocationDamage::kXrayShader);
    auto& outline = xray.addComponent<platform::MeshShape>();
    // For a human top of 1.79 this gives a width of 0.4475, and the centre below sits at 0.895,
    // half way up.
    outline.size = {platform::Collider::ShapeKind::Capsule, {0.25f * top, top, 0.0f}, 1};
    outline.center = {0.0f, 0.5f * top, 0.0f};
    // Hidden at the start, so the standard look is the one shown.
    xray.setActive(false);
}

// A canvas in world space, so the bar stands over the enemy and follows it instead of sitting on
// the screen.
void addHealthBar(World& world, GameObject& root, float height) {
    GameObject& canvas = world.createObject("healthBar", &root);
    canvas.transform().setLocalPosition({0.0f, height, 0.0f});
    canvas.addComponent<platform::Canvas>().renderMode = platform::Canvas::RenderMode::WorldSpace;
    auto& bar = canvas.addComponent<combat::enemyHealth>();
    GameObject& fill = world.createObject("health", &canvas);
    auto& image = fill.addComponent<platform::Image>();
    image.type = platform::Image::Type::Filled;
    image.color = platform::Color::red();
    bar.health = platform::makeRef(image);
}

// The position and rotation are applied to the root itself; everything built under it is placed
// locally.
GameObject& build(const NpcDef& def, World& world, Vec3 position, platform::Quat rotation, GameObject* parent) {
    GameObject& root = world.createObject(def.name, parent);
    root.tag = "Enemy";
    root.transform().setPositionAndRotation(position, rotation);
    auto& ai = root.addComponent<platform::KitNpcAi>();
    ai.walkSpeed = def.walkSpeed;
    ai.runSpeed = def.runSpeed;
    ai.attackRange = def.attackRange;
    ai.attackDamage = def.attackDamage;
    ai.attackInterval = def.attackInterval;
    auto& damage = root.addComponent<platform::KitNpcDamage>();
    damage.hitPoints = def.hitPoints;
    damage.dieSound = platform::AudioClip{def.dieSound, 1.5f};
    root.addComponent<platform::AudioSource>().playOnAwake = false;
    // The highest centre plus radius among the parts. For humanParts the head decides it: 1.65 +
    // 0.14 = 1.79, against 1.40 for the body, so the health bar hangs at 2.09. Capsule length is
    // not counted, so a part whose length reaches above the head would not raise it. An empty part
    // list leaves it at 0.
    float top = 0.0f;
    for (const BodyPartDef& part : def.parts)
        top = std::max(top, part.position.y + part.radius);
    addLooks(world, root, top);
    for (const BodyPartDef& part : def.parts)
        addBodyPart(world, root, ai, part);
    addHealthBar(world, root, top + 0.3f);
    return root;
}

platform::Template pickupTemplate(std::string name, platform::KitPickup::Kind kind, float amount, int slot) {
    // Captures by value, because the template is called long after the arguments of pickupTemplate
    // are gone.
    return [=](World& world, Vec3 position, platform::Quat rotation, GameObject* parent) -> GameObject& {
        GameObject& object = world.createObject(name, parent);
        object.transform().setPositionAndRotation(position, rotation);
        auto& pickup = object.addComponent<platform::KitPickup>();
        pickup.kind = kind;
        pickup.amount = amount;
        pickup.weaponSlot = slot;
        return object;
    };
}

// Heights are measured from the root: the legs are 0.9 long and centred at 0.45, so they end at
// the root's own level, where the feet stand.
std::vector<BodyPartDef> humanParts() {
    return {{"head", {0.0f, 1.65f, 0.0f}, 0.14f, 0.0f, 1, kHeadMultiplier, true},
            {"body", {0.0f, 1.15f, 0.0f}, 0.25f, 0.75f, 1, kTorsoMultiplier, false},
            {"legs", {0.0f, 0.45f, 0.0f}, 0.2f, 0.9f, 1, kLimbMultiplier, false}};
}

// size scales positions, radii and lengths alike: at 0.8 the head sits 0.52 high and 0.44 forward.
// The body lies along axis 2, towards the head, while the legs stand on axis 1.
std::vector<BodyPartDef> animalParts(float size) {
    return {{"head", {0.0f, 0.65f * size, 0.55f * size}, 0.13f * size, 0.0f, 1, kHeadMultiplier, true},
            {"body", {0.0f, 0.55f * size, 0.0f}, 0.22f * size, 1.0f * size, 2, kTorsoMultiplier, false},
            {"legs", {0.0f, 0.2f * size, 0.0f}, 0.15f * size, 0.4f * size, 1, kLimbMultiplier, false}};
}

}  // namespace

// The values are positional, so their order has to follow NpcDef's.
NpcDef NpcDef::soldier() { return {"soldier", 100.0f, 1.5f, 3.0f, 2.5f, 6.0f, 1.5f, "soldierDie", humanParts()}; }

NpcDef NpcDef::commando() { return {"commando", 120.0f, 1.6f, 3.4f, 2.5f, 8.0f, 1.6f, "soldierDie", humanParts()}; }

NpcDef NpcDef::wolf() { return {"wolf", 80.0f, 2.0f, 4.5f, 2.0f, 5.0f, 1.2f, "wolfDie", animalParts(1.0f)}; }

NpcDef NpcDef::dog() { return {"dog", 60.0f, 2.0f, 4.0f, 1.8f, 4.0f, 1.0f, "dogDie", animalParts(0.8f)}; }

// The definition is copied into the template, so the caller's def may be a temporary.
platform::Template makeNpcTemplate(const NpcDef& def) {
    return [def](World& world, Vec3 position, platform::Quat rotation, GameObject* parent) -> GameObject& {
        return build(def, world, position, rotation, parent);
    };
}

platform::Template makeHealthDrop() {
    return pickupTemplate("healthPickup", platform::KitPickup::Kind::Health, 50.0f, 0);
}

// The kinds in the order the levels bring them in (the carbine, then the shotgun, then the
// scoped rifle), so the early levels lend the lighter guns.
std::vector<platform::Template> makeGunDrops() {
    std::vector<platform::Template> guns;
    // Indices into the weapon catalogue, not kit slots. The order counts for the level content,
    // which picks by index: a level with a single gun pickup lends entry 0, the carbine.
    for (const int index : {2, 5, 3}) {
        // The slot goes into both the pickup's name and its weaponSlot, so the two agree.
        const int slot = arsenal::kitSlotOf(index);
        guns.push_back(
            pickupTemplate("gunPickup" + std::to_string(slot), platform::KitPickup::Kind::Weapon, 0.0f, slot));
    }
    return guns;
}

// Works like the health drop but gives 15 instead of 50, under a name of its own.
platform::Template makeFallbackDrop() {
    return pickupTemplate("smallHealthPickup", platform::KitPickup::Kind::Health, 15.0f, 0);
}

}  // namespace outpost::scenes
