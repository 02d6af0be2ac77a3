#pragma once
// The play scene's screens: the mission HUD and the kit's touch controls, the crosshair and
// minimap, the warning sounds, the end screens and reward panels, the pause, revive and
// rating panels, the intro and arrival objects, and the mission's audio. Each object a
// mission field refers to carries that field's name.

namespace outpost::engine {
class GameObject;
class World;
}  // namespace outpost::engine

namespace outpost::game::arsenal {
class SpinGift;
}  // namespace outpost::game::arsenal

namespace outpost::game::combat {
class InputControl;
}  // namespace outpost::game::combat

namespace outpost::game::shell {
class gamePlayManager;
class ropeOff;
}  // namespace outpost::game::shell

namespace outpost::game::scenes {

struct PlayHudTargets {
    shell::gamePlayManager& mission;
    shell::ropeOff& handOver;
    combat::InputControl& input;
    // The player's main camera, which the weapon camera rides on.
    engine::GameObject& eye;
    // The timed gift, whose button is the mission's airdrop button.
    arsenal::SpinGift& gift;
};

// Builds the screens and wires them into the mission, the hand-over, the input and the gift.
void buildPlayHud(engine::World& world, const PlayHudTargets& targets);

}  // namespace outpost::game::scenes
