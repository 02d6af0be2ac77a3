/*
 * Declares the options the laboratory commands share, checks and converts their values, and writes
 * their traces. The options store into structures the caller owns; the callback of
 * addFlightArguments fills in the settle time and then starts the run. A trace goes through
 * openTrace, the row writers and closeTrace, in that order. Helpers that can refuse a value or a
 * file print the reason themselves where they are given the command's name.
 */
#include "apps/commands/LabArguments.hpp"

#include <cerrno>
#include <cmath>
#include <cstring>
#include <iostream>
#include <sstream>

#include <CLI/CLI.hpp>

#include "apps/cli/DecimalInteger.hpp"
#include "apps/commands/LabGainsFile.hpp"
#include "engine/core/Log.hpp"
#include "engine/core/NumberText.hpp"

namespace outpost::apps {

using engine::Vec3;

namespace {

constexpr double kDefaultSettle = 10.0;
// Ten simulated days: far longer than any flight worth watching, and a bound that keeps a
// mistyped exponent from running until the machine is switched off.
constexpr double kMaxSeconds = 864000.0;

}  // namespace

// Reads "x,y,z" field by field, cutting each one off the front of text; anything but three finite
// numbers gives nullopt.
std::optional<Vec3> parsePoint(std::string_view text) {
    float xyz[3]{};
    // Exactly three fields: a trailing comma is an empty fourth one.
    for (int k = 0; k < 3; ++k) {
        const std::size_t comma = text.find(',');
        // The first two fields must be followed by a comma and the third must not: "1,2" fails at
        // the second field, "1,2,3,4" at the third.
        if ((k < 2) == (comma == std::string_view::npos)) return std::nullopt;
        const std::optional<float> v = engine::parseFloat(text.substr(0, comma));
        if (!v || !std::isfinite(*v)) return std::nullopt;
        xyz[k] = *v;
        text.remove_prefix(k < 2 ? comma + 1 : text.size());
    }
    return Vec3{xyz[0], xyz[1], xyz[2]};
}

std::string formatPoint(Vec3 v) {
    return engine::formatFloat(v.x) + "," + engine::formatFloat(v.y) + "," + engine::formatFloat(v.z);
}

// Stays below any positive length: 20 s gives 10, 10 s gives 5 and 4 s gives 2.
double defaultSettle(double seconds) { return seconds > kDefaultSettle ? kDefaultSettle : seconds / 2.0; }

// The values are not echoed, since a refused 1e300 would print in full.
bool timesFlyable(std::string_view command, double seconds, double settle) {
    // A run shorter than one frame would fly nothing and report a perfect flight.
    if (!(seconds >= lab::scenes::LabRunOptions{}.frameSeconds && seconds <= kMaxSeconds)) {
        std::cerr << command << ": --seconds must be a number from one frame (1/60 s) to 864000 (ten simulated days)\n";
        return false;
    }
    // Put as the negation of what is allowed, so that NaN, which fails every comparison, is
    // refused as well.
    if (!(settle >= 0.0 && settle < seconds)) {
        std::cerr << command << ": --settle must be a number from 0 up to, but not including, --seconds\n";
        return false;
    }
    return true;
}

void addSeedOption(CLI::App& command, std::uint32_t& seed, const std::string& help) {
    // The transform rewrites the text before CLI11 converts it, so "010" arrives as "10". The
    // default shown in the help is the value seed holds at this call.
    command.add_option("--seed", seed, help)->transform(DecimalInteger())->capture_default_str();
}

void addTraceOption(CLI::App& command, std::string& trace, const std::string& help) {
    command.add_option("--trace", trace, help)->type_name("FILE.csv");
}

void addJsonFlag(CLI::App& command, bool& json) {
    command.add_flag("--json", json, "Print the summary as one JSON object");
}

void addFlightArguments(CLI::App& command, FlightArguments& arguments, std::string_view settles,
                        std::string_view traces, std::function<int()> run, int& exitCode) {
    command.add_option("--seconds", arguments.seconds, "Simulated seconds to fly, at most 864000 (ten days)")
        ->capture_default_str();
    // The option is kept so that the callback can ask whether it was given.
    CLI::Option* settle = command.add_option(
        "--settle", arguments.settle,
        std::string(settles) +
            " from this simulated second on, below --seconds (default 10, or half a flight of 10 s or less)");
    addSeedOption(command, arguments.seed, "Seed of the shared random generator");
    command.add_option("--config", arguments.config, "TOML file whose [drone] table overrides the drone settings")
        ->type_name("FILE");
    command
        .add_option("--gains", arguments.gains,
                    "Lab file of 24 gains to fly with instead of the default gains: a snapshot of either search, or "
                    "the best genes of a run")
        ->type_name("FILE.csv")
        ->check(CLI::ExistingFile);
    addTraceOption(command, arguments.trace, std::string(traces));
    addJsonFlag(command, arguments.json);
    // run is moved in and owned by the callback, while arguments and exitCode are references that
    // must outlive the parse.
    command.callback([&arguments, settle, run = std::move(run), &exitCode] {
        // Worked out only now because it depends on --seconds, which may come later on the line;
        // count tells a value typed from one left out, whatever the number.
        if (settle->count() == 0) arguments.settle = defaultSettle(arguments.seconds);
        exitCode = run();
    });
}

std::optional<lab::scenes::DroneConfig> droneSettings(const std::string& configFile) {
    if (configFile.empty()) return lab::scenes::DroneConfig{};
    engine::Log log(true);
    return lab::scenes::loadDroneConfig(configFile, lab::scenes::DroneConfig{}, log);
}

bool readGains(std::string_view command, const std::string& file, lab::scenes::LabRunOptions& run) {
    // Without a file run.gains stays as it was, and that counts as success.
    if (file.empty()) return true;
    engine::Result<LabGainsFile> gains = LabGainsFile::read(file);
    if (!gains) {
        std::cerr << command << ": cannot fly with the gains of " << file << ": " << gains.error() << "\n";
        return false;
    }
    run.gains = std::move(gains->genes);
    return true;
}

void applyRunArguments(const RunArguments& arguments, lab::scenes::LabRunOptions& run) {
    run.seconds = arguments.seconds;
    run.seed = arguments.seed;
    run.echoLog = true;
}

// Writes time, position, heading, commands and held point, in that order, which a trace's header
// has to match. The line is left open so that a caller can add columns of its own; writeFlightRow
// ends it.
void writeFlightColumns(std::ostream& out, const lab::navigation::FlightSample& s) {
    out << engine::formatDouble(s.time) << ',' << formatPoint(s.position) << ',' << engine::formatFloat(s.heading);
    for (float c : s.commands)
        out << ',' << engine::formatFloat(c);
    out << ',' << formatPoint(s.heldPoint);
}

void writeFlightRow(std::ostream& out, const lab::navigation::FlightSample& s) {
    writeFlightColumns(out, s);
    out << '\n';
}

bool openTrace(std::string_view command, const std::string& file, std::ofstream& out, std::string_view header) {
    // Cleared so that the message below cannot report an error left by an earlier call.
    errno = 0;
    // An existing trace is emptied, and binary mode keeps the line ends as written.
    out.open(file, std::ios::binary | std::ios::trunc);
    if (!out) {
        std::cerr << command << ": cannot write the trace to " << file << ": " << std::strerror(errno) << "\n";
        return false;
    }
    out << header << '\n';
    return true;
}

bool closeTrace(std::string_view command, const std::string& file, std::ofstream& out) {
    // Rows may still be buffered, so a full disk can show only at this flush; a write that failed
    // earlier also leaves the stream failed and is reported here.
    if (out.flush()) return true;
    std::cerr << command << ": the trace to " << file << " could not be written in full\n";
    return false;
}

nlohmann::json jsonNumber(float value) {
    // Going through text keeps the digits formatFloat writes, where a float widened to double
    // would bring digits of its own. JSON has no NaN or infinity, so those become null.
    return std::isfinite(value) ? nlohmann::json::parse(engine::formatFloat(value)) : nlohmann::json(nullptr);
}

nlohmann::json jsonNumber(double value) {
    return std::isfinite(value) ? nlohmann::json::parse(engine::formatDouble(value)) : nlohmann::json(nullptr);
}

}  // namespace outpost::apps
