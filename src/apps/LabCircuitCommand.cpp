/*
 * Adds the `circuit` subcommand, which flies one drone round a route of markers and reports how
 * well it followed it. CLI11 fills a CircuitOptions, circuitOptions() checks it and turns it into
 * the simulator's own options, and flyCircuit() runs the flight with an optional CSV trace before
 * printing text or JSON. Unusable options end in kLabRefused before anything is flown or written;
 * later trouble ends in kLabFailed. Results go to standard output and reasons for refusal to
 * standard error.
 */
#include "apps/LabCircuitCommand.hpp"

#include <fstream>
#include <functional>
#include <iostream>
#include <memory>
#include <optional>
#include <string>

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include "apps/DecimalInteger.hpp"
#include "apps/LabArguments.hpp"
#include "platform/core/NumberText.hpp"
#include "scenes/CircuitRecorder.hpp"
#include "scenes/LabCircuit.hpp"

namespace outpost::apps {

namespace {

using platform::formatDouble;
using platform::formatFloat;

constexpr std::string_view kCommand = "lab circuit";

// An empty string means that the option was not given. The settle value here suits longer flights
// only; the command's callback replaces it when --settle is absent.
struct CircuitOptions {
    double seconds = 120.0;
    double settle = 10.0;
    std::uint32_t seed = 0;
    std::string gains;
    std::string markers;
    std::string config;
    std::string trace;
    bool json = false;
};

// The flight as the options ask for it, or nullopt with the reason on standard error.
std::optional<scenes::LabCircuitOptions> circuitOptions(const CircuitOptions& options) {
    if (!timesFlyable(kCommand, options.seconds, options.settle)) return std::nullopt;
    scenes::LabCircuitOptions flight;
    if (!options.markers.empty()) {
        const auto markers = parsePoints(options.markers);
        // A single point parses correctly but makes no route, so it is refused like malformed
        // text.
        if (!markers || markers->size() < 2) {
            std::cerr << kCommand << ": --markers takes two or more points X,Y,Z of three finite numbers, "
                      << "separated by ';', such as \"0,6,0;20,6,0;20,6,20\"\n";
            return std::nullopt;
        }
        flight.markers = *markers;
    }
    std::optional<scenes::DroneConfig> drone = droneSettings(options.config);
    // No message is needed here, since droneSettings() has already logged the reason. An empty
    // file name is no error and yields the defaults.
    if (!drone) return std::nullopt;
    flight.drone = *drone;
    flight.seconds = options.seconds;
    flight.settle = options.settle;
    flight.seed = options.seed;
    // Assigned only when a file was named, so that otherwise the flight keeps its default gains.
    if (!options.gains.empty()) flight.gains = options.gains;
    flight.echoLog = true;
    return flight;
}

// The order must match the header that flyCircuit() passes to openTrace(): time, position and
// heading make 5 columns, the commands 4, the two points 6 and the look-ahead 1, 16 in all. A
// field added here needs its name there.
void writeTraceRow(std::ostream& out, const scenes::FlightSample& s) {
    out << formatDouble(s.time) << ',' << formatPoint(s.position) << ',' << formatFloat(s.heading);
    for (float c : s.commands)
        out << ',' << formatFloat(c);
    // The held point fills the route_x, route_y and route_z columns.
    out << ',' << formatPoint(s.heldPoint) << ',' << formatPoint(s.lookingPoint) << ',' << formatFloat(s.lookAhead)
        << '\n';
}

// killedAt is read only for a flight that was killed.
std::string killedText(const scenes::LabCircuitResult& r) {
    return r.killed ? "yes, at " + formatDouble(r.killedAt) + " s" : "no";
}

void printSummary(const scenes::LabCircuitResult& r, const CircuitOptions& options) {
    // Labels the two deviation lines, whose figures leave out the time before the settle second;
    // the cast to float gives the shorter number text.
    const std::string window = "from " + formatFloat(static_cast<float>(options.settle)) + " s";
    std::cout << "circuit length: " << formatFloat(r.length) << " m\n"
              << "distance made along the route: " << formatFloat(r.routeDistance) << " m\n"
              << "mean distance to the route " << window << ": " << formatFloat(r.meanDeviation) << " m\n"
              << "largest distance to the route " << window << ": " << formatFloat(r.maxDeviation) << " m\n"
              << "speed along the route: " << formatFloat(r.speedAlongRoute) << " m/s\n"
              << "laps: " << r.laps << "\n"
              << "strayed over " << formatFloat(scenes::CircuitRecorder::kKillDistance)
              << " m from its route point or fell below " << formatFloat(scenes::CircuitRecorder::kKillHeight)
              << " m: " << killedText(r) << "\n"
              << "fitness: " << formatFloat(r.fitness) << "\n"
              << "every reading, command and position finite: " << (r.allFinite ? "yes" : "no") << "\n"
              << "simulated seconds per wall second: " << formatFloat(static_cast<float>(r.simSecondsPerWallSecond))
              << "\n";
}

// jsonNumber() turns a value that is not finite into null, so the object stays valid JSON even
// after a flight that went wrong. The time of a kill appears only in the text summary.
void printJson(const scenes::LabCircuitResult& r) {
    const nlohmann::json summary = {
        {"length", jsonNumber(r.length)},
        {"route_distance", jsonNumber(r.routeDistance)},
        {"mean_deviation", jsonNumber(r.meanDeviation)},
        {"max_deviation", jsonNumber(r.maxDeviation)},
        {"speed_along_route", jsonNumber(r.speedAlongRoute)},
        {"laps", r.laps},
        {"killed", r.killed},
        {"fitness", jsonNumber(r.fitness)},
        {"all_finite", r.allFinite},
        {"sim_seconds_per_wall_second", r.simSecondsPerWallSecond},
    };
    // dump() without an indent keeps the object on one line, so a caller can read it as a single
    // record.
    std::cout << summary.dump() << "\n";
}

// Returns the command's exit status. The order matters: options are checked before the trace file
// is touched, and the trace is closed before a summary is printed, so a summary never follows a
// trace that failed to reach its file.
int flyCircuit(const CircuitOptions& options) {
    const std::optional<scenes::LabCircuitOptions> flight = circuitOptions(options);
    if (!flight) return kLabRefused;
    std::ofstream trace;
    // Opened ahead of the flight, so a path that cannot be written fails at once and not after a
    // long simulation.
    if (!options.trace.empty() &&
        !openTrace(kCommand, options.trace, trace,
                   "time,x,y,z,heading,pV1,pV2,pO1,pO2,route_x,route_y,route_z,looking_x,looking_y,looking_z,"
                   "look_ahead")) {
        return kLabFailed;
    }
    // Stays empty without a trace. The lambda holds trace by reference, which is sound because the
    // flight ends before this function returns.
    std::function<void(const scenes::FlightSample&)> row;
    if (trace.is_open()) row = [&trace](const scenes::FlightSample& s) { writeTraceRow(trace, s); };
    const scenes::LabCircuitResult result = scenes::flyCircuit(*flight, row);
    // A gains file that did not load leaves no result worth printing, so the summary is skipped.
    if (!result.gainsLoaded) return kLabFailed;
    if (trace.is_open() && !closeTrace(kCommand, options.trace, trace)) return kLabFailed;
    if (options.json) {
        printJson(result);
    } else {
        printSummary(result, options);
    }
    // A flight with a non-finite reading, command or position still prints its summary but exits
    // as failed, so scripts can rely on the status alone. Being killed does not change the status.
    return result.allFinite ? kLabOk : kLabFailed;
}

}  // namespace

// Parsing happens after this function has returned, so the options live in a shared_ptr that the
// callback keeps alive. exitCode is held by reference and must outlive the parse.
void addLabCircuitCommand(CLI::App& lab, int& exitCode) {
    auto options = std::make_shared<CircuitOptions>();
    CLI::App* command = lab.add_subcommand(
        "circuit",
        "Fly one drone round a circuit, created at rest 3 m below its first marker, headless, and summarise how "
        "well it followed the route");
    command->add_option("--seconds", options->seconds, "Simulated seconds to fly, at most 864000 (ten days)")
        ->capture_default_str();
    // The handle is kept so that the callback can tell whether the option was given.
    CLI::Option* settle = command->add_option(
        "--settle", options->settle,
        "Distances to the route count from this simulated second on, below --seconds (default 10, or half a "
        "flight of 10 s or less)");
    command->add_option("--seed", options->seed, "Seed of the shared random generator")
        ->transform(DecimalInteger())
        ->capture_default_str();
    command->add_option("--gains", options->gains, "Lab file of 24 gains to fly with instead of the default gains")
        ->type_name("FILE.csv");
    command
        ->add_option("--markers", options->markers,
                     "The circuit's markers in route order (default: eight markers round 44 by 24 m at height 6)")
        ->type_name("\"X,Y,Z;X,Y,Z;...\"");
    command->add_option("--config", options->config, "TOML file whose [drone] table overrides the drone settings")
        ->type_name("FILE");
    command
        ->add_option("--trace", options->trace,
                     "CSV file receiving one row per physics step, with the route point, the looking point and the "
                     "look-ahead")
        ->type_name("FILE.csv");
    command->add_flag("--json", options->json, "Print the summary as one JSON object");
    command->callback([options, settle, &exitCode] {
        // The count separates an absent option from one given as 10. For --seconds 8 alone, the
        // preset 10 would lie beyond the end of the flight, and defaultSettle() makes it 4; an
        // explicit value is left for timesFlyable() to judge.
        if (settle->count() == 0) options->settle = defaultSettle(options->seconds);
        exitCode = flyCircuit(*options);
    });
}

}  // namespace outpost::apps
