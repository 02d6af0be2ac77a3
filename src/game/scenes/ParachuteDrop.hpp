#pragma once
// The drop of a parachuting enemy, the animation its switch waits for: the object sinks at a
// steady speed and, once down at its landing height, the parasoutOnoff on it takes the
// parachute away and lets the enemy out. It then rests.

#include "engine/scene/Component.hpp"

namespace outpost::game::scenes {

class ParachuteDrop : public engine::Component {
public:
    // Units a second of scaled time, a parachute's gentle fall.
    float speed = 4.0f;
    float landingHeight = 0.0f;

    void update() override;
};

}  // namespace outpost::game::scenes
