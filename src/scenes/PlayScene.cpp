#include "scenes/PlayScene.hpp"

#include <memory>

#include "combat/InputControl.hpp"
#include "combat/PlayerCombatLink.hpp"
#include "platform/kit/KitPlayerRig.hpp"
#include "platform/scene/World.hpp"
#include "scenes/Environments.hpp"
#include "scenes/PlayHud.hpp"
#include "shell/GameScenes.hpp"
#include "shell/gamePlayManager.hpp"
#include "shell/levelLoad.hpp"
#include "shell/nextLevelData.hpp"
#include "shell/ropeOff.hpp"

namespace outpost::scenes {

namespace {

using platform::GameObject;
using platform::KitWeaponSettings;
using platform::World;

// Kit slots 3 to 5: the guns enemies drop; slot 5 is the scoped rifle that hides the zoom button.
platform::KitPlayerRig playerRig() {
    platform::KitPlayerRig rig;
    rig.others = {KitWeaponSettings{"smg", 14.0f, 0.08f, 32, 1.8f, 120.0f},
                  KitWeaponSettings{"shotgun", 60.0f, 0.9f, 6, 2.5f, 40.0f},
                  KitWeaponSettings{"sniper", 90.0f, 1.2f, 5, 2.5f, 400.0f}};
    return rig;
}

void addSkies(World& world) {
    for (const char* sky : {"NightSky", "DaySky", "BrightDaySky", "SnowSky"}) {
        world.media().materials.add({sky, "Skybox/6 Sided", platform::Color::white(), sky});
    }
}

}  // namespace

void buildPlayScene(World& world) {
    addSkies(world);
    GameObject& player = world.instantiate(playerRig().makeTemplate());
    auto& input = player.addComponent<combat::InputControl>();
    GameObject& eye = player.transform().find("Main Camera")->gameObject();

    auto& mission = world.createObject("gamePlayManager").addComponent<shell::gamePlayManager>();
    mission.playerCombat = std::make_unique<combat::PlayerCombatLink>();
    auto& handOver = world.createObject("ropeOff").addComponent<shell::ropeOff>();
    world.createObject("nextLevelData").addComponent<shell::nextLevelData>();
    buildPlayHud(world, {mission, handOver, input, eye});

    const Environments environments = buildEnvironments(world);

    // Created last: its set-up shows the environment it picks, which must already have been
    // through the scene's own activation, or it would be activated twice.
    auto& loader = world.createObject("levelLoad").addComponent<shell::levelLoad>();
    environments.wire(loader);
    loader.playerMain = player.ref();
}

void registerPlayScene(World& world) {
    world.scenes().registerScene(shell::kPlaySceneIndex, std::string(shell::kPlaySceneName), buildPlayScene);
}

}  // namespace outpost::scenes
