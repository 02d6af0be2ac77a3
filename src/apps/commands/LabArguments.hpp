#pragma once
// What the laboratory's commands read and print alike: points, times, the drone's settings
// file, the trace file and the numbers of their summaries.

#include <cstdint>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include <nlohmann/json.hpp>

#include "apps/cli/ExitCode.hpp"
#include "apps/cli/RunProgress.hpp"
#include "engine/core/NumberText.hpp"
#include "engine/core/Vec3.hpp"
#include "lab/navigation/FlightRecorder.hpp"
#include "lab/scenes/DroneConfig.hpp"
#include "lab/scenes/LabRun.hpp"

namespace CLI {
class App;
}  // namespace CLI

namespace outpost::apps {

// What every laboratory flight command reads, however its help words it: how long it flies, the
// seed, the trace file and whether the summary is JSON.
struct RunArguments {
    double seconds = 40.0;   // simulated s
    std::uint32_t seed = 0;  // of the world's shared random generator
    std::string trace{};
    bool json = false;
};

// What a flight told where to go reads besides: from when its errors count, the drone's settings
// and the gains.
struct FlightArguments : RunArguments {
    double settle = 10.0;  // simulated s; errors count from this time on
    std::string config;
    std::string gains;
};

// --seed, a decimal number shown with its default.
void addSeedOption(CLI::App& command, std::uint32_t& seed, const std::string& help);
void addTraceOption(CLI::App& command, std::string& trace, const std::string& help);
void addJsonFlag(CLI::App& command, bool& json);

// Adds --seconds, --settle, --seed, --config, --gains, --trace and --json to command, then
// --json's flag; once the line is parsed it gives --settle its default from --seconds and
// stores what run answers in exitCode. settles and traces say what --settle and --trace do.
void addFlightArguments(CLI::App& command, FlightArguments& arguments, std::string_view settles,
                        std::string_view traces, std::function<int()> run, int& exitCode);

// "X,Y,Z" with three finite numbers.
std::optional<engine::Vec3> parsePoint(std::string_view text);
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

// Copies the times and the seed into a run's options and echoes its world's log.
void applyRunArguments(const RunArguments& arguments, lab::scenes::LabRunOptions& run);

// Copies the arguments every flight takes into its options (the drone settings of --config, the
// times, the seed) and echoes its world's log; false, with the reason on standard error, when the
// drone settings cannot be used.
template <class FlightOptions>
bool applyFlightArguments(const FlightArguments& arguments, FlightOptions& flight) {
    std::optional<lab::scenes::DroneConfig> drone = droneSettings(arguments.config);
    if (!drone) return false;
    applyRunArguments(arguments, flight.run);
    flight.run.drone = *drone;
    flight.settle = arguments.settle;
    return true;
}

// The gains of --gains, when it names a file, for the run to fly with; false, with what is wrong
// with the file on standard error, when it holds no gains the laboratory wrote.
bool readGains(std::string_view command, const std::string& file, lab::scenes::LabRunOptions& run);

// The columns every flight's trace starts with: time, position, heading, the four rotor
// commands and the point held, each after a comma but the first.
void writeFlightColumns(std::ostream& out, const lab::navigation::FlightSample& s);
// A trace row of those columns alone.
void writeFlightRow(std::ostream& out, const lab::navigation::FlightSample& s);

// Opens the trace file and writes its header; false, with the reason on standard error, when
// it cannot be written.
bool openTrace(std::string_view command, const std::string& file, std::ofstream& out, std::string_view header);
// Whether every row reached the file; the reason goes to standard error when not.
bool closeTrace(std::string_view command, const std::string& file, std::ofstream& out);

// What a command's trace file holds: its header, and a row for every physics step.
struct TraceFormat {
    std::string_view header;
    void (*writeRow)(std::ostream&, const lab::navigation::FlightSample&);
};

// Flies a copy of flight with a row of the trace file for every physics step when one is asked
// for, and the status line saying how far it is as progressText words it from the simulated
// seconds and the run's; nullopt when the trace cannot be written in full (the reason on standard
// error) or the drone found no gains to fly with.
template <class Options, class Result>
std::optional<Result> flyTraced(std::string_view command, const RunArguments& arguments, const TraceFormat& format,
                                std::string (*progressText)(double simulated, double seconds), Options flight,
                                Result (*fly)(const Options&)) {
    std::ofstream trace;
    if (!arguments.trace.empty() && !openTrace(command, arguments.trace, trace, format.header)) return std::nullopt;
    if (trace.is_open()) {
        flight.run.trace = [&trace, writeRow = format.writeRow](const lab::navigation::FlightSample& s) {
            writeRow(trace, s);
        };
    }
    RunProgress progress;
    flight.run.progress = [&progress, &arguments, progressText](double simulated) {
        progress.bar(progressText(simulated, arguments.seconds));
    };
    const Result result = fly(flight);
    progress.finish();
    if (!result.gainsLoaded) return std::nullopt;
    if (trace.is_open() && !closeTrace(command, arguments.trace, trace)) return std::nullopt;
    return result;
}

// A float as the summaries print it (0.72, not 0.7200000286102295); null when not finite.
nlohmann::json jsonNumber(float value);
// A time as the summaries and traces print it (9.64, not 9.63999978452921).
nlohmann::json jsonNumber(double value);

}  // namespace outpost::apps
