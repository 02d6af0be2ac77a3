#pragma once
// Moves the player's root object over the ground from the input record: moveX plus
// moveXButton strafes, moveY plus moveYButton walks (each clamped to -1..+1), at walkSpeed,
// or at sprintSpeed while sprintHold is set and the player walks forward. Setting
// cancelSprint stops a sprint until the sprint latch has been released once, so a game that
// releases its controls is not overridden by a latch still held for a frame. The walk stays
// on the horizontal plane (the root keeps its height) and stops short of colliders in its
// way. Stands still while the player is restarting or dead.

#include "platform/core/Ref.hpp"
#include "platform/core/Vec3.hpp"
#include "platform/scene/Component.hpp"

namespace outpost::platform {

class KitInput;
class KitPlayer;

class KitWalker : public Component {
public:
    float walkSpeed = 4.0f;
    float sprintSpeed = 7.0f;
    // How close the walk may come to a collider ahead.
    float bodyRadius = 0.5f;

    bool cancelSprint = false;

    void start() override;
    void update() override;

    [[nodiscard]] bool sprinting() const { return sprinting_; }
    // The horizontal velocity of the last frame, world units per second.
    [[nodiscard]] Vec3 velocity() const { return velocity_; }

private:
    [[nodiscard]] bool canMove() const;
    // walk: the forward axis, stick and keys together.
    void updateSprint(bool sprintHold, float walk);
    [[nodiscard]] Vec3 blockedAt(Vec3 from, Vec3 step) const;

    Ref<KitInput> input_;
    Ref<KitPlayer> player_;
    Vec3 velocity_{};
    bool sprinting_ = false;
};

}  // namespace outpost::platform
