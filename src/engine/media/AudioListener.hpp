#pragma once
// Marks where the world is heard from (usually on the main camera). The master volume of
// what it hears is world-wide and outlives scene loads, so it lives in the world's media
// state (MediaState::listenerVolume), not here.

#include "engine/scene/Component.hpp"

namespace outpost::engine {

class AudioListener : public Component {};

}  // namespace outpost::engine
