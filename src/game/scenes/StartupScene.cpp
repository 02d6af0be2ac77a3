#include "game/scenes/StartupScene.hpp"

#include "engine/scene/World.hpp"
#include "engine/ui/Canvas.hpp"
#include "game/arsenal/adsManager.hpp"
#include "game/scenes/SceneParts.hpp"
#include "game/shell/GameScenes.hpp"
#include "game/shell/loading.hpp"
#include "game/shell/lodingText.hpp"
#include "game/shell/typeWriter.hpp"

namespace outpost::game::scenes {

using engine::GameObject;
using engine::World;

void addAdsManager(World& world) {
    if (!arsenal::adsManager::Instance()) world.createObject("adsManager").addComponent<arsenal::adsManager>();
}

void addLoadingLabels(World& world, GameObject& panel, std::string title, float secondsPerLetter) {
    panel.addComponent<shell::lodingText>().txt = label(world, "txt", panel, "0%");
    auto& typed = panel.addComponent<shell::typeWriter>();
    typed.str = std::move(title);
    typed.speed = secondsPerLetter;
    typed.myText = label(world, "myText", panel, "");
}

void buildStartupScene(World& world) {
    addAdsManager(world);
    GameObject& root = world.createObject("loading");
    auto& gate = root.addComponent<shell::loading>();
    GameObject& canvas = node(world, "startupCanvas", root);
    canvas.addComponent<engine::Canvas>();

    addLoadingLabels(world, node(world, "splash", canvas), "OUTPOST", 0.2f);

    GameObject& policy = node(world, "policy", canvas, false);
    gate.policy = policy.ref();
    label(world, "policyText", policy,
          "We use your data to show ads and count what players do. Read the privacy policy.");
    button(world, "policy_func", policy, gate, &shell::loading::policy_func);
    button(world, "accept", policy, gate, &shell::loading::accept);
}

void registerStartupScene(World& world) {
    world.scenes().registerScene(shell::kStartupSceneIndex, "startup", buildStartupScene);
}

}  // namespace outpost::game::scenes
