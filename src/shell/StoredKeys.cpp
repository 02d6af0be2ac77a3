/*
 * Names each mode's level key and fills in missing settings, leaving stored values alone so that
 * repeated runs are harmless.
 */
#include "shell/StoredKeys.hpp"

#include "platform/store/SettingsStore.hpp"

namespace outpost::shell {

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

void setIfAbsent(platform::SettingsStore& store, std::string_view key, int value) {
    // Tests presence, not value: cash stored as 0 stays 0 instead of returning to 100.
    if (!store.hasKey(key)) store.setInt(key, value);
}

}  // namespace

void applyFirstRunDefaults(platform::SettingsStore& store) {
    // Covers just the modes that have a key of their own.
    for (int mode = 1; mode <= 3; ++mode) {
        setIfAbsent(store, modeLevelsKey(mode), 1);
    }
    setIfAbsent(store, kSoundOnKey, 1);
    setIfAbsent(store, kCashKey, 100);
}

}  // namespace outpost::shell
