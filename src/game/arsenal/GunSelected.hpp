#pragma once
// Turns the store's stored outcome into the player's weapons when the play scene is
// created, before the kit's weapon set picks its starting weapon: the bought weapons are
// carried, and the player starts with the equipped weapon, or with the weapon lent by a
// watched video for this mission only. Store index i is kit slot i + 1.

#include <array>

#include "engine/core/Ref.hpp"
#include "engine/scene/Component.hpp"
#include "game/arsenal/WeaponCatalogue.hpp"

namespace outpost::game::kit {
class KitWeapon;
class KitWeaponSet;
}  // namespace outpost::game::kit

namespace outpost::game::arsenal {

class GunSelected : public engine::Component {
public:
    static constexpr std::string_view kTrialLine = "In tryGUNNNNN";

    engine::Ref<kit::KitWeaponSet> weapons;
    // The kit weapons of store indexes 2 to 10, in store order.
    std::array<engine::Ref<kit::KitWeapon>, kPricedWeaponCount> Guns;

    void awake() override;

private:
    void carry(int index);
    void equip();
    void lendTrialWeapon();
};

}  // namespace outpost::game::arsenal
