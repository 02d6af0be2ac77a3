#pragma once
// The player's aim ray, on the player's view: each frame it looks up to 200 units along
// rayCastPos's forward axis; over a "Flesh" collider it turns the crosshair white when that
// NPC is dead and red while it lives, and it shows the pick-up button exactly over a
// "Usable" collider. A ray that hits nothing leaves both as they were.

#include <string_view>

#include "engine/core/Ref.hpp"
#include "engine/scene/Component.hpp"

namespace outpost::engine {
class GameObject;
}  // namespace outpost::engine

namespace outpost::game::combat {

class animalDetector : public engine::Component {
public:
    static constexpr float kRange = 200.0f;  // m
    static constexpr std::string_view kFleshTag = "Flesh";
    static constexpr std::string_view kUsableTag = "Usable";

    engine::Ref<engine::GameObject> rayCastPos;
    engine::Ref<engine::GameObject> crossHair;
    engine::Ref<engine::GameObject> pickButton;

    void update() override;

private:
    void colourCrossHair(const engine::GameObject& flesh);
};

}  // namespace outpost::game::combat
