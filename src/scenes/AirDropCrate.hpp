#pragma once
// The supply crate the timed gift drops: a kit weapon pickup on a rigid body that falls under
// its parachute, with a smoke trail on the way down and a smoke signal once it has landed.

#include "arsenal/WeaponCatalogue.hpp"
#include "platform/scene/Template.hpp"

namespace outpost::scenes {

struct AirDropCrateDef {
    // The kit slot of the weapon the crate gives: the store's "SCrifle", which enemies also drop.
    int weaponSlot = arsenal::kitSlotOf(3);
    float mass = 20.0f;
    // With gravity and the extra pull, the crate comes down at about 5.4 units per second.
    float drag = 2.0f;
    float size = 1.0f;
    // How far above the ground the parachute rides.
    float parachuteHeight = 2.5f;
};

platform::Template makeAirDropCrate(const AirDropCrateDef& def = {});

}  // namespace outpost::scenes
