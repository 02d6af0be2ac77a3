#pragma once
// A simple player for headless runs of a mission: it turns to the nearest enemy it can see,
// closes in and fires at its head, reloads an empty weapon (or a partly used one while no enemy is in
// sight), walks to a health pack when hurt and otherwise towards the nearest enemy while
// none is in sight, and takes the revive offer. It works the controls a player has: the
// touch handlers, the on-screen stick and the camera's touch drag. Call act() before every
// frame; it finds the scene's objects afresh each time, so it carries on across a restarted
// level.

#include <optional>
#include <vector>

#include "engine/core/Ref.hpp"
#include "engine/core/Vec3.hpp"

namespace outpost::game::kit {
class KitCamera;
}  // namespace outpost::game::kit
namespace outpost::engine {
class World;
}  // namespace outpost::engine

namespace outpost::game::combat {
class InputControl;
class LocationDamage;
}  // namespace outpost::game::combat

namespace outpost::apps {

class Bot {
public:
    // Below this many hit points the bot goes for health packs.
    static constexpr float kHurtHitPoints = 150.0f;
    // It fires at enemies nearer than this: within head-shot range, with a margin for their walk.
    static constexpr float kFiringRange = 12.0f;
    // Walking that gains less than kProgress units in kStuckSeconds is blocked (a crate, a
    // wall); the bot then side-steps while it walks on, for kSidestepSeconds.
    static constexpr float kProgress = 0.5f;
    static constexpr double kStuckSeconds = 1.0;
    static constexpr double kSidestepSeconds = 1.0;

    explicit Bot(engine::World& world) : world_(world) {}

    void act();

    // The heads the player has shot so far in this run.
    [[nodiscard]] int headShots() const { return static_cast<int>(shotHeads_.size()); }
    // Whether a mission's last kill ran the bullet camera in this run, and whether that kill
    // was a head shot, which the camera replays instead of paying it.
    [[nodiscard]] bool bulletCameraRan() const { return bulletCameraRan_; }
    [[nodiscard]] bool bulletCameraHeadShot() const { return bulletCameraHeadShot_; }

private:
    [[nodiscard]] bool inControl() const;
    void answerRevive();
    [[nodiscard]] std::optional<engine::Vec3> nearestVisibleEnemy(engine::Vec3 eye) const;
    [[nodiscard]] bool visible(engine::Vec3 eye, const game::combat::LocationDamage& part) const;
    [[nodiscard]] std::optional<engine::Vec3> walkGoal(engine::Vec3 from) const;
    void roam(game::combat::InputControl& input, game::kit::KitCamera& camera);
    void walkForward(game::combat::InputControl& input, engine::Vec3 position);
    void reload(game::combat::InputControl& input, bool enemyInSight) const;
    void countHeadShots();
    void watchBulletCamera();

    engine::World& world_;
    std::vector<engine::Ref<game::combat::LocationDamage>> shotHeads_;
    bool reviveAnswered_ = false;
    bool bulletCameraRan_ = false;
    bool bulletCameraHeadShot_ = false;
    engine::Vec3 lastPosition_{};
    double lastProgressAt_ = 0.0;
    double sidestepUntil_ = 0.0;
};

}  // namespace outpost::apps
