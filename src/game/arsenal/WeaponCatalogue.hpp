#pragma once
// The store's fixed catalogue of eleven weapons, in store order: each row's ownership key,
// price and display stats, and the kit weapon it is in play. The store index is what
// "currentGun" and "tryGun" hold; in play a store weapon sits in kit slot index + 1.

#include <array>
#include <string>
#include <string_view>

#include "game/kit/KitWeaponSettings.hpp"

namespace outpost::engine {
class SettingsStore;
}  // namespace outpost::engine

namespace outpost::game::arsenal {

inline constexpr std::string_view kCurrentGunKey = "currentGun";
inline constexpr std::string_view kTryGunKey = "tryGun";

inline constexpr int kWeaponCount = 11;
// Indexes 0 and 1 are the starting weapons: no key, no price, always owned.
inline constexpr int kFirstPricedWeapon = 2;
inline constexpr int kLastWeapon = kWeaponCount - 1;
inline constexpr int kPricedWeaponCount = kWeaponCount - kFirstPricedWeapon;
// What an ownership key holds once its weapon is bought; any other value is not owned.
inline constexpr int kOwnedValue = 5;

struct WeaponRow {
    // Empty for the starting weapons.
    std::string_view key;
    int price = 0;          // cash
    float accuracy = 0.0f;  // stat bar fill, 0..1
    float fireRate = 0.0f;  // stat bar fill, 0..1
    float zooming = 0.0f;   // stat bar fill, 0..1
    float damage = 0.0f;    // stat bar fill, 0..1
};

inline constexpr std::array<WeaponRow, kWeaponCount> kWeaponCatalogue{{
    {"", 0, 0.30f, 0.40f, 0.30f, 0.30f},
    {"", 0, 0.35f, 0.30f, 0.20f, 0.30f},
    {"carbine", 5000, 0.45f, 0.65f, 0.30f, 0.35f},
    {"SCrifle", 10000, 0.55f, 0.70f, 0.36f, 0.40f},
    {"MiniGun", 15000, 0.65f, 0.95f, 0.36f, 0.80f},
    {"ShotGun", 18000, 0.70f, 0.20f, 0.36f, 0.90f},
    {"PDRNewT", 20000, 0.78f, 0.70f, 0.45f, 0.85f},
    {"carbineNewT", 22000, 0.82f, 0.92f, 0.45f, 0.85f},
    {"SCrifleNewT", 26000, 0.65f, 0.75f, 0.55f, 0.70f},
    {"MiniGunNewT", 28000, 0.55f, 0.95f, 0.45f, 0.95f},
    {"ShotGunNewT", 30000, 0.75f, 0.20f, 0.45f, 1.00f},
}};

[[nodiscard]] constexpr bool isWeaponIndex(int index) { return index >= 0 && index <= kLastWeapon; }
[[nodiscard]] constexpr bool isPricedWeapon(int index) { return index >= kFirstPricedWeapon && index <= kLastWeapon; }
[[nodiscard]] constexpr const WeaponRow& weaponRow(int index) {
    return kWeaponCatalogue[static_cast<std::size_t>(index)];
}
[[nodiscard]] constexpr int kitSlotOf(int index) { return index + 1; }

// A starting weapon, or a priced one whose key holds 5.
[[nodiscard]] bool ownsWeapon(const engine::SettingsStore& store, int index);
// The price as plain decimal digits.
[[nodiscard]] std::string priceLabel(int index);
// "currentGun", with a value outside the catalogue read as the first weapon.
[[nodiscard]] int equippedWeapon(const engine::SettingsStore& store);

// The kit weapon of a store index: what it does in play, its power rising with the price.
[[nodiscard]] kit::KitWeaponSettings kitWeaponOf(int index);

}  // namespace outpost::game::arsenal
