/*
 * Turns NPC definitions into templates that spawn enemies, and builds the drops they may leave. An
 * NpcDef fixes the speeds, the attack, the hit points and the body parts; makeNpcTemplate copies
 * it, and each spawn runs build, which sets up the root with its AI first because the body parts
 * refer back to it. The paratrooper template wraps the same build in a sinking rig and keeps the
 * NPC inactive for the way down. The drops share makeUsable, so the aim ray finds them all alike,
 * and differ in the pickup component they carry.
 */
#include "game/scenes/NpcTemplates.hpp"

#include "engine/media/AudioSource.hpp"
#include "engine/media/MeshRenderer.hpp"
#include "engine/media/MeshShape.hpp"
#include "engine/physics/CapsuleCollider.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "engine/physics/SphereCollider.hpp"
#include "engine/scene/World.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "game/arsenal/WeaponCatalogue.hpp"
#include "game/combat/HealthPickup.hpp"
#include "game/combat/LocationDamage.hpp"
#include "game/combat/animalDetector.hpp"
#include "game/combat/enemyHealth.hpp"
#include "game/combat/noParent.hpp"
#include "game/combat/parasoutOnoff.hpp"
#include "game/kit/KitNpcAi.hpp"
#include "game/kit/KitNpcDamage.hpp"
#include "game/kit/KitPickup.hpp"
#include "game/scenes/ParachuteDrop.hpp"

namespace outpost::game::scenes {

namespace {

using engine::GameObject;
using engine::Vec3;
using engine::World;

// Applied to the player's damage by the part that is hit, so a 20-point shot counts as 60 on the
// head, 20 on the torso and 14 on the legs.
constexpr float kHeadMultiplier = 3.0f;
constexpr float kTorsoMultiplier = 1.0f;
constexpr float kLimbMultiplier = 0.7f;
// Half the size of what lies on the ground to be taken.
constexpr float kPickupSize = 0.3f;
constexpr engine::Color kHealthColor{0.92f, 0.92f, 0.92f, 1.0f};
constexpr engine::Color kGunColor{0.2f, 0.22f, 0.25f, 1.0f};
// High enough for the parachute to be seen coming down for several seconds.
constexpr float kParachuteDropHeight = 30.0f;
constexpr engine::Color kCanopyColor{0.42f, 0.48f, 0.3f, 1.0f};
constexpr engine::Color kUniformColor{0.3f, 0.34f, 0.24f, 1.0f};

// A length of zero or less selects a sphere, for which axis has no meaning. Otherwise height is
// the full length, so a human's legs, 0.9 m long and centred at 0.45 m, reach from the ground to
// 0.9 m.
void addShape(GameObject& object, const BodyPartDef& part) {
    if (part.length <= 0.0f) {
        object.addComponent<engine::SphereCollider>().radius = part.radius;
        return;
    }
    auto& capsule = object.addComponent<engine::CapsuleCollider>();
    capsule.radius = part.radius;
    capsule.height = part.length;
    capsule.direction = part.axis;
}

// The AI must already be on the root, as the part's LocationDamage keeps a reference to it. The
// position is local to the root, so the part moves and turns with the NPC.
void addBodyPart(World& world, GameObject& root, kit::KitNpcAi& ai, const BodyPartDef& part) {
    GameObject& object = world.createObject(part.name, &root);
    object.tag = combat::animalDetector::kFleshTag;
    object.transform().setLocalPosition(part.position);
    addShape(object, part);
    object.addComponent<engine::Rigidbody>().setKinematic(true);
    auto& location = object.addComponent<combat::LocationDamage>();
    location.AIComponent = engine::makeRef(ai);
    location.damageMultiplier = part.damageMultiplier;
    if (part.head) location.headShot = engine::AudioClip{"headshot", 1.0f};
}

// The body mesh is the model's second child, under its rig, where the x-ray look finds it. The
// x-ray overlay is drawn as a capsule from the feet to the top of the body.
void addLooks(World& world, GameObject& root, float top) {
    GameObject& model = world.createObject("model", &root);
    world.createObject("armature", &model);
    GameObject& mesh = world.createObject("bodyMesh", &model);
    mesh.addComponent<engine::MeshRenderer>().material.shader = std::string(combat::LocationDamage::kStandardShader);
    GameObject& xray = world.createObject("xray", &root);
    xray.addComponent<engine::MeshRenderer>().material.shader = std::string(combat::LocationDamage::kXrayShader);
    auto& outline = xray.addComponent<engine::MeshShape>();
    outline.size = {engine::Collider::ShapeKind::Capsule, {0.25f * top, top, 0.0f}, 1};
    outline.center = {0.0f, 0.5f * top, 0.0f};
    xray.setActive(false);
}

// The canvas is in world space and a child of the root, so the bar travels with the NPC.
// enemyHealth is handed the filled image directly and need not search for it.
void addHealthBar(World& world, GameObject& root, float height) {
    GameObject& canvas = world.createObject("healthBar", &root);
    canvas.transform().setLocalPosition({0.0f, height, 0.0f});
    canvas.addComponent<engine::Canvas>().renderMode = engine::Canvas::RenderMode::WorldSpace;
    auto& bar = canvas.addComponent<combat::enemyHealth>();
    GameObject& fill = world.createObject("health", &canvas);
    auto& image = fill.addComponent<engine::Image>();
    image.type = engine::Image::Type::Filled;
    image.color = engine::Color::red();
    bar.health = engine::makeRef(image);
}

GameObject& build(const NpcDef& def, World& world, Vec3 position, engine::Quat rotation, GameObject* parent) {
    GameObject& root = world.createObject(def.name, parent);
    root.tag = "Enemy";
    root.transform().setPositionAndRotation(position, rotation);
    auto& ai = root.addComponent<kit::KitNpcAi>();
    ai.walkSpeed = def.walkSpeed;
    ai.runSpeed = def.runSpeed;
    ai.attackRange = def.attackRange;
    ai.attackDamage = def.attackDamage;
    ai.attackInterval = def.attackInterval;
    auto& damage = root.addComponent<kit::KitNpcDamage>();
    damage.hitPoints = def.hitPoints;
    damage.dieSound = engine::AudioClip{def.dieSound, 1.5f};
    root.addComponent<engine::AudioSource>().playOnAwake = false;
    // The top is the highest part centre plus its radius: a human's head gives 1.65 + 0.14 = 1.79
    // m, so the health bar hangs at 2.09 m. Half a capsule's length is not counted, so the measure
    // holds as long as the head, a sphere, is the highest part. With no parts it stays 0.
    float top = 0.0f;
    for (const BodyPartDef& part : def.parts)
        top = std::max(top, part.position.y + part.radius);
    addLooks(world, root, top);
    for (const BodyPartDef& part : def.parts)
        addBodyPart(world, root, ai, part);
    addHealthBar(world, root, top + 0.3f);
    return root;
}

// What lies on the ground to be taken is "Usable": a trigger the aim ray finds, which brings up
// the pick-up button, drawn as a small box in its colour.
void makeUsable(GameObject& object, float size, engine::Color color) {
    object.tag = combat::animalDetector::kUsableTag;
    auto& trigger = object.addComponent<engine::SphereCollider>();
    trigger.isTrigger = true;
    trigger.radius = size;
    // Raised by its own radius, so the sphere rests on the ground instead of sinking halfway into
    // it: a size of 0.3 spans 0 to 0.6 m above the object's origin.
    trigger.center = {0.0f, size, 0.0f};
    object.addComponent<engine::MeshRenderer>().material.color = color;
}

engine::Template pickupTemplate(std::string name, kit::KitPickup::Kind kind, float amount, int slot,
                                engine::Color color) {
    // Captured by value, since the template may run long after this call's arguments are gone. The
    // callers pass 0 for whichever of amount and slot their kind does not need.
    return [=](World& world, Vec3 position, engine::Quat rotation, GameObject* parent) -> GameObject& {
        GameObject& object = world.createObject(name, parent);
        object.transform().setPositionAndRotation(position, rotation);
        makeUsable(object, kPickupSize, color);
        auto& pickup = object.addComponent<kit::KitPickup>();
        pickup.kind = kind;
        pickup.amount = amount;
        pickup.weaponSlot = slot;
        return object;
    };
}

// The body capsule spans 0.775 to 1.525 m and so overlaps the legs, which end at 0.9 m, and the
// head, which starts at 1.51 m; no height between feet and crown is left without a collider.
std::vector<BodyPartDef> humanParts() {
    return {{"head", {0.0f, 1.65f, 0.0f}, 0.14f, 0.0f, 1, kHeadMultiplier, true},
            {"body", {0.0f, 1.15f, 0.0f}, 0.25f, 0.75f, 1, kTorsoMultiplier, false},
            {"legs", {0.0f, 0.45f, 0.0f}, 0.2f, 0.9f, 1, kLimbMultiplier, false}};
}

// Positions, radii and lengths all scale with size, so a dog at 0.8 has its head centre 0.52 m up
// where a wolf has it at 0.65 m. The body lies along z, with the head centred just past its front
// end.
std::vector<BodyPartDef> animalParts(float size) {
    return {{"head", {0.0f, 0.65f * size, 0.55f * size}, 0.13f * size, 0.0f, 1, kHeadMultiplier, true},
            {"body", {0.0f, 0.55f * size, 0.0f}, 0.22f * size, 1.0f * size, 2, kTorsoMultiplier, false},
            {"legs", {0.0f, 0.2f * size, 0.0f}, 0.15f * size, 0.4f * size, 1, kLimbMultiplier, false}};
}

}  // namespace

// The values match NpcDef's members by position, most of them plain floats, so a member inserted
// or moved there can shift them without a compile error. A soldier deals 6 hit points every 1.5 s,
// or 4 a second; a commando 8 every 1.6 s, or 5 a second.
NpcDef NpcDef::soldier() { return {"soldier", 100.0f, 1.5f, 3.0f, 2.5f, 6.0f, 1.5f, "soldierDie", humanParts()}; }

NpcDef NpcDef::commando() { return {"commando", 120.0f, 1.6f, 3.4f, 2.5f, 8.0f, 1.6f, "soldierDie", humanParts()}; }

NpcDef NpcDef::wolf() { return {"wolf", 80.0f, 2.0f, 4.5f, 2.0f, 5.0f, 1.2f, "wolfDie", animalParts(1.0f)}; }

NpcDef NpcDef::dog() { return {"dog", 60.0f, 2.0f, 4.0f, 1.8f, 4.0f, 1.0f, "dogDie", animalParts(0.8f)}; }

engine::Template makeNpcTemplate(const NpcDef& def) {
    // def is copied into the closure, so a template made from a temporary such as NpcDef::wolf()
    // keeps its own values.
    return [def](World& world, Vec3 position, engine::Quat rotation, GameObject* parent) -> GameObject& {
        return build(def, world, position, rotation, parent);
    };
}

// The pack of the combat layer, which heals whoever's body it touches by its default 25 hit
// points, up to the player's 300, and vanishes 10 s after it fell.
engine::Template makeParatrooperTemplate(const NpcDef& def) {
    return [def](World& world, Vec3 position, engine::Quat rotation, GameObject* parent) -> GameObject& {
        GameObject& root = world.createObject("paratrooper", parent);
        // The rig starts 30 above the requested point and sinks back to position.y; at the drop's
        // default speed of 4 units a second that takes 7.5 s.
        root.transform().setPositionAndRotation(position + Vec3{0.0f, kParachuteDropHeight, 0.0f}, rotation);
        root.addComponent<ParachuteDrop>().landingHeight = position.y;
        GameObject& chute = world.createObject("parasout", &root);
        GameObject& canopy = world.createObject("canopy", &chute);
        canopy.transform().setLocalPosition({0.0f, 4.0f, 0.0f});
        canopy.addComponent<engine::MeshShape>().size = {engine::Collider::ShapeKind::Box, {3.0f, 0.5f, 3.0f}, 1};
        canopy.addComponent<engine::MeshRenderer>().material.color = kCanopyColor;
        GameObject& figure = world.createObject("figure", &chute);
        figure.transform().setLocalPosition({0.0f, 0.9f, 0.0f});
        figure.addComponent<engine::MeshShape>().size = {engine::Collider::ShapeKind::Capsule, {0.25f, 1.8f, 0.0f}, 1};
        figure.addComponent<engine::MeshRenderer>().material.color = kUniformColor;
        // Built at the same raised world position as the rig, so the NPC sits at the rig's origin
        // and comes down with it as its child.
        GameObject& npc = build(def, world, position + Vec3{0.0f, kParachuteDropHeight, 0.0f}, rotation, &root);
        npc.addComponent<combat::noParent>();
        // Switched off only once it is fully built, so its AI and body colliders take no part in
        // the fall.
        npc.setActive(false);
        auto& chuteSwitch = root.addComponent<combat::parasoutOnoff>();
        chuteSwitch.parasout = chute.ref();
        chuteSwitch.enemy = npc.ref();
        return root;
    };
}

engine::Template makeHealthDrop() {
    return [](World& world, Vec3 position, engine::Quat rotation, GameObject* parent) -> GameObject& {
        GameObject& object = world.createObject("healthPickup", parent);
        object.transform().setPositionAndRotation(position, rotation);
        makeUsable(object, kPickupSize, kHealthColor);
        object.addComponent<combat::HealthPickup>().pickupSound = engine::AudioClip{"pickup", 1.0f};
        return object;
    };
}

// The kinds in the order the levels bring them in (the carbine, then the shotgun, then the
// scoped rifle), so the early levels lend the lighter guns.
std::vector<engine::Template> makeGunDrops() {
    std::vector<engine::Template> guns;
    for (const int index : {2, 5, 3}) {
        const int slot = arsenal::kitSlotOf(index);
        guns.push_back(
            pickupTemplate("gunPickup" + std::to_string(slot), kit::KitPickup::Kind::Weapon, 0.0f, slot, kGunColor));
    }
    return guns;
}

engine::Template makeFallbackDrop() {
    return pickupTemplate("smallHealthPickup", kit::KitPickup::Kind::Health, 15.0f, 0, kHealthColor);
}

}  // namespace outpost::game::scenes
