#pragma once
// What a laboratory drone is: the body's mass, drag, angular drag and size and the rotors'
// distance from the centre. The defaults were chosen by flying the default gains over a grid of
// settings (tools/drone_settings_search): the middle of the range in which the drone holds a
// point within a tenth of a metre. The loops are sensitive above all to the mass, which sets
// the hover command (about 0.86 here); lighter drones chatter and fall. A TOML file may
// override the defaults.

#include <filesystem>
#include <optional>

#include "engine/core/Vec3.hpp"

namespace outpost::engine {
class Log;
}  // namespace outpost::engine

namespace outpost::lab::scenes {

struct DroneConfig {
    float mass = 1.05f;        // kg
    float drag = 0.7f;         // 1/s: speed kept is 1 / (1 + drag * dt) a step
    float angularDrag = 2.0f;  // 1/s, as drag for the turn rate
    // From the body's centre to each rotor, along the body's x and z axes, m.
    float rotorSpacing = 0.2f;
    // The box collider, whose size sets the body's inertia, m.
    engine::Vec3 bodySize{0.6f, 0.1f, 0.6f};
};

// Reads the [drone] table of a TOML file over base: mass, drag, angular_drag, rotor_spacing
// and body_size (three numbers). Keys left out keep base's values, and a file without the
// table keeps base. A missing or malformed file, any other table or key, a value of the wrong
// kind or out of range gives nullopt and one line in the log naming the file, line and key.
std::optional<DroneConfig> loadDroneConfig(const std::filesystem::path& file, const DroneConfig& base,
                                           engine::Log& log);

}  // namespace outpost::lab::scenes
