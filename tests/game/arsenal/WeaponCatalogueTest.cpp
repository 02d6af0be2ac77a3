// The store's catalogue: each weapon's key, price and label, who owns what, the equipped
// index as read back, and the kit weapons growing stronger with the price.

#include "game/arsenal/WeaponCatalogue.hpp"

#include <gtest/gtest.h>

#include <string>

#include "engine/store/MemorySettingsStore.hpp"
#include "support/CaseNames.hpp"

namespace outpost::game::arsenal {
namespace {

// Checks the weapon catalogue against a table of expected rows, then checks rules that hold across
// rows. Row carries the expected key, price and label of one index, and CatalogueRow runs once per
// row with a settings store of its own. Ownership and the equipped index are tested by writing
// integers to a MemorySettingsStore and reading them back through ownsWeapon and equippedWeapon.
// The last test links catalogue order to the kit weapons through firepower(). A change to a price,
// a key or the order of weapons has to be made in this table too.
struct Row {
    const char* name;
    int index;
    const char* key;
    int price;
    const char* label;
};

class CatalogueRow : public ::testing::TestWithParam<Row> {};

TEST_P(CatalogueRow, HasItsKeyPriceAndLabelAndIsOwnedOnlyWhenItsKeyHoldsFive) {
    const Row& row = GetParam();
    EXPECT_EQ(weaponRow(row.index).key, row.key);
    EXPECT_EQ(weaponRow(row.index).price, row.price);
    EXPECT_EQ(priceLabel(row.index), row.label);
    EXPECT_EQ(kitSlotOf(row.index), row.index + 1);
    engine::MemorySettingsStore store;
    const bool free = row.price == 0;
    // With nothing stored, a weapon is owned exactly when its price is 0.
    EXPECT_EQ(ownsWeapon(store, row.index), free);
    if (free) return;
    // Ownership is an exact match, not a threshold or a flag: 4 and 6, the neighbours of the owned
    // value, both fail, and so does -5.
    for (const int value : {0, 1, 4, 6, -5}) {
        store.setInt(row.key, value);
        EXPECT_FALSE(ownsWeapon(store, row.index)) << value;
    }
    store.setInt(row.key, kOwnedValue);
    EXPECT_TRUE(ownsWeapon(store, row.index));
}

INSTANTIATE_TEST_SUITE_P(
    Weapons, CatalogueRow,
    ::testing::Values(Row{"Index0", 0, "", 0, "0"}, Row{"Index1", 1, "", 0, "0"},
                      Row{"Index2", 2, "carbine", 5000, "5000"}, Row{"Index3", 3, "SCrifle", 10000, "10000"},
                      Row{"Index4", 4, "MiniGun", 15000, "15000"}, Row{"Index5", 5, "ShotGun", 18000, "18000"},
                      Row{"Index6", 6, "PDRNewT", 20000, "20000"}, Row{"Index7", 7, "carbineNewT", 22000, "22000"},
                      Row{"Index8", 8, "SCrifleNewT", 26000, "26000"}, Row{"Index9", 9, "MiniGunNewT", 28000, "28000"},
                      Row{"Index10", 10, "ShotGunNewT", 30000, "30000"}),
    testing::caseName);

TEST(Catalogue, StatsAreFractionsAndPricesRiseStrictly) {
    for (int i = 0; i < kWeaponCount; ++i) {
        const WeaponRow& row = weaponRow(i);
        for (const float stat : {row.accuracy, row.fireRate, row.zooming, row.damage}) {
            EXPECT_GE(stat, 0.0f) << i;
            EXPECT_LE(stat, 1.0f) << i;
        }
        // The comparison starts one past the first priced weapon, since weapons 0 and 1 both cost
        // 0 and could not rise strictly.
        if (i > kFirstPricedWeapon) {
            EXPECT_GT(row.price, weaponRow(i - 1).price) << i;
        }
    }
    EXPECT_FLOAT_EQ(weaponRow(4).fireRate, 0.95f);
    EXPECT_FLOAT_EQ(weaponRow(10).damage, 1.0f);
}

TEST(Catalogue, OutsideTheCatalogueNothingIsOwned) {
    const engine::MemorySettingsStore store;
    // The last valid index is 10, so -1 and 11 are the nearest values outside on either side.
    for (const int index : {-1, 11, 100})
        EXPECT_FALSE(ownsWeapon(store, index)) << index;
}

struct Equipped {
    const char* name;
    int stored;
    int read;
};

class EquippedWeapon : public ::testing::TestWithParam<Equipped> {};

TEST_P(EquippedWeapon, IsTheStoredIndexOrTheFirstWeaponOutsideTheCatalogue) {
    engine::MemorySettingsStore store;
    store.setInt(kCurrentGunKey, GetParam().stored);
    EXPECT_EQ(equippedWeapon(store), GetParam().read);
}

// Indexes 0 to 10 come back unchanged; 11, -1 and 1000000 fall back to 0 and are not clamped to
// the nearest weapon.
INSTANTIATE_TEST_SUITE_P(Stored, EquippedWeapon,
                         ::testing::Values(Equipped{"Zero", 0, 0}, Equipped{"One", 1, 1}, Equipped{"Seven", 7, 7},
                                           Equipped{"Ten", 10, 10}, Equipped{"Eleven", 11, 0},
                                           Equipped{"MinusOne", -1, 0}, Equipped{"Large", 1000000, 0}),
                         testing::caseName);

TEST(Catalogue, AnAbsentEquippedIndexIsTheFirstWeapon) { EXPECT_EQ(equippedWeapon(engine::MemorySettingsStore{}), 0); }

// What a magazine and its reload deliver per second of held fire.
float firepower(const kit::KitWeaponSettings& w) {
    // Damage of a full magazine over the time to fire and reload it. With damage 10, 30 rounds, an
    // interval of 0.1 s and a reload of 2 s, that is 300 / (3 + 2) = 60 per second.
    return w.damage * static_cast<float>(w.magazine) /
           (w.fireInterval * static_cast<float>(w.magazine) + w.reloadSeconds);
}

TEST(Catalogue, EachDearerWeaponHasMoreFirepowerInPlay) {
    EXPECT_EQ(kitWeaponOf(0).name, kit::KitWeaponSettings::pistol().name);
    EXPECT_EQ(kitWeaponOf(1).name, kit::KitWeaponSettings::rifle().name);
    // Each weapon is compared with the one before it, so one weapon tuned out of order fails
    // against a neighbour.
    for (int i = 1; i < kWeaponCount; ++i) {
        EXPECT_GT(firepower(kitWeaponOf(i)), firepower(kitWeaponOf(i - 1))) << i;
        EXPECT_NE(kitWeaponOf(i).name, kitWeaponOf(i - 1).name) << i;
    }
    // Priced weapons share one string as store key and kit name, so renaming either side alone
    // breaks this.
    for (int i = kFirstPricedWeapon; i < kWeaponCount; ++i)
        EXPECT_EQ(kitWeaponOf(i).name, weaponRow(i).key) << i;
}

}  // namespace
}  // namespace outpost::game::arsenal
