#include "game/arsenal/WeaponCatalogue.hpp"

#include "engine/store/SettingsStore.hpp"

namespace outpost::game::arsenal {

using kit::KitWeaponSettings;

namespace {

// The nine priced weapons in play, in store order. What the player pays for is firepower:
// the damage a magazine and its reload deliver per second rises with every price step
// (carbine 141, SC rifle 150, minigun 200, shotgun 205, PDR 240, carbine II 289,
// SC rifle II 314, minigun II 363, shotgun II 405), above the starting pistol's 59 and
// rifle's 107. The two SC rifles are the scoped ones (kit slots 4 and 9).
const std::array<KitWeaponSettings, kPricedWeaponCount> kPricedKitWeapons{{
    {"carbine", 24.0f, 0.11f, 30, 1.8f, 260.0f},
    {"SCrifle", 120.0f, 0.55f, 8, 2.0f, 450.0f},
    {"MiniGun", 18.0f, 0.05f, 100, 4.0f, 200.0f},
    {"ShotGun", 110.0f, 0.35f, 8, 1.5f, 45.0f},
    {"PDRNewT", 30.0f, 0.08f, 40, 1.8f, 220.0f},
    {"carbineNewT", 34.0f, 0.075f, 40, 1.7f, 280.0f},
    {"SCrifleNewT", 220.0f, 0.5f, 10, 2.0f, 500.0f},
    {"MiniGunNewT", 26.0f, 0.045f, 150, 4.0f, 220.0f},
    {"ShotGunNewT", 170.0f, 0.28f, 10, 1.4f, 50.0f},
}};

}  // namespace

bool ownsWeapon(const engine::SettingsStore& store, int index) {
    if (!isWeaponIndex(index)) return false;
    return !isPricedWeapon(index) || store.getInt(weaponRow(index).key) == kOwnedValue;
}

std::string priceLabel(int index) { return std::to_string(weaponRow(index).price); }

int equippedWeapon(const engine::SettingsStore& store) {
    const int index = store.getInt(kCurrentGunKey);
    return isWeaponIndex(index) ? index : 0;
}

KitWeaponSettings kitWeaponOf(int index) {
    if (index == 0) return KitWeaponSettings::pistol();
    if (index == 1) return KitWeaponSettings::rifle();
    return kPricedKitWeapons[static_cast<std::size_t>(index - kFirstPricedWeapon)];
}

}  // namespace outpost::game::arsenal
