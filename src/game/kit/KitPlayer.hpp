#pragma once
// The player's vitals: hit points between 0 and maximumHitPoints (300), healing, damage
// from NPCs, a bullet-time flag and death. Lives on the player's root object beside
// KitWalker and the game's input component (a KitInput). Code may write hitPoints directly
// (a revive, a failure screen); only applyDamage can kill. Death sets restarting, which
// tells the input component and the kit's readers to stand still, and reloads the active
// scene restartDelay seconds later, as a shooter restarts a level its player died in.

#include <string_view>

#include "engine/scene/Component.hpp"

namespace outpost::game::kit {

class KitPlayer : public engine::Component {
public:
    static constexpr float kMaxHitPoints = 300.0f;  // hit points
    // The tag of the player's root object, by which NPCs, pickups and spawners find him.
    static constexpr std::string_view kTag = "Player";

    float hitPoints = kMaxHitPoints;         // hit points, 0..maximumHitPoints
    float maximumHitPoints = kMaxHitPoints;  // hit points
    float restartDelay = 3.0f;               // s (scaled) from death to the reload

    bool restarting = false;
    // Set for the length of a bullet time, counted in real seconds (bullet time is slow
    // motion, so scaled time would stretch it).
    bool bulletTimeActive = false;

    void update() override;

    // Adds amount, capped at maximumHitPoints; a player below 1 hit point cannot be healed.
    void heal(float amount);
    // Removes amount; a player already at 0 takes no more. Reaching 0 is death.
    void applyDamage(float amount);
    // Ignored while a bullet time is running.
    void startBulletTime(float seconds);

    [[nodiscard]] bool dead() const { return dead_; }

private:
    void die();
    void restartLevel();

    bool dead_ = false;
    float bulletTimeLeft_ = 0.0f;
};

}  // namespace outpost::game::kit
