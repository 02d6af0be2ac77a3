/*
 * Builds the start-up screen in two passes, first the objects and then their places, words and
 * looks from the tables. The screen hangs below one root, "loading", whose component also receives
 * the taps of both dialog buttons. The splash starts visible and the consent dialog hidden. layOut
 * and caption search by name below that root, so they run once its objects exist.
 */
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

namespace {

// The splash's title and percentage in the middle; the consent dialog centred over it.
constexpr Placement kStartupLayout[] = {
    {"splash/myText", Anchor::Centre, 0, 90, 900, 110, 84},
    {"splash/txt", Anchor::Centre, 0, -20, 300, 60, 36},
    {"policy", Anchor::Centre, 0, 0, 840, 440},
    {"policy/title", Anchor::Centre, 0, 160, 760, 70, 44},
    {"policyText", Anchor::Centre, 0, 45, 720, 140, 28},
    {"policy_func", Anchor::Centre, -185, -135, 320, 80},
    {"accept", Anchor::Centre, 185, -135, 320, 80},
};

// The two buttons are created without words, so their labels come from here; policyText has no row
// and keeps the words given at its creation.
constexpr Caption kStartupCaptions[] = {
    {"policy", "", "panel"},
    {"policy/title", "YOUR PRIVACY"},
    {"policy_func", "PRIVACY POLICY"},
    {"accept", "ACCEPT", "accent"},
};

}  // namespace

void addAdsManager(World& world) {
    if (!arsenal::adsManager::Instance()) world.createObject("adsManager").addComponent<arsenal::adsManager>();
}

// The names matter: kStartupLayout reaches these labels as "splash/txt" and "splash/myText". Each
// call adds new components and labels, so call it once per panel.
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

    // Hidden at first, with a reference kept in the gate. The table rows still reach it and its
    // children, because findBelow includes inactive objects.
    GameObject& policy = node(world, "policy", canvas, false);
    gate.policy = policy.ref();
    label(world, "title", policy, "");
    label(world, "policyText", policy,
          "We use your data to show ads and count what players do. Read the privacy policy.");
    button(world, "policy_func", policy, gate, &shell::loading::policy_func);
    button(world, "accept", policy, gate, &shell::loading::accept);
    useMenuBackdrop(world);
    layOut(root, kStartupLayout);
    caption(root, kStartupCaptions);
}

void registerStartupScene(World& world) {
    world.scenes().registerScene(shell::kStartupSceneIndex, "startup", buildStartupScene);
}

}  // namespace outpost::game::scenes
