#pragma once
// The player's weapons, on the weapon holder (weaponObj) under the main camera. weaponOrder
// lists the kit slots in order; slot 0 is the empty hands that no store selects, slots 1
// and 2 the two weapons carried from the start. On its first frame the set holds
// firstWeapon (or, if that one is not carried, the first carried slot), so whatever decides
// the starting weapon writes firstWeapon before then. Afterwards the input record selects:
// the next carried weapon when selectNextPress turns true, the previous one when
// selectPrevPress does, slot n on selectWeapNPress (slot 10 on selectWeap0Press). Only the
// current weapon's object is shown. The set also keeps the finishing-shot object its
// weapons create, so others can ask whether it is running, and shows crosshair while the
// current weapon's showAimingCrosshair is set.

#include <vector>

#include "engine/core/Ref.hpp"
#include "engine/core/Vec3.hpp"
#include "engine/scene/Component.hpp"

namespace outpost::engine {
class GameObject;
}  // namespace outpost::engine

namespace outpost::game::kit {

class KitEffects;
class KitInput;
class KitPlayer;
class KitWeapon;

class KitWeaponSet : public engine::Component {
public:
    std::vector<engine::Ref<KitWeapon>> weaponOrder;
    int currentWeapon = 0;  // kit slot
    int firstWeapon = 1;    // kit slot
    engine::Ref<engine::GameObject> crosshair;
    // The finishing-shot object, while it exists.
    engine::Ref<engine::GameObject> actionBullet;

    void start() override;
    void update() override;

    // The weapon in slot currentWeapon, or null.
    [[nodiscard]] KitWeapon* current() const;
    // The weapon in a slot, or null.
    [[nodiscard]] KitWeapon* weapon(int slot) const;
    // Switches to a carried slot; false (and no change) otherwise.
    bool selectWeapon(int slot);

    // The player and the input record above the set, and the scene's effects.
    [[nodiscard]] KitPlayer* player() const;
    [[nodiscard]] KitInput* input() const;
    [[nodiscard]] KitEffects* effects() const;
    // Weapons act only for a living player with an input record, while time runs.
    [[nodiscard]] bool ready() const;

    // Shots start at the holder, which sits on the main camera, and go along its forward axis.
    [[nodiscard]] engine::Vec3 aimOrigin() const;
    [[nodiscard]] engine::Vec3 aimDirection() const;

    [[nodiscard]] bool actionBulletRunning() const { return static_cast<bool>(actionBullet); }

private:
    void readSelection(const KitInput& input);
    void stepSelection(int direction);
    void showCurrent();
    void showCrosshair();
    [[nodiscard]] bool carried(int slot) const;

    // Looked up once and kept (KitLookup.hpp).
    mutable engine::Ref<KitPlayer> player_;
    mutable engine::Ref<KitInput> input_;
    bool nextWasHeld_ = false;
    bool prevWasHeld_ = false;
};

}  // namespace outpost::game::kit
