/*
 * Reads the point to hold and the point to face, has one drone flown there, and reports how
 * closely it held. The callback of the subcommand builds the flight from the parsed options and
 * passes it to the runner shared with the other flight commands, together with a constant table of
 * trace format, flying functions and summary writers. Points are kept as text until then, so a
 * badly written one is refused with this command's own message on standard error.
 */
#include "apps/commands/LabFlyCommand.hpp"

#include <iostream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include "apps/commands/FlightCommand.hpp"
#include "apps/commands/LabArguments.hpp"
#include "engine/core/NumberText.hpp"
#include "lab/scenes/LabFlight.hpp"

namespace outpost::apps {

namespace {

using engine::Vec3;

constexpr std::string_view kCommand = "lab fly";

// Both points stay text here: an empty look means that none was given, which a parsed point could
// not say.
struct FlyOptions : FlightCommandArguments {
    std::string to = "0,5,0";
    std::string look;
};

// The flight as the options ask for it, or nullopt with the reason on standard error.
std::optional<lab::scenes::LabFlightOptions> flightOptions(const FlyOptions& options) {
    const FlightArguments& arguments = options.flight;
    if (!timesFlyable(kCommand, arguments.seconds, arguments.settle)) return std::nullopt;
    lab::scenes::LabFlightOptions flight;
    const std::optional<Vec3> to = parsePoint(options.to);
    // An empty --look is kept apart from a malformed one: both leave look unset, and only the
    // second is refused by the test below.
    const std::optional<Vec3> look = options.look.empty() ? std::optional<Vec3>{} : parsePoint(options.look);
    if (!to || (!options.look.empty() && !look)) {
        std::cerr << kCommand << ": points are written X,Y,Z with three finite numbers, such as 8,6,6\n";
        return std::nullopt;
    }
    flight.point = *to;
    // Left unset, the looking point falls to the flight's own default direction.
    flight.lookingPoint = look;
    if (!applyFlightArguments(arguments, flight)) return std::nullopt;
    return flight;
}

// A negative time stands for a drone that did not stay within the radius, so 0 is a valid answer
// and prints as a time.
std::string reachedText(double reachedAt) { return reachedAt < 0.0 ? "never" : engine::formatDouble(reachedAt) + " s"; }

// settle only words the window in the labels; the figures arrive already measured.
std::string summaryText(const lab::scenes::LabFlightResult& r, double settle) {
    const std::string window = "from " + engine::formatFloat(static_cast<float>(settle)) + " s";
    const std::string radius = engine::formatFloat(lab::navigation::FlightRecorder::kReachRadius);
    std::ostringstream out;
    out << "final position: " << formatPoint(r.finalPosition) << "\n"
        << "RMS distance to the held point " << window << ": " << engine::formatFloat(r.rmsError) << " m\n"
        << "largest distance " << window << ": " << engine::formatFloat(r.maxError) << " m\n"
        << "largest heading error " << window << ": " << engine::formatFloat(r.maxHeadingError) << "\n"
        << "stays within " << radius << " m of the held point from: " << reachedText(r.reachedAt) << "\n"
        << "touched the ground: " << (r.touchedGround ? "yes" : "no") << "\n"
        << "every reading, command and position finite: " << (r.allFinite ? "yes" : "no") << "\n"
        << "simulated seconds per wall second: " << engine::formatFloat(static_cast<float>(r.simSecondsPerWallSecond))
        << "\n";
    return out.str();
}

std::string jsonText(const lab::scenes::LabFlightResult& r) {
    // The library makes an object of the outer list because each entry is a pair that starts with
    // a string; the three coordinates do not have that form and become an array.
    const nlohmann::json summary = {
        {"final_position", {r.finalPosition.x, r.finalPosition.y, r.finalPosition.z}},
        {"rms_error", r.rmsError},
        {"max_error", r.maxError},
        {"max_heading_error", r.maxHeadingError},
        {"reached_at", r.reachedAt < 0.0 ? nlohmann::json(nullptr) : jsonNumber(r.reachedAt)},
        {"touched_ground", r.touchedGround},
        {"all_finite", r.allFinite},
        {"sim_seconds_per_wall_second", r.simSecondsPerWallSecond},
    };
    return summary.dump() + "\n";
}

// The header names twelve columns, the ones writeFlightRow writes, so this trace needs no row
// writer of its own.
constexpr FlightCommand<lab::scenes::LabFlightOptions, lab::scenes::LabFlightResult> kFly{
    kCommand,
    {"time,x,y,z,heading,pV1,pV2,pO1,pO2,held_x,held_y,held_z", writeFlightRow},
    lab::scenes::flyLab,
    lab::scenes::labFlightResult,
    summaryText,
    jsonText};

}  // namespace

// The callback shares ownership of the options, which must outlive this function: the parser fills
// them through the references given to add_option, and the callback reads them afterwards.
void addLabFlyCommand(CLI::App& lab, int& exitCode) {
    auto options = std::make_shared<FlyOptions>();
    CLI::App* command = lab.add_subcommand(
        "fly", "Fly one drone, created at rest at (0, 5, 0), headless, and summarise how well it held its point");
    command->add_option("--to", options->to, "Point to hold, X,Y,Z")->type_name("X,Y,Z")->capture_default_str();
    command
        ->add_option("--look", options->look,
                     "Point whose direction to face, X,Y,Z; the drone faces it at its own height (default: 1000 "
                     "along +x from --to)")
        ->type_name("X,Y,Z");
    addFlightCommandArguments(
        *command, *options, "Errors count", "CSV file receiving one row per physics step",
        [options] { return runFlightCommand(kFly, *options, flightOptions(*options)); }, exitCode);
}

}  // namespace outpost::apps
