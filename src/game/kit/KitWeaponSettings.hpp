#pragma once
// What a hit-scan weapon is: its damage per hit, how fast it fires, its magazine and reload,
// and how far it reaches. A KitWeapon is built from one of these; the two weapons every
// player carries from the start are given here, so scenes and tests share one definition of
// the kit's default arsenal.

#include <string>

namespace outpost::game::kit {

struct KitWeaponSettings {
    std::string name = "weapon";
    float damage = 20.0f;  // hit points a hit
    // Seconds between two shots while the trigger is held.
    float fireInterval = 0.25f;
    int magazine = 12;  // shots
    // Seconds of scaled time from the reload request to a full magazine.
    float reloadSeconds = 1.5f;
    float range = 200.0f;  // m

    // Kit slot 1 (store index 0).
    static KitWeaponSettings pistol() { return {"pistol", 25.0f, 0.3f, 12, 1.5f, 150.0f}; }
    // Kit slot 2 (store index 1).
    static KitWeaponSettings rifle() { return {"rifle", 20.0f, 0.12f, 30, 2.0f, 250.0f}; }
};

}  // namespace outpost::game::kit
