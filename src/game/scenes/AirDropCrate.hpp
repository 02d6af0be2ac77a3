#pragma once
// The supply crate the timed gift drops: a kit weapon pickup on a rigid body that falls under
// its parachute, with a smoke trail on the way down and a smoke signal once it has landed.

#include "engine/scene/Template.hpp"
#include "game/arsenal/WeaponCatalogue.hpp"

namespace outpost::game::scenes {

struct AirDropCrateDef {
    // The kit slot of the weapon the crate gives: the store's "SCrifle", which enemies also drop.
    int weaponSlot = arsenal::kitSlotOf(3);
    float mass = 20.0f;  // kg
    // 1/s. With gravity and the extra pull, the crate comes down at about 5.4 units per second.
    float drag = 2.0f;
    float size = 1.0f;  // the box's side, m
    // How far above the ground the parachute rides, m.
    float parachuteHeight = 2.5f;
};

engine::Template makeAirDropCrate(const AirDropCrateDef& def = {});

}  // namespace outpost::game::scenes
