/*
 * Turns the command line of one circuit flight into flight options, has it flown, and words the
 * outcome as text or JSON. The subcommand registers its options on a shared block; when the line
 * has been parsed, its callback checks that block, builds the flight and hands both to the runner
 * that the flight commands share. Refusals are written to standard error while the options are
 * built, so a flight that cannot be flown never starts. One constant table gathers what the runner
 * needs: the trace layout, the functions that fly, and the two writers of the summary.
 */
#include "apps/commands/LabCircuitCommand.hpp"

#include <algorithm>
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include "apps/commands/FlightCommand.hpp"
#include "apps/commands/LabArguments.hpp"
#include "engine/core/NumberText.hpp"
#include "engine/core/Result.hpp"
#include "lab/scenes/LabCircuit.hpp"
#include "lab/tuning/CircuitRecorder.hpp"

namespace outpost::apps {

namespace {

using engine::formatDouble;
using engine::formatFloat;

constexpr std::string_view kCommand = "lab circuit";

struct CircuitOptions : FlightCommandArguments {
    // Unset for the default circuit; given empty, refused.
    std::optional<std::string> markers;
};

constexpr std::string_view kMarkersForm =
    "--markers takes two or more points X,Y,Z of three finite numbers, separated by ';', such as "
    "\"0,6,0;20,6,0;20,6,20\"";

// The markers of --markers, or nullopt with the reason, naming the marker, on standard error.
std::optional<std::vector<engine::Vec3>> markersOf(std::string_view text) {
    std::vector<engine::Vec3> markers;
    // The bound is inclusive so that an empty text, or the empty piece after a final ';', still
    // gets a pass and is refused as a marker. With "0,6,0;" the first pass ends at 5, start
    // becomes 6, which equals the size, and the second pass reads an empty point.
    for (std::size_t start = 0; start <= text.size();) {
        // find answers npos when no ';' is left; min turns that into the end of the text, so the
        // last marker is cut like the others and end + 1 then ends the loop.
        const std::size_t end = std::min(text.find(';', start), text.size());
        const std::string_view point = text.substr(start, end - start);
        const std::optional<engine::Vec3> marker = parsePoint(point);
        if (!marker) {
            // Markers are counted from one in the message: those accepted so far, plus the one
            // that failed.
            std::cerr << kCommand << ": --markers: marker " << markers.size() + 1 << " (\"" << point
                      << "\") is not three finite numbers; " << kMarkersForm << "\n";
            return std::nullopt;
        }
        markers.push_back(*marker);
        start = end + 1;
    }
    if (markers.size() < 2) {
        std::cerr << kCommand << ": " << kMarkersForm << "\n";
        return std::nullopt;
    }
    // The laboratory's own limits are checked last, on a list known to hold at least two
    // well-formed points.
    if (const engine::Result<> flyable = lab::scenes::checkCircuitMarkers(markers); !flyable) {
        std::cerr << kCommand << ": --markers: " << flyable.error() << "\n";
        return std::nullopt;
    }
    return markers;
}

// The flight as the options ask for it, or nullopt with the reason on standard error.
std::optional<lab::scenes::LabCircuitOptions> circuitOptions(const CircuitOptions& options) {
    const FlightArguments& arguments = options.flight;
    if (!timesFlyable(kCommand, arguments.seconds, arguments.settle)) return std::nullopt;
    lab::scenes::LabCircuitOptions flight;
    // Without --markers the flight keeps the markers its options were constructed with.
    if (options.markers) {
        std::optional<std::vector<engine::Vec3>> markers = markersOf(*options.markers);
        if (!markers) return std::nullopt;
        flight.markers = std::move(*markers);
    }
    if (!applyFlightArguments(arguments, flight)) return std::nullopt;
    return flight;
}

// writeFlightColumns ends without a comma or line break, so this row adds its own: twelve shared
// columns, three for the looking point and one for the look-ahead, in the order of the header in
// kCircuit.
void writeTraceRow(std::ostream& out, const lab::navigation::FlightSample& s) {
    writeFlightColumns(out, s);
    out << ',' << formatPoint(s.lookingPoint) << ',' << formatFloat(s.lookAhead) << '\n';
}

// killedAt is read only when killed is set; otherwise the answer is a plain "no".
std::string killedText(const lab::scenes::LabCircuitResult& r) {
    return r.killed ? "yes, at " + formatDouble(r.killedAt) + " s, where the flight and its figures end" : "no";
}

std::string summaryText(const lab::scenes::LabCircuitResult& r, double settle) {
    const std::string window = "from " + formatFloat(static_cast<float>(settle)) + " s";
    std::ostringstream out;
    out << "circuit length: " << formatFloat(r.length) << " m\n"
        << "distance made along the route: " << formatFloat(r.routeDistance) << " m\n"
        << "mean distance to the route " << window << ": " << formatFloat(r.meanDeviation) << " m\n"
        << "largest distance to the route " << window << ": " << formatFloat(r.maxDeviation) << " m\n"
        << "speed along the route: " << formatFloat(r.speedAlongRoute) << " m/s\n"
        << "laps: " << r.laps << "\n"
        << "killed for straying over " << formatFloat(lab::tuning::CircuitRecorder::kKillDistance)
        << " m from its route point, falling below " << formatFloat(lab::tuning::CircuitRecorder::kKillHeight)
        << " m or a number no longer finite: " << killedText(r) << "\n"
        << "fitness: " << formatFloat(r.fitness) << "\n"
        << "every reading, command and position finite: " << (r.allFinite ? "yes" : "no") << "\n"
        << "simulated seconds per wall second: " << formatFloat(static_cast<float>(r.simSecondsPerWallSecond)) << "\n";
    return out.str();
}

// killed_at is null for a flight that was not killed, so a reader need not know what number the
// result holds in that case.
std::string jsonText(const lab::scenes::LabCircuitResult& r) {
    const nlohmann::json summary = {
        {"length", jsonNumber(r.length)},
        {"route_distance", jsonNumber(r.routeDistance)},
        {"mean_deviation", jsonNumber(r.meanDeviation)},
        {"max_deviation", jsonNumber(r.maxDeviation)},
        {"speed_along_route", jsonNumber(r.speedAlongRoute)},
        {"laps", r.laps},
        {"killed", r.killed},
        {"killed_at", r.killed ? jsonNumber(r.killedAt) : nlohmann::json()},
        {"fitness", jsonNumber(r.fitness)},
        {"all_finite", r.allFinite},
        {"sim_seconds_per_wall_second", r.simSecondsPerWallSecond},
    };
    return summary.dump() + "\n";
}

// The header and writeTraceRow have to change together, since nothing compares the names with the
// values written below them.
constexpr FlightCommand<lab::scenes::LabCircuitOptions, lab::scenes::LabCircuitResult> kCircuit{
    kCommand,
    {"time,x,y,z,heading,pV1,pV2,pO1,pO2,route_x,route_y,route_z,looking_x,looking_y,looking_z,look_ahead",
     writeTraceRow},
    lab::scenes::flyCircuit,
    lab::scenes::labCircuitResult,
    summaryText,
    jsonText};

}  // namespace

// The options live in a shared pointer because the parser writes into them and the callback reads
// them after this function has returned; the callback's copy keeps them alive.
void addLabCircuitCommand(CLI::App& lab, int& exitCode) {
    auto options = std::make_shared<CircuitOptions>();
    // Replaces the general default of 40 s, and does so before the arguments are registered and
    // the line is parsed, so a given --seconds still wins.
    options->flight.seconds = 120.0;  // a lap of the default circuit and some
    CLI::App* command = lab.add_subcommand(
        "circuit",
        "Fly one drone round a circuit, created at rest 3 m below its first marker, headless, and summarise how "
        "well it followed the route");
    command
        ->add_option("--markers", options->markers,
                     "The circuit's markers in route order, each coordinate within " +
                         formatFloat(lab::scenes::kMarkerBound) + " m of 0 and the circuit at most " +
                         formatDouble(lab::scenes::kMaxCircuitLength) +
                         " m long (default: eight markers round 44 by 24 m at height 6)")
        ->type_name("\"X,Y,Z;X,Y,Z;...\"");
    // circuitOptions is called inside the callback, not here, because the options hold the user's
    // values only once the line has been parsed.
    addFlightCommandArguments(
        *command, *options, "Distances to the route count",
        "CSV file receiving one row per physics step, with the route point, the looking point and the "
        "look-ahead",
        [options] { return runFlightCommand(kCircuit, *options, circuitOptions(*options)); }, exitCode);
}

}  // namespace outpost::apps
