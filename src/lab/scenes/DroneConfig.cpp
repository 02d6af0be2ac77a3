#include "lab/scenes/DroneConfig.hpp"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <system_error>

#include <toml++/toml.h>

#include "engine/core/Log.hpp"
#include "engine/core/NumberText.hpp"
#include "engine/core/Result.hpp"

namespace outpost::lab::scenes {

namespace {

// What a value may be: wide enough for any drone worth flying, narrow enough that the physics
// and the 32-bit floats of the loops stay meaningful. Every default lies well inside.
struct Range {
    std::string_view key;
    double low;
    double high;
};

constexpr Range kMass{"mass", 0.01, 1000.0};
constexpr Range kDrag{"drag", 0.0, 100.0};
constexpr Range kAngularDrag{"angular_drag", 0.0, 100.0};
constexpr Range kSpacing{"rotor_spacing", 0.01, 100.0};
constexpr Range kBodySide{"body_size", 0.001, 100.0};

constexpr std::array<std::string_view, 5> kKeys{kMass.key, kDrag.key, kAngularDrag.key, kSpacing.key, kBodySide.key};

std::string lineOf(const toml::source_region& where) { return "line " + std::to_string(where.begin.line) + ": "; }

std::string rangeText(const Range& range) {
    return "from " + engine::formatDouble(range.low) + " to " + engine::formatDouble(range.high);
}

// A number within range; a NaN is in no range.
bool within(std::optional<double> value, const Range& range) {
    return value && *value >= range.low && *value <= range.high;
}

// The number at the range's key, or the fallback when the key is absent; a failure when it is
// not a number or out of range.
engine::Result<float> readNumber(const toml::table& table, const Range& range, float fallback) {
    const toml::node* node = table.get(range.key);
    if (!node) return fallback;
    const std::optional<double> value = node->value<double>();
    if (!within(value, range)) {
        return engine::fail(lineOf(node->source()) + "drone." + std::string(range.key) + " must be a number " +
                            rangeText(range));
    }
    return static_cast<float>(*value);
}

engine::Result<engine::Vec3> readSize(const toml::table& table, engine::Vec3 fallback) {
    const toml::node* node = table.get(kBodySide.key);
    if (!node) return fallback;
    const toml::array* items = node->as_array();
    const bool valid = items && items->size() == 3 && std::all_of(items->begin(), items->end(), [](const auto& item) {
                           return within(item.template value<double>(), kBodySide);
                       });
    if (!valid) {
        return engine::fail(lineOf(node->source()) + "drone.body_size must be three numbers, each " +
                            rangeText(kBodySide));
    }
    const auto side = [&](std::size_t i) { return static_cast<float>(*(*items)[i].value<double>()); };
    return engine::Vec3{side(0), side(1), side(2)};
}

engine::Result<DroneConfig> readDrone(const toml::table& table, const DroneConfig& base) {
    for (const auto& [key, value] : table) {
        if (std::find(kKeys.begin(), kKeys.end(), key.str()) == kKeys.end()) {
            return engine::fail(lineOf(key.source()) + "unknown key drone." + std::string(key.str()) +
                                "; the keys are mass, drag, angular_drag, rotor_spacing and body_size");
        }
    }
    const engine::Result<float> mass = readNumber(table, kMass, base.mass);
    const engine::Result<float> drag = readNumber(table, kDrag, base.drag);
    const engine::Result<float> angularDrag = readNumber(table, kAngularDrag, base.angularDrag);
    const engine::Result<float> spacing = readNumber(table, kSpacing, base.rotorSpacing);
    const engine::Result<engine::Vec3> size = readSize(table, base.bodySize);
    // Of several bad values the one reported is the last of mass, drag, angular_drag,
    // rotor_spacing and body_size.
    if (!size) return engine::fail(size.error());
    for (const engine::Result<float>* number : {&spacing, &angularDrag, &drag, &mass}) {
        if (!*number) return engine::fail(number->error());
    }
    return DroneConfig{*mass, *drag, *angularDrag, *spacing, *size};
}

// The file's [drone] table, or an empty table when there is none; a failure when the file holds
// anything else, such as a misspelt [Drone] or a key outside any table. The table is not
// copied, since a copy loses the source lines.
engine::Result<const toml::table*> droneTable(const toml::table& root) {
    for (const auto& [key, value] : root) {
        if (key.str() != "drone") {
            return engine::fail(lineOf(key.source()) + "unknown key or table " + std::string(key.str()) +
                                "; the file holds only a [drone] table");
        }
        if (!value.is_table()) return engine::fail(lineOf(key.source()) + "drone must be a table, written [drone]");
    }
    static const toml::table none;
    const toml::table* drone = root["drone"].as_table();
    return drone ? drone : &none;
}

}  // namespace

std::optional<DroneConfig> loadDroneConfig(const std::filesystem::path& file, const DroneConfig& base,
                                           engine::Log& log) {
    std::error_code ec;
    if (!std::filesystem::is_regular_file(file, ec)) {
        log.error("Cannot read drone settings from " + file.string() + ": not a readable file");
        return std::nullopt;
    }
    toml::table root;
    try {
        root = toml::parse_file(file.string());
    } catch (const toml::parse_error& e) {
        log.error("Cannot read drone settings from " + file.string() + ": " + lineOf(e.source()) +
                  std::string(e.description()));
        return std::nullopt;
    }
    const engine::Result<const toml::table*> drone = droneTable(root);
    const engine::Result<DroneConfig> config = drone ? readDrone(**drone, base) : engine::fail(drone.error());
    if (!config) {
        log.error("Bad drone settings in " + file.string() + ", " + config.error());
        return std::nullopt;
    }
    return *config;
}

}  // namespace outpost::lab::scenes
