/*
 * Fits the finishing shot and aim ray onto a play scene that already exists. The weapon set, its
 * filled slots and the named HUD objects must be in place before buildBulletCamera runs, because
 * each is looked up once and a missing one is skipped silently. No bullet is created here:
 * buildBullet is handed to the weapons as a template and builds a new object each time it is run.
 */
#include "game/scenes/BulletCamera.hpp"

#include <array>
#include <string>
#include <string_view>

#include "engine/media/Animator.hpp"
#include "engine/media/AudioSource.hpp"
#include "engine/media/Camera.hpp"
#include "engine/media/CameraFollow.hpp"
#include "engine/media/MeshRenderer.hpp"
#include "engine/media/ParticleSystem.hpp"
#include "engine/scene/SceneObjects.hpp"
#include "engine/scene/World.hpp"
#include "engine/ui/Image.hpp"
#include "game/combat/LocationDamage.hpp"
#include "game/combat/actionBulletScript.hpp"
#include "game/combat/animalDetector.hpp"
#include "game/kit/KitWeapon.hpp"
#include "game/kit/KitWeaponSet.hpp"
#include "game/shell/gamePlayManager.hpp"
#include "game/shell/ropeOff.hpp"

namespace outpost::game::scenes {

namespace {

using combat::actionBulletScript;
using engine::GameObject;
using engine::World;

// The muzzle sits half a unit ahead of the weapon, in front of the player's eye.
constexpr engine::Vec3 kMuzzle{0.0f, 0.0f, 0.5f};
// The bullet camera is drawn over the player's own cameras.
constexpr float kActionCamDepth = 2.0f;
constexpr std::array<std::string_view, 2> kBloodSystems{"bloodSpray", "bloodMist"};

GameObject& buildBullet(World& world, engine::Vec3 position, engine::Quat rotation, GameObject* parent) {
    GameObject& root = world.createObject(std::string(actionBulletScript::kTag), parent);
    root.tag = actionBulletScript::kTag;
    root.transform().setPositionAndRotation(position, rotation);
    auto& source = root.addComponent<engine::AudioSource>();
    // Keeps the source silent when the bullet appears, leaving the start of any sound to an
    // explicit call.
    source.playOnAwake = false;
    // The model must be created before the rig, since the template promises the model as child 0
    // and actionCam as child 1.
    world.createObject("bulletModel", &root).addComponent<engine::MeshRenderer>();
    GameObject& rig = world.createObject("actionCam", &root);
    rig.addComponent<engine::Animator>();
    rig.addComponent<engine::Camera>().depth = kActionCamDepth;
    rig.addComponent<engine::CameraFollow>();
    // Added after the rig and the source so that refs to both can be filled in straight away.
    auto& script = root.addComponent<actionBulletScript>();
    script.actionCam = rig.ref();
    script.mySource = engine::makeRef(source);
    script.headShot = engine::AudioClip{"headshot", 1.0f};
    return root;
}

void addShaders(World& world) {
    world.media().materials.addShader(std::string(combat::LocationDamage::kXrayShader));
    world.media().materials.addShader(std::string(combat::LocationDamage::kStandardShader));
}

void tagTargets(const BulletCameraTargets& t) {
    // Each target is optional, and one that is null leaves the others to be tagged as usual.
    if (t.handOver.canvasUi) t.handOver.canvasUi->tag = actionBulletScript::kMainCanvasTag;
    if (t.handOver.canvasMap) t.handOver.canvasMap->tag = actionBulletScript::kUiCanvasTag;
    if (t.handOver.weaponCam) t.handOver.weaponCam->tag = actionBulletScript::kWeaponCameraTag;
}

void armWeapons(World& world, GameObject& eye) {
    auto* weapons = eye.getComponentInChildren<kit::KitWeaponSet>(true);
    if (!weapons) return;
    const engine::Template bullet = makeActionBulletTemplate();
    for (const auto& held : weapons->weaponOrder) {
        kit::KitWeapon* weapon = held.get();
        // Empty slots are passed over. A weapon put into weaponOrder after this loop has run gets
        // neither muzzle nor bullet from it.
        if (!weapon) continue;
        // As a child of the weapon object, the muzzle moves and turns with it, so kMuzzle stays
        // ahead of the weapon wherever it points.
        GameObject& muzzle = world.createObject("bulletPos", &weapon->gameObject());
        muzzle.transform().setLocalPosition(kMuzzle);
        weapon->bulletPos = muzzle.ref();
        weapon->bullet = bullet;
    }
}

void addBloodSystems(World& world, GameObject* blood) {
    if (!blood) return;
    for (const std::string_view name : kBloodSystems) {
        world.createObject(std::string(name), blood).addComponent<engine::ParticleSystem>();
    }
}

void addAimDetector(World& world, GameObject& eye) {
    auto& detector = eye.addComponent<combat::animalDetector>();
    detector.rayCastPos = eye.ref();
    // The detector is added even if this lookup or the next finds nothing; the matching field then
    // keeps its default.
    if (GameObject* cross = engine::findAnyObject(world, "aimingCrosshair")) {
        // An existing image is reused, so the crosshair does not end up with two.
        if (!cross->getComponent<engine::Image>()) cross->addComponent<engine::Image>();
        detector.crossHair = cross->ref();
    }
    if (GameObject* pick = engine::findAnyObject(world, "use")) detector.pickButton = pick->ref();
}

}  // namespace

engine::Template makeActionBulletTemplate() { return buildBullet; }

// Meant to run once per scene: a second call would add another muzzle to each weapon, another pair
// of blood systems and a second detector on the eye.
void buildBulletCamera(World& world, const BulletCameraTargets& targets) {
    addShaders(world);
    tagTargets(targets);
    armWeapons(world, targets.eye);
    addBloodSystems(world, targets.mission.imapctBlood.get());
    addAimDetector(world, targets.eye);
}

}  // namespace outpost::game::scenes
