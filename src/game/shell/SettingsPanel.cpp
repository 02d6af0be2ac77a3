/*
 * Keeps the icons, the listener volume and the stored setting in step with isSoundOff. Start-up
 * reads the flag from the store, a tap inverts and stores it, and both paths go through showSound.
 */
#include "game/shell/SettingsPanel.hpp"

#include "engine/scene/SceneObjects.hpp"
#include "engine/scene/World.hpp"
#include "engine/store/SettingsStore.hpp"
#include "game/shell/StoredKeys.hpp"

namespace outpost::game::shell {

using engine::setShown;

void SettingsPanel::start() { showStoredSound(); }

void SettingsPanel::setting_panel() {
    setShown(settingPanel, true);
    setShown(menuscreen, false);
}

void SettingsPanel::Close_setting_panel() {
    setShown(settingPanel, false);
    setShown(menuscreen, true);
}

void SettingsPanel::soundOnofff() {
    isSoundOff = !isSoundOff;
    showSound();
    // The key has the opposite sense to the flag: sound off is stored as 0.
    world().store().setInt(kSoundOnKey, isSoundOff ? 0 : 1);
}

void SettingsPanel::showStoredSound() {
    engine::SettingsStore& store = world().store();
    // A first run has not written the key yet, and a first run plays with sound.
    isSoundOff = store.hasKey(kSoundOnKey) && store.getInt(kSoundOnKey) == 0;
    showSound();
}

void SettingsPanel::showSound() {
    // Both icons follow one flag, so they are never shown together.
    setShown(soundImages[0], !isSoundOff);
    setShown(soundImages[1], isSoundOff);
    world().media().listenerVolume = isSoundOff ? 0.0f : 1.0f;
}

}  // namespace outpost::game::shell
