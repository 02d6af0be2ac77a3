#include "lab/scenes/DroneConfig.hpp"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>
#include <system_error>

#include <toml++/toml.h>

#include "engine/core/Log.hpp"
#include "engine/core/NumberText.hpp"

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

// The number at the range's key, or the fallback when the key is absent; nullopt with the
// reason in error when it is not a number or out of range.
std::optional<float> readNumber(const toml::table& table, const Range& range, float fallback, std::string& error) {
    const toml::node* node = table.get(range.key);
    if (!node) return fallback;
    const std::optional<double> value = node->value<double>();
    if (!within(value, range)) {
        error = lineOf(node->source()) + "drone." + std::string(range.key) + " must be a number " + rangeText(range);
        return std::nullopt;
    }
    return static_cast<float>(*value);
}

std::optional<engine::Vec3> readSize(const toml::table& table, engine::Vec3 fallback, std::string& error) {
    const toml::node* node = table.get(kBodySide.key);
    if (!node) return fallback;
    const toml::array* items = node->as_array();
    const bool valid = items && items->size() == 3 && std::all_of(items->begin(), items->end(), [](const auto& item) {
                           return within(item.template value<double>(), kBodySide);
                       });
    if (!valid) {
        error = lineOf(node->source()) + "drone.body_size must be three numbers, each " + rangeText(kBodySide);
        return std::nullopt;
    }
    const auto side = [&](std::size_t i) { return static_cast<float>(*(*items)[i].value<double>()); };
    return engine::Vec3{side(0), side(1), side(2)};
}

std::optional<DroneConfig> readDrone(const toml::table& table, const DroneConfig& base, std::string& error) {
    for (const auto& [key, value] : table) {
        if (std::find(kKeys.begin(), kKeys.end(), key.str()) == kKeys.end()) {
            error = lineOf(key.source()) + "unknown key drone." + std::string(key.str()) +
                    "; the keys are mass, drag, angular_drag, rotor_spacing and body_size";
            return std::nullopt;
        }
    }
    auto mass = readNumber(table, kMass, base.mass, error);
    auto drag = readNumber(table, kDrag, base.drag, error);
    auto angularDrag = readNumber(table, kAngularDrag, base.angularDrag, error);
    auto spacing = readNumber(table, kSpacing, base.rotorSpacing, error);
    auto size = readSize(table, base.bodySize, error);
    if (!mass || !drag || !angularDrag || !spacing || !size) return std::nullopt;
    return DroneConfig{*mass, *drag, *angularDrag, *spacing, *size};
}

// The file's [drone] table, or an empty table when there is none; null with the reason in error
// when the file holds anything else, such as a misspelt [Drone] or a key outside any table. The
// table is not copied, since a copy loses the source lines.
const toml::table* droneTable(const toml::table& root, std::string& error) {
    for (const auto& [key, value] : root) {
        if (key.str() != "drone") {
            error = lineOf(key.source()) + "unknown key or table " + std::string(key.str()) +
                    "; the file holds only a [drone] table";
            return nullptr;
        }
        if (!value.is_table()) {
            error = lineOf(key.source()) + "drone must be a table, written [drone]";
            return nullptr;
        }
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
    std::string error;
    const toml::table* drone = droneTable(root, error);
    std::optional<DroneConfig> config = drone ? readDrone(*drone, base, error) : std::nullopt;
    if (!config) log.error("Bad drone settings in " + file.string() + ", " + error);
    return config;
}

}  // namespace outpost::lab::scenes
