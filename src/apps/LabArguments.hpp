#pragma once
// What the laboratory's commands read and print alike: points, times, the drone's settings
// file, the trace file and the numbers of their summaries.

#include <cstdint>
#include <fstream>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "platform/core/Vec3.hpp"
#include "scenes/DroneConfig.hpp"

namespace outpost::apps {

inline constexpr int kLabOk = 0;
inline constexpr int kLabFailed = 1;
inline constexpr int kLabRefused = 2;

// "X,Y,Z" with three finite numbers.
std::optional<platform::Vec3> parsePoint(std::string_view text);
// "X,Y,Z;X,Y,Z;…" with at least one point.
std::optional<std::vector<platform::Vec3>> parsePoints(std::string_view text);
std::string formatPoint(platform::Vec3 v);

// A short flight left without --settle counts its second half, so that its summary is about
// steps that were flown.
double defaultSettle(double seconds);
// Whether the times can be flown; the reason goes to standard error, after the command's name,
// when not.
bool timesFlyable(std::string_view command, double seconds, double settle);

// The drone settings of a TOML file over the defaults, or the defaults without a file; nullopt
// (the reason logged to standard error) when the file cannot be used.
std::optional<scenes::DroneConfig> droneSettings(const std::string& configFile);

// Opens the trace file and writes its header; false, with the reason on standard error, when
// it cannot be written.
bool openTrace(std::string_view command, const std::string& file, std::ofstream& out, std::string_view header);
// Whether every row reached the file; the reason goes to standard error when not.
bool closeTrace(std::string_view command, const std::string& file, std::ofstream& out);

// A float as the summaries print it (0.72, not 0.7200000286102295); null when not finite.
nlohmann::json jsonNumber(float value);
// A time as the summaries and traces print it (9.64, not 9.63999978452921).
nlohmann::json jsonNumber(double value);

}  // namespace outpost::apps
