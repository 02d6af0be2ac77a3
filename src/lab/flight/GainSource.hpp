#pragma once
// A component that supplies a drone's gains in place of the defaults: an optimiser individual
// or a configuration reader. While one is enabled on the drone's object, the flight controller
// leaves the default PIDs uncreated and the source injects all six PIDs and the cascade gains.

#include "engine/scene/Component.hpp"

namespace outpost::lab::flight {

class GainSource : public engine::Component {};

}  // namespace outpost::lab::flight
