/*
 * Turns a comma-separated option text into simulated ad settings. parseAdsOption cuts the text
 * into pairs and hands them one by one to setPair, which checks a value before storing it, so a
 * bad pair ends the reading with an error while the pairs before it stay applied. A key given
 * twice keeps its last value.
 */
#include "apps/play/AdsOption.hpp"

#include <charconv>
#include <cmath>
#include <string>

namespace outpost::apps {

namespace {

using engine::SimulatedAdSettings;
using engine::ViewerBehaviour;

// The whole text must be one finite number: "1s" and an empty text give nullopt. from_chars also
// reads "nan", which would pass the range checks in setPair, since comparisons with it are false.
std::optional<float> numberIn(std::string_view text) {
    float value = 0.0f;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc() || end != text.data() + text.size() || !std::isfinite(value)) return std::nullopt;
    return value;
}

engine::Result<> setPair(std::string_view key, std::string_view value, SimulatedAdSettings& settings) {
    if (key == "viewer") {
        const auto viewer = viewerNamed(value);
        if (!viewer) return engine::fail("viewer is watch, skip or leave, not \"" + std::string(value) + "\"");
        setViewer(settings, *viewer);
        return {};
    }
    const auto number = numberIn(value);
    if (key == "fill") {
        if (!number || *number < 0.0f || *number > 1.0f) return engine::fail("fill is a share from 0 to 1");
        settings.fillRate = *number;
    } else if (key == "load") {
        if (!number || *number < 0.0f) return engine::fail("load is seconds, 0 or more");
        settings.loadDelaySeconds = *number;
    } else if (key == "video") {
        if (!number || *number <= 0.0f) return engine::fail("video is seconds, more than 0");
        settings.videoSeconds = *number;
        // The closing time follows the length, so the two keys work in either order:
        // "viewer=skip,video=10" and "video=10,viewer=skip" both close at 5 seconds.
        setViewer(settings, settings.viewer);
    } else {
        return engine::fail("unknown ads setting \"" + std::string(key) + "\": fill, load, video or viewer");
    }
    return {};
}

}  // namespace

std::optional<ViewerBehaviour> viewerNamed(std::string_view name) {
    if (name == "watch") return ViewerBehaviour::WatchToEnd;
    if (name == "skip") return ViewerBehaviour::CloseEarly;
    if (name == "leave") return ViewerBehaviour::ClickThrough;
    return std::nullopt;
}

void setViewer(SimulatedAdSettings& settings, ViewerBehaviour viewer) {
    settings.viewer = viewer;
    settings.closeAfterSeconds = settings.videoSeconds / 2.0f;
}

engine::Result<> parseAdsOption(std::string_view text, SimulatedAdSettings& settings) {
    while (!text.empty()) {
        const std::size_t comma = text.find(',');
        const std::string_view pair = text.substr(0, comma);
        const std::size_t equals = pair.find('=');
        if (equals == std::string_view::npos)
            return engine::fail("expected key=value, not \"" + std::string(pair) + "\"");
        if (engine::Result<> set = setPair(pair.substr(0, equals), pair.substr(equals + 1), settings); !set) return set;
        // Without a comma the text becomes empty and the loop ends; a trailing comma does the
        // same, so "fill=1," is accepted.
        text = comma == std::string_view::npos ? std::string_view{} : text.substr(comma + 1);
    }
    return {};
}

}  // namespace outpost::apps
