/*
 * Reads the drone's settings from a TOML file's "drone" table over a set of base values, so a file
 * need only name what it changes. loadDroneConfig() parses the file, warns about unknown keys and
 * has readDrone() check the values. A file that does not parse or a bad value gives one logged
 * error and nullopt, never a half-filled config. The readers share one error string, so of several
 * bad settings the last one read is reported.
 */
#include "scenes/DroneConfig.hpp"

#include <algorithm>
#include <array>
#include <string>
#include <string_view>

#include <toml++/toml.h>

#include "platform/core/Log.hpp"

namespace outpost::scenes {

namespace {

// Serves only the warning about unknown keys; a new setting must be added both here and in
// readDrone().
constexpr std::array<std::string_view, 5> kKeys{"mass", "drag", "angular_drag", "rotor_spacing", "body_size"};

enum class Bound { Positive, NonNegative };

// The number at key, or the fallback when the key is absent; nullopt when it is not a number
// or out of bound.
std::optional<float> readNumber(const toml::table& table, std::string_view key, float fallback, Bound bound,
                                std::string& error) {
    const toml::node* node = table.get(key);
    if (!node) return fallback;
    // toml++ converts whole numbers as well, so mass = 2 reads as 2.0, while a string gives no
    // value.
    const std::optional<double> value = node->value<double>();
    const bool inBound = value && (bound == Bound::Positive ? *value > 0.0 : *value >= 0.0);
    if (!inBound) {
        error = "drone." + std::string(key) +
                (bound == Bound::Positive ? " must be a positive number" : " must be a number, zero or more");
        return std::nullopt;
    }
    return static_cast<float>(*value);
}

std::optional<platform::Vec3> readSize(const toml::table& table, platform::Vec3 fallback, std::string& error) {
    const toml::node* node = table.get("body_size");
    if (!node) return fallback;
    const toml::array* items = node->as_array();
    std::array<float, 3> size{};
    // Items that are absent or not numbers count as 0, which the check below refuses.
    for (std::size_t i = 0; items && i < size.size() && i < items->size(); ++i) {
        size[i] = static_cast<float>((*items)[i].value<double>().value_or(0.0));
    }
    // Asking for "not all above zero" refuses a NaN too, since each comparison with it is false.
    if (!items || items->size() != 3 || !(size[0] > 0.0f && size[1] > 0.0f && size[2] > 0.0f)) {
        error = "drone.body_size must be three positive numbers";
        return std::nullopt;
    }
    return platform::Vec3{size[0], size[1], size[2]};
}

std::optional<DroneConfig> readDrone(const toml::table& table, const DroneConfig& base, std::string& error) {
    auto mass = readNumber(table, "mass", base.mass, Bound::Positive, error);
    auto drag = readNumber(table, "drag", base.drag, Bound::NonNegative, error);
    auto angularDrag = readNumber(table, "angular_drag", base.angularDrag, Bound::NonNegative, error);
    auto spacing = readNumber(table, "rotor_spacing", base.rotorSpacing, Bound::Positive, error);
    auto size = readSize(table, base.bodySize, error);
    if (!mass || !drag || !angularDrag || !spacing || !size) return std::nullopt;
    // Filled by position: the first four are all floats, so a changed member order would still
    // compile and mix them up.
    return DroneConfig{*mass, *drag, *angularDrag, *spacing, *size};
}

}  // namespace

std::optional<DroneConfig> loadDroneConfig(const std::filesystem::path& file, const DroneConfig& base,
                                           platform::Log& log) {
    toml::table root;
    try {
        // toml++ throws the same parse_error when the file cannot be opened, so an absent file is
        // an error and does not fall back to base.
        root = toml::parse_file(file.string());
    } catch (const toml::parse_error& e) {
        log.error("Cannot read drone settings from " + file.string() + ": " + std::string(e.description()));
        return std::nullopt;
    }
    const toml::table* drone = root["drone"].as_table();
    if (!drone) return base;
    for (const auto& [key, value] : *drone) {
        // A misspelt key only warns, and the setting it was meant for keeps its base value.
        if (std::find(kKeys.begin(), kKeys.end(), key.str()) == kKeys.end()) {
            log.warning("Ignoring unknown drone setting " + std::string(key.str()) + " in " + file.string());
        }
    }
    std::string error;
    std::optional<DroneConfig> config = readDrone(*drone, base, error);
    if (!config) log.error("Bad drone settings in " + file.string() + ": " + error);
    return config;
}

}  // namespace outpost::scenes
