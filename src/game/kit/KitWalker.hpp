#pragma once
// Moves the player's root object over the ground from the input record: moveX plus
// moveXButton strafes, moveY plus moveYButton walks (each clamped to -1..+1), at walkSpeed,
// or at sprintSpeed while sprintHold is set and the player walks forward. Setting
// cancelSprint stops a sprint until the sprint latch has been released once, so a game that
// releases its controls is not overridden by a latch still held for a frame. The walk stays
// on the horizontal plane (the root keeps its height) and stops short of colliders in its
// way. Stands still while the player is restarting or dead.

#include "engine/core/Ref.hpp"
#include "engine/core/Vec3.hpp"
#include "engine/scene/Component.hpp"

namespace outpost::game::kit {

class KitInput;
class KitPlayer;

class KitWalker : public engine::Component {
public:
    float walkSpeed = 4.0f;    // m/s
    float sprintSpeed = 7.0f;  // m/s
    // How close the walk may come to a collider ahead, m.
    float bodyRadius = 0.5f;

    bool cancelSprint = false;

    void start() override;
    void update() override;

    [[nodiscard]] bool sprinting() const { return sprinting_; }
    // The horizontal velocity of the last frame, world units per second.
    [[nodiscard]] engine::Vec3 velocity() const { return velocity_; }

private:
    [[nodiscard]] bool canMove() const;
    // walk: the forward axis, stick and keys together.
    void updateSprint(bool sprintHold, float walk);
    [[nodiscard]] engine::Vec3 blockedAt(engine::Vec3 from, engine::Vec3 step) const;

    engine::Ref<KitInput> input_;
    engine::Ref<KitPlayer> player_;
    engine::Vec3 velocity_{};
    bool sprinting_ = false;
};

}  // namespace outpost::game::kit
