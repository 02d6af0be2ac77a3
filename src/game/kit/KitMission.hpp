#pragma once
// What the kit tells and asks the game that runs the mission. The kit does not know the
// game's classes: the game's mission controller (a component on an active scene object)
// also derives from this interface, and the kit finds it with
// world.findObjectOfType<KitMission>(). A scene without one simply runs without a mission:
// deaths go unreported and the finishing shot never launches.

namespace outpost::game::kit {

class KitMission {
public:
    virtual ~KitMission() = default;

    // An NPC has died. KitNpcDamage calls it from inside its applyDamage, after the NPC's
    // AI is switched off and before the death sound, the drop and the return to the caller,
    // so a caller that saw the NPC alive before the call and sees hitPoints <= 0 after it
    // knows that its hit killed and that the mission has already counted the death.
    virtual void NPCDeath() = 0;
    // How many of the mission's enemies are still to be killed; the finishing shot launches
    // only when none are.
    [[nodiscard]] virtual int enemiesRemaining() const = 0;

protected:
    KitMission() = default;
    KitMission(const KitMission&) = default;
    KitMission& operator=(const KitMission&) = default;
};

}  // namespace outpost::game::kit
