#pragma once
// How a run's simulated video networks behave, as the command line and the driver give it:
// "fill=1,load=1,video=30,viewer=watch". The viewer watches to the end, skips half-way, or
// watches and then leaves through the video's link.

#include <optional>
#include <string_view>

#include "engine/core/Result.hpp"
#include "engine/services/SimulatedAdSettings.hpp"

namespace outpost::apps {

// "watch", "skip" or "leave"; nullopt for any other name.
std::optional<engine::ViewerBehaviour> viewerNamed(std::string_view name);
// A skipping viewer closes the video half-way through, however long it is.
void setViewer(engine::SimulatedAdSettings& settings, engine::ViewerBehaviour viewer);

// Reads "key=value" pairs separated by commas into settings (keys fill, load, video, viewer;
// any may be left out).
engine::Result<> parseAdsOption(std::string_view text, engine::SimulatedAdSettings& settings);

}  // namespace outpost::apps
