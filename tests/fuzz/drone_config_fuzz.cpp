// The TOML drone configuration: any file is read or refused with a logged line, and a drone
// it describes is one that can fly: every number finite, mass, spacing and size positive.

#include <cmath>
#include <cstddef>
#include <cstdint>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "apps/play/TemporaryFolder.hpp"
#include "engine/core/Log.hpp"
#include "lab/scenes/DroneConfig.hpp"

namespace {

namespace fs = std::filesystem;

const fs::path& configFile() {
    static const outpost::apps::TemporaryFolder scratch{"outpost-fuzz"};
    static const fs::path file = scratch.path() / "drone.toml";
    return file;
}

bool flyable(const outpost::lab::scenes::DroneConfig& c) {
    const float values[] = {c.mass, c.drag, c.angularDrag, c.rotorSpacing, c.bodySize.x, c.bodySize.y, c.bodySize.z};
    for (const float v : values) {
        if (!std::isfinite(v)) return false;
    }
    return c.mass > 0.0f && c.rotorSpacing > 0.0f && c.bodySize.x > 0.0f && c.bodySize.y > 0.0f && c.bodySize.z > 0.0f;
}

}  // namespace

extern "C" int LLVMFuzzerTestOneInput(const std::uint8_t* data, std::size_t size) {
    {
        std::ofstream out(configFile(), std::ios::binary | std::ios::trunc);
        out.write(reinterpret_cast<const char*>(data), static_cast<std::streamsize>(size));
    }
    outpost::engine::Log log;
    const auto config = outpost::lab::scenes::loadDroneConfig(configFile(), {}, log);
    if (config && !flyable(*config)) std::abort();
    return 0;
}
