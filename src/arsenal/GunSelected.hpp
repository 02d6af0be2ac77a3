#pragma once
// Turns the store's stored outcome into the player's weapons when the play scene is
// created, before the kit's weapon set picks its starting weapon: the bought weapons are
// carried, and the player starts with the equipped weapon, or with the weapon lent by a
// watched video for this mission only. Store index i is kit slot i + 1.

#include <array>

#include "arsenal/WeaponCatalogue.hpp"
#include "platform/core/Ref.hpp"
#include "platform/scene/Component.hpp"

namespace outpost::platform {
class KitWeapon;
class KitWeaponSet;
}  // namespace outpost::platform

namespace outpost::arsenal {

class GunSelected : public platform::Component {
public:
    static constexpr std::string_view kTrialLine = "In tryGUNNNNN";

    platform::Ref<platform::KitWeaponSet> weapons;
    // The kit weapons of store indexes 2 to 10, in store order.
    std::array<platform::Ref<platform::KitWeapon>, kPricedWeaponCount> Guns;

    void awake() override;

private:
    void carry(int index);
    void equip();
    void lendTrialWeapon();
};

}  // namespace outpost::arsenal
