// The laboratory's argument parsers: a point, a circuit's markers, a maze's size and a picture's
// size are each read as values within their bounds or refused, whatever the text.

#include <algorithm>
#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <optional>
#include <string_view>
#include <vector>

#include "apps/commands/LabArguments.hpp"
#include "apps/commands/LabMazeCommand.hpp"
#include "apps/window/Screenshot.hpp"
#include "lab/scenes/LabCircuit.hpp"

namespace {

bool finite(outpost::engine::Vec3 v) { return std::isfinite(v.x) && std::isfinite(v.y) && std::isfinite(v.z); }

void markers(std::string_view text) {
    std::vector<outpost::engine::Vec3> points;
    for (std::size_t start = 0; start <= text.size();) {
        const std::size_t end = std::min(text.find(';', start), text.size());
        const std::optional<outpost::engine::Vec3> point = outpost::apps::parsePoint(text.substr(start, end - start));
        if (!point) return;
        if (!finite(*point)) std::abort();
        points.push_back(*point);
        start = end + 1;
    }
    if (!outpost::lab::scenes::checkCircuitMarkers(points)) return;
    for (const auto& p : points) {
        const float bound = outpost::lab::scenes::kMarkerBound;
        if (!(std::abs(p.x) <= bound && std::abs(p.y) <= bound && std::abs(p.z) <= bound)) std::abort();
    }
}

void mazeSize(std::string_view text) {
    if (const auto size = outpost::apps::parseMazeSize(text)) {
        if (size->width < 1 || size->height < 1 || !(size->corridor > 0.0f) || !std::isfinite(size->corridor))
            std::abort();
    }
}

void pictureSize(std::string_view text) {
    if (const auto size = outpost::apps::parseSize(text)) {
        for (const int side : *size)
            if (side < 1 || side > outpost::apps::Screenshot::kMaxSide) std::abort();
    }
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    if (size == 0) return 0;
    const std::string_view text(reinterpret_cast<const char*>(data) + 1, size - 1);
    // The first byte chooses the parser, so one corpus grows inputs for all of them.
    switch (data[0] % 3) {
        case 0:
            markers(text);
            break;
        case 1:
            mazeSize(text);
            break;
        default:
            pictureSize(text);
            break;
    }
    return 0;
}
