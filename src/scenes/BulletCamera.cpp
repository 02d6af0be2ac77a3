/*
 * Adds the finishing shot and the aim ray to a play scene that is already built. buildBulletCamera
 * registers shaders and tags, then gives the weapons in the player's set a muzzle each and one
 * shared bullet template. No bullet exists until that template is run, when buildBullet assembles
 * one. Weapons, crosshair and pick button are looked up once, so they must be in the world before
 * the call.
 */
#include "scenes/BulletCamera.hpp"

#include <array>
#include <string>
#include <string_view>

#include "combat/LocationDamage.hpp"
#include "combat/actionBulletScript.hpp"
#include "combat/animalDetector.hpp"
#include "navigation/CameraFollow.hpp"
#include "platform/kit/KitWeapon.hpp"
#include "platform/kit/KitWeaponSet.hpp"
#include "platform/media/Animator.hpp"
#include "platform/media/AudioSource.hpp"
#include "platform/media/Camera.hpp"
#include "platform/media/MeshRenderer.hpp"
#include "platform/media/ParticleSystem.hpp"
#include "platform/scene/SceneObjects.hpp"
#include "platform/scene/World.hpp"
#include "platform/ui/Image.hpp"
#include "shell/gamePlayManager.hpp"
#include "shell/ropeOff.hpp"

namespace outpost::scenes {

namespace {

using combat::actionBulletScript;
using platform::GameObject;
using platform::World;

// The muzzle sits half a unit ahead of the weapon, in front of the player's eye.
constexpr platform::Vec3 kMuzzle{0.0f, 0.0f, 0.5f};
// The bullet camera is drawn over the player's own cameras.
constexpr float kActionCamDepth = 2.0f;
constexpr std::array<std::string_view, 2> kBloodSystems{"bloodSpray", "bloodMist"};

// The children are created in the order the header lists, model first and camera rig second, so
// new parts belong after them. The script's references point into this same bullet, which gives
// each shot its own rig and sound source.
GameObject& buildBullet(World& world, platform::Vec3 position, platform::Quat rotation, GameObject* parent) {
    GameObject& root = world.createObject(std::string(actionBulletScript::kTag), parent);
    root.tag = actionBulletScript::kTag;
    root.transform().setPositionAndRotation(position, rotation);
    auto& source = root.addComponent<platform::AudioSource>();
    source.playOnAwake = false;
    world.createObject("bulletModel", &root).addComponent<platform::MeshRenderer>();
    GameObject& rig = world.createObject("actionCam", &root);
    rig.addComponent<platform::Animator>();
    rig.addComponent<platform::Camera>().depth = kActionCamDepth;
    rig.addComponent<navigation::CameraFollow>();
    auto& script = root.addComponent<actionBulletScript>();
    script.actionCam = rig.ref();
    script.mySource = platform::makeRef(source);
    script.headShot = platform::AudioClip{"headshot", 1.0f};
    return root;
}

void addShaders(World& world) {
    world.media().materials.addShader(std::string(combat::LocationDamage::kXrayShader));
    world.media().materials.addShader(std::string(combat::LocationDamage::kStandardShader));
}

// Empty references are skipped. Mind the pairing: canvasUi takes the main-canvas tag, while
// canvasMap takes the UI-canvas one.
void tagTargets(const BulletCameraTargets& t) {
    if (t.handOver.canvasUi) t.handOver.canvasUi->tag = actionBulletScript::kMainCanvasTag;
    if (t.handOver.canvasMap) t.handOver.canvasMap->tag = actionBulletScript::kUiCanvasTag;
    if (t.handOver.weaponCam) t.handOver.weaponCam->tag = actionBulletScript::kWeaponCameraTag;
}

// Null entries in weaponOrder are skipped. A weapon listed twice would gain two bulletPos
// children, with its reference left on the later one.
void armWeapons(World& world, GameObject& eye) {
    auto* weapons = eye.getComponentInChildren<platform::KitWeaponSet>(true);
    if (!weapons) return;
    const platform::Template bullet = makeActionBulletTemplate();
    for (const auto& held : weapons->weaponOrder) {
        platform::KitWeapon* weapon = held.get();
        if (!weapon) continue;
        GameObject& muzzle = world.createObject("bulletPos", &weapon->gameObject());
        muzzle.transform().setLocalPosition(kMuzzle);
        weapon->bulletPos = muzzle.ref();
        weapon->bullet = bullet;
    }
}

// With no blood object set, no particle systems are made.
void addBloodSystems(World& world, GameObject* blood) {
    if (!blood) return;
    for (const std::string_view name : kBloodSystems) {
        world.createObject(std::string(name), blood).addComponent<platform::ParticleSystem>();
    }
}

void addAimDetector(World& world, GameObject& eye) {
    auto& detector = eye.addComponent<combat::animalDetector>();
    detector.rayCastPos = eye.ref();
    if (GameObject* cross = platform::findAnyObject(world, "aimingCrosshair")) {
        // An Image already there is kept with its sprite and colour; one is added only when the
        // object has none.
        if (!cross->getComponent<platform::Image>()) cross->addComponent<platform::Image>();
        detector.crossHair = cross->ref();
    }
    // Without an object named "use", pickButton keeps its initial value.
    if (GameObject* pick = platform::findAnyObject(world, "use")) detector.pickButton = pick->ref();
}

}  // namespace

platform::Template makeActionBulletTemplate() { return buildBullet; }

// Run this once per world: a second call would create the muzzles and blood systems again.
void buildBulletCamera(World& world, const BulletCameraTargets& targets) {
    addShaders(world);
    tagTargets(targets);
    armWeapons(world, targets.eye);
    addBloodSystems(world, targets.mission.imapctBlood.get());
    addAimDetector(world, targets.eye);
}

}  // namespace outpost::scenes
