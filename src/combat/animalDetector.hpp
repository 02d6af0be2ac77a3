#pragma once
// The player's aim ray, on the player's view: each frame it looks up to 200 units along
// rayCastPos's forward axis; over a "Flesh" collider it turns the crosshair white when that
// NPC is dead and red while it lives, and it shows the pick-up button exactly over a
// "Usable" collider. A ray that hits nothing leaves both as they were.

#include <string_view>

#include "platform/core/Ref.hpp"
#include "platform/scene/Component.hpp"

namespace outpost::platform {
class GameObject;
}  // namespace outpost::platform

namespace outpost::combat {

class animalDetector : public platform::Component {
public:
    static constexpr float kRange = 200.0f;
    static constexpr std::string_view kFleshTag = "Flesh";
    static constexpr std::string_view kUsableTag = "Usable";

    platform::Ref<platform::GameObject> rayCastPos;
    platform::Ref<platform::GameObject> crossHair;
    platform::Ref<platform::GameObject> pickButton;

    void update() override;

private:
    void colourCrossHair(const platform::GameObject& flesh);
};

}  // namespace outpost::combat
