#pragma once
// What the mission controller does to the player's side of the fight and asks of it: the
// touch controls it stops and releases, and the head-shot state of the last hit location.
// The combat subsystem implements it and the play scene hands one to the mission, so the
// shell never includes combat; a mission without one runs as in a scene with neither.

namespace outpost::game::shell {

class PlayerCombat {
public:
    virtual ~PlayerCombat() = default;

    // The fire button lets go (the mission pauses).
    virtual void stopFire() = 0;
    // The stick lets go of the touch that holds it (a revive video is about to cover it).
    virtual void releaseStick() = 0;
    // Fire, reload, run, sprint and the weapon change let go, the walker's sprint is cancelled,
    // the stick's handle recentres and the input counts the mission as complete.
    virtual void releaseAfterVideo() = 0;
    // Fire, reload, run and the weapon change let go, the extra movement clears and the input
    // counts the mission as complete.
    virtual void releaseAtEnd() = 0;
    // Whether the hit location that last became active has scored its head shot.
    [[nodiscard]] virtual bool headShotScored() const = 0;

protected:
    PlayerCombat() = default;
    PlayerCombat(const PlayerCombat&) = default;
    PlayerCombat& operator=(const PlayerCombat&) = default;
};

}  // namespace outpost::game::shell
