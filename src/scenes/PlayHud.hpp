#pragma once
// The play scene's screens: the mission HUD and the kit's touch controls, the crosshair and
// minimap, the warning sounds, the end screens and reward panels, the pause, revive and
// rating panels, the intro and arrival objects, and the mission's audio. Each object a
// mission field refers to carries that field's name.

namespace outpost::platform {
class GameObject;
class World;
}  // namespace outpost::platform

namespace outpost::arsenal {
class SpinGift;
}  // namespace outpost::arsenal

namespace outpost::combat {
class InputControl;
}  // namespace outpost::combat

namespace outpost::shell {
class gamePlayManager;
class ropeOff;
}  // namespace outpost::shell

namespace outpost::scenes {

struct PlayHudTargets {
    shell::gamePlayManager& mission;
    shell::ropeOff& handOver;
    combat::InputControl& input;
    // The player's main camera, which the weapon camera rides on.
    platform::GameObject& eye;
    // The timed gift, whose button is the mission's airdrop button.
    arsenal::SpinGift& gift;
};

// Builds the screens and wires them into the mission, the hand-over, the input and the gift.
void buildPlayHud(platform::World& world, const PlayHudTargets& targets);

}  // namespace outpost::scenes
