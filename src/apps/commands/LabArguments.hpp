#pragma once
// What the laboratory's commands read and print alike: points, times, the drone's settings
// file, the trace file and the numbers of their summaries.

#include <cstdint>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <nlohmann/json.hpp>

#include "apps/cli/ExitCode.hpp"
#include "apps/cli/RunProgress.hpp"
#include "engine/core/NumberText.hpp"
#include "engine/core/Vec3.hpp"
#include "lab/navigation/FlightRecorder.hpp"
#include "lab/scenes/DroneConfig.hpp"

namespace CLI {
class App;
}  // namespace CLI

namespace outpost::apps {

// The options every laboratory flight takes.
struct FlightArguments {
    double seconds = 40.0;   // simulated s
    double settle = 10.0;    // simulated s; errors count from this time on
    std::uint32_t seed = 0;  // of the world's shared random generator
    std::string config;
    std::string gains;
    std::string trace;
    bool json = false;
};

// Adds --seconds, --settle, --seed, --config, --gains, --trace and --json to command, then
// --json's flag; once the line is parsed it gives --settle its default from --seconds and
// stores what run answers in exitCode. settles and traces say what --settle and --trace do.
void addFlightArguments(CLI::App& command, FlightArguments& arguments, std::string_view settles,
                        std::string_view traces, std::function<int()> run, int& exitCode);

// "X,Y,Z" with three finite numbers.
std::optional<engine::Vec3> parsePoint(std::string_view text);
// "X,Y,Z;X,Y,Z;…" with at least one point.
std::optional<std::vector<engine::Vec3>> parsePoints(std::string_view text);
std::string formatPoint(engine::Vec3 v);

// A short flight left without --settle counts its second half, so that its summary is about
// steps that were flown.
double defaultSettle(double seconds);
// Whether the times can be flown; the reason goes to standard error, after the command's name,
// when not.
bool timesFlyable(std::string_view command, double seconds, double settle);

// The drone settings of a TOML file over the defaults, or the defaults without a file; nullopt
// (the reason logged to standard error) when the file cannot be used.
std::optional<lab::scenes::DroneConfig> droneSettings(const std::string& configFile);

// Copies the arguments every flight takes into its options (the drone settings of --config, the
// times, the seed, the gains file) and echoes its world's log; false, with the reason on standard
// error, when the drone settings cannot be used.
template <class FlightOptions>
bool applyFlightArguments(const FlightArguments& arguments, FlightOptions& flight) {
    std::optional<lab::scenes::DroneConfig> drone = droneSettings(arguments.config);
    if (!drone) return false;
    flight.drone = *drone;
    flight.seconds = arguments.seconds;
    flight.settle = arguments.settle;
    flight.seed = arguments.seed;
    if (!arguments.gains.empty()) flight.gains = arguments.gains;
    flight.echoLog = true;
    return true;
}

// The columns every flight's trace starts with: time, position, heading, the four rotor
// commands and the point held, each after a comma but the first.
void writeFlightColumns(std::ostream& out, const lab::navigation::FlightSample& s);

// Opens the trace file and writes its header; false, with the reason on standard error, when
// it cannot be written.
bool openTrace(std::string_view command, const std::string& file, std::ofstream& out, std::string_view header);
// Whether every row reached the file; the reason goes to standard error when not.
bool closeTrace(std::string_view command, const std::string& file, std::ofstream& out);

using TraceRow = std::function<void(const lab::navigation::FlightSample&)>;
using FlightProgress = std::function<void(double simulatedSeconds)>;

// Flies with a row of the trace file for every physics step when one is asked for, then prints
// the summary: the exit status of the whole. A flight without its gains, or whose numbers broke
// down, failed.
template <class Result>
int flyTraced(std::string_view command, const FlightArguments& arguments, std::string_view header,
              void (*writeRow)(std::ostream&, const lab::navigation::FlightSample&),
              const std::function<Result(const TraceRow&, const FlightProgress&)>& fly,
              const std::function<void(const Result&)>& print) {
    std::ofstream trace;
    if (!arguments.trace.empty() && !openTrace(command, arguments.trace, trace, header)) return kExitFailed;
    TraceRow row;
    if (trace.is_open()) row = [&trace, writeRow](const lab::navigation::FlightSample& s) { writeRow(trace, s); };
    RunProgress progress;
    const Result result = fly(row, [&progress, &arguments](double simulated) {
        progress.bar("simulated " + engine::formatDouble(simulated) + " s of " +
                     engine::formatDouble(arguments.seconds) + " s");
    });
    progress.finish();
    if (!result.gainsLoaded) return kExitFailed;
    if (trace.is_open() && !closeTrace(command, arguments.trace, trace)) return kExitFailed;
    print(result);
    return result.allFinite ? kExitOk : kExitFailed;
}

// A float as the summaries print it (0.72, not 0.7200000286102295); null when not finite.
nlohmann::json jsonNumber(float value);
// A time as the summaries and traces print it (9.64, not 9.63999978452921).
nlohmann::json jsonNumber(double value);

}  // namespace outpost::apps
