#pragma once
// The player's view: the camera control on the main camera, a child of the player's root.
// A touch drag turns it: the horizontal part turns the player's root about up (yaw), the
// vertical part tilts the camera (pitch, within maxPitch), each by the drag times
// sensitivity degrees per pixel. It also names the rig's two other objects, so the game
// reaches them from the main camera: playerObj (the root with KitPlayer) and weaponObj (the
// holder of the KitWeaponSet, a child of this camera).

#include "engine/core/Ref.hpp"
#include "engine/scene/Component.hpp"

namespace outpost::engine {
class GameObject;
}  // namespace outpost::engine

namespace outpost::game::kit {

class KitPlayer;
class KitWeaponSet;

class KitCamera : public engine::Component {
public:
    // Degrees of turn per pixel of touch drag.
    float sensitivity = 0.2f;
    float maxPitch = 80.0f;  // degrees, up or down

    engine::Ref<engine::GameObject> playerObj;
    engine::Ref<engine::GameObject> weaponObj;

    // A touch drag of dx, dy pixels (right and up positive).
    void turn(float dx, float dy);

    // Degrees: yaw of the player's root about up, pitch of the camera (up positive).
    [[nodiscard]] float yaw() const { return yaw_; }
    [[nodiscard]] float pitch() const { return pitch_; }

    [[nodiscard]] KitPlayer* player() const;
    [[nodiscard]] KitWeaponSet* weapons() const;

    void start() override;

private:
    void apply();

    float yaw_ = 0.0f;
    float pitch_ = 0.0f;
};

}  // namespace outpost::game::kit
