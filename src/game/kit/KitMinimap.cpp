/*
 * Writes the component's camera height to the settings store once, on start.
 */
#include "game/kit/KitMinimap.hpp"

#include "engine/scene/World.hpp"
#include "engine/store/SettingsStore.hpp"

namespace outpost::game::kit {

void KitMinimap::start() { world().store().setFloat(kCameraHeightKey, cameraHeight); }

}  // namespace outpost::game::kit
