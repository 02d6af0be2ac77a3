#pragma once
// The player as the kit assembles it, for scenes and tests to instantiate. The template
// builds:
//   "Player" (tag "Player", layer "Ignore Raycast"): KitPlayer, KitWalker, KitEffects, and a
//     kinematic Rigidbody with a trigger CapsuleCollider, the body that pickups' triggers
//     meet; aim rays pass through it, since it is on "Ignore Raycast"
//     "Main Camera" (tag "MainCamera", at eyeHeight): Camera, AudioListener, KitCamera
//       "weaponObj": KitWeaponSet
//         one child per weapon, named after it: KitWeapon
// Kit slot 0 is the empty hands; the carried weapons follow from slot 1 (haveWeapon set),
// then the others (not carried until bought or picked up). The game adds its input
// component (a KitInput) to the root after instantiating, before the first frame.

#include <vector>

#include "engine/scene/Template.hpp"
#include "game/kit/KitWeaponSettings.hpp"

namespace outpost::game::kit {

struct KitPlayerRig {
    float eyeHeight = 1.6f;  // m above the root
    std::vector<KitWeaponSettings> carried{KitWeaponSettings::pistol(), KitWeaponSettings::rifle()};
    std::vector<KitWeaponSettings> others;

    [[nodiscard]] engine::Template makeTemplate() const;
};

}  // namespace outpost::game::kit
