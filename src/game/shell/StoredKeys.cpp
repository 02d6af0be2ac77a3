/*
 * Maps modes to their unlock keys, writes first-run defaults without overwriting anything, and
 * adds to stored numbers without overflow.
 */
#include "game/shell/StoredKeys.hpp"

#include <algorithm>
#include <limits>

#include "engine/store/SettingsStore.hpp"

namespace outpost::game::shell {

std::string_view modeLevelsKey(int mode) {
    switch (mode) {
        case 1:
            return "mode1levels";
        case 2:
            return "mode2levels";
        case 3:
            return "mode3levels";
        default:
            return {};
    }
}

namespace {

void setIfAbsent(engine::SettingsStore& store, std::string_view key, int value) {
    if (!store.hasKey(key)) store.setInt(key, value);
}

}  // namespace

void applyFirstRunDefaults(engine::SettingsStore& store) {
    for (int mode = 1; mode <= 3; ++mode) {
        // Modes 1..3 all have a key, so the empty one is never written here.
        setIfAbsent(store, modeLevelsKey(mode), 1);
    }
    setIfAbsent(store, kSoundOnKey, 1);
    setIfAbsent(store, kCashKey, 100);
}

int saturatingAdd(int a, int b) {
    // Summed in a wider type, since int overflow is undefined: 2147483000 + 1000 gives 2147484000,
    // which is then clamped to 2147483647.
    const long long sum = static_cast<long long>(a) + b;
    return static_cast<int>(
        std::clamp<long long>(sum, std::numeric_limits<int>::min(), std::numeric_limits<int>::max()));
}

void addToStored(engine::SettingsStore& store, std::string_view key, int amount) {
    store.setInt(key, saturatingAdd(store.getInt(key), amount));
}

}  // namespace outpost::game::shell
