#include "game/scenes/PlayScene.hpp"

#include <array>
#include <memory>
#include <utility>

#include "engine/scene/World.hpp"
#include "game/arsenal/GunSelected.hpp"
#include "game/arsenal/SpinGift.hpp"
#include "game/arsenal/WeaponCatalogue.hpp"
#include "game/combat/InputControl.hpp"
#include "game/combat/PlayerCombatLink.hpp"
#include "game/kit/KitPlayerRig.hpp"
#include "game/kit/KitWeapon.hpp"
#include "game/kit/KitWeaponSet.hpp"
#include "game/scenes/AirDropCrate.hpp"
#include "game/scenes/BulletCamera.hpp"
#include "game/scenes/Environments.hpp"
#include "game/scenes/PlayHud.hpp"
#include "game/scenes/WeaponFittings.hpp"
#include "game/shell/GameScenes.hpp"
#include "game/shell/gamePlayManager.hpp"
#include "game/shell/levelLoad.hpp"
#include "game/shell/nextLevelData.hpp"
#include "game/shell/ropeOff.hpp"

namespace outpost::game::scenes {

namespace {

using engine::GameObject;
using engine::World;

// The kit's slots follow the store: slots 1 and 2 are the two starting weapons the rig
// carries, slots 3 to 11 the nine priced ones, carried once bought, lent or picked up.
kit::KitPlayerRig playerRig() {
    kit::KitPlayerRig rig;
    rig.carried = {arsenal::kitWeaponOf(0), arsenal::kitWeaponOf(1)};
    for (int index = arsenal::kFirstPricedWeapon; index <= arsenal::kLastWeapon; ++index)
        rig.others.push_back(arsenal::kitWeaponOf(index));
    return rig;
}

void addGunSelection(World& world, GameObject& player) {
    auto* weapons = player.getComponentInChildren<kit::KitWeaponSet>(true);
    auto& selection = world.createObject("GunSelected").addComponent<arsenal::GunSelected>();
    selection.weapons = engine::makeRef(*weapons);
    for (std::size_t i = 0; i < selection.Guns.size(); ++i) {
        const int slot = arsenal::kitSlotOf(arsenal::kFirstPricedWeapon + static_cast<int>(i));
        selection.Guns[i] = engine::makeRef(*weapons->weapon(slot));
    }
}

// Each sky's tint is the colour it shows where nothing stands in front of it.
void addSkies(World& world) {
    const std::array<std::pair<const char*, engine::Color>, 4> skies{{
        {"NightSky", {0.03f, 0.04f, 0.10f, 1.0f}},
        {"DaySky", {0.53f, 0.70f, 0.92f, 1.0f}},
        {"BrightDaySky", {0.62f, 0.80f, 1.0f, 1.0f}},
        {"SnowSky", {0.80f, 0.84f, 0.90f, 1.0f}},
    }};
    for (const auto& [sky, tint] : skies)
        world.media().materials.add({sky, "Skybox/6 Sided", tint, sky});
}

}  // namespace

void buildPlayScene(World& world) {
    addSkies(world);
    GameObject& player = world.instantiate(playerRig().makeTemplate());
    auto& input = player.addComponent<combat::InputControl>();
    addGunSelection(world, player);
    GameObject& eye = player.transform().find("Main Camera")->gameObject();

    auto& mission = world.createObject("gamePlayManager").addComponent<shell::gamePlayManager>();
    mission.playerCombat = std::make_unique<combat::PlayerCombatLink>();
    auto& handOver = world.createObject("ropeOff").addComponent<shell::ropeOff>();
    world.createObject("nextLevelData").addComponent<shell::nextLevelData>();
    auto& gift = world.createObject("SpinGift").addComponent<arsenal::SpinGift>();
    buildPlayHud(world, {mission, handOver, input, eye, gift});
    // Before the bullet camera adds its muzzle point, so each gun's light stays its child 4.
    fitWeapons(world, eye);
    buildBulletCamera(world, {mission, handOver, eye});

    const Environments environments = buildEnvironments(world);
    gift.ParasoutPositions = environments.ParasoutPositions;
    gift.paraSoutAirDrop = makeAirDropCrate();

    // Created last: its set-up shows the environment it picks, which must already have been
    // through the scene's own activation, or it would be activated twice.
    auto& loader = world.createObject("levelLoad").addComponent<shell::levelLoad>();
    environments.wire(loader);
    loader.playerMain = player.ref();
}

void registerPlayScene(World& world) {
    world.scenes().registerScene(shell::kPlaySceneIndex, std::string(shell::kPlaySceneName), buildPlayScene);
}

}  // namespace outpost::game::scenes
