#include "apps/LabCommand.hpp"

#include <cmath>
#include <fstream>
#include <functional>
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include "apps/DecimalInteger.hpp"
#include "platform/core/Log.hpp"
#include "platform/core/NumberText.hpp"
#include "scenes/LabFlight.hpp"

namespace outpost::apps {

namespace {

using platform::Vec3;

constexpr int kOk = 0;
constexpr int kFailed = 1;
constexpr int kRefused = 2;
// Ten simulated days: far longer than any flight worth watching, and a bound that keeps a
// mistyped exponent from running until the machine is switched off.
constexpr double kMaxSeconds = 864000.0;
constexpr double kDefaultSettle = 10.0;

struct FlyOptions {
    std::string to = "0,5,0";
    std::string look;
    double seconds = 40.0;
    double settle = kDefaultSettle;
    std::uint32_t seed = 0;
    std::string config;
    std::string trace;
    bool json = false;
};

// "X,Y,Z" with three finite numbers.
std::optional<Vec3> parsePoint(const std::string& text) {
    std::istringstream in(text);
    std::string part;
    float xyz[3]{};
    int count = 0;
    while (std::getline(in, part, ',')) {
        const std::optional<float> v = platform::parseFloat(part);
        if (!v || !std::isfinite(*v) || count == 3) return std::nullopt;
        xyz[count++] = *v;
    }
    if (count != 3) return std::nullopt;
    return Vec3{xyz[0], xyz[1], xyz[2]};
}

std::string formatPoint(Vec3 v) {
    return platform::formatFloat(v.x) + "," + platform::formatFloat(v.y) + "," + platform::formatFloat(v.z);
}

// A short flight left without --settle counts its second half, so that its summary is about
// steps that were flown.
double defaultSettle(double seconds) { return seconds > kDefaultSettle ? kDefaultSettle : seconds / 2.0; }

// Whether the times can be flown; the reason goes to standard error when not. The values are
// not echoed, since a refused 1e300 would print in full.
bool timesFlyable(const FlyOptions& options) {
    if (!(options.seconds > 0.0 && options.seconds <= kMaxSeconds)) {
        std::cerr << "lab fly: --seconds must be a number above 0 and at most 864000 (ten simulated days)\n";
        return false;
    }
    if (!(options.settle >= 0.0 && options.settle < options.seconds)) {
        std::cerr << "lab fly: --settle must be a number from 0 up to, but not including, --seconds\n";
        return false;
    }
    return true;
}

// The flight as the options ask for it, or nullopt with the reason on standard error.
std::optional<scenes::LabFlightOptions> flightOptions(const FlyOptions& options) {
    if (!timesFlyable(options)) return std::nullopt;
    scenes::LabFlightOptions flight;
    const std::optional<Vec3> to = parsePoint(options.to);
    const std::optional<Vec3> look = options.look.empty() ? std::optional<Vec3>{} : parsePoint(options.look);
    if (!to || (!options.look.empty() && !look)) {
        std::cerr << "lab fly: points are written X,Y,Z with three finite numbers, such as 8,6,6\n";
        return std::nullopt;
    }
    flight.point = *to;
    flight.lookingPoint = look;
    flight.seconds = options.seconds;
    flight.settle = options.settle;
    flight.seed = options.seed;
    if (!options.config.empty()) {
        platform::Log log(true);
        std::optional<scenes::DroneConfig> drone = scenes::loadDroneConfig(options.config, flight.drone, log);
        if (!drone) return std::nullopt;
        flight.drone = *drone;
    }
    return flight;
}

void writeTraceRow(std::ostream& out, const scenes::FlightSample& s) {
    out << platform::formatDouble(s.time) << ',' << formatPoint(s.position) << ',' << platform::formatFloat(s.heading);
    for (float c : s.commands)
        out << ',' << platform::formatFloat(c);
    out << ',' << formatPoint(s.heldPoint) << '\n';
}

std::string reachedText(double reachedAt) {
    return reachedAt < 0.0 ? "never" : platform::formatDouble(reachedAt) + " s";
}

void printSummary(const scenes::LabFlightResult& r, const FlyOptions& options) {
    const std::string window = "from " + platform::formatFloat(static_cast<float>(options.settle)) + " s";
    const std::string radius = platform::formatFloat(scenes::FlightRecorder::kReachRadius);
    std::cout << "final position: " << formatPoint(r.finalPosition) << "\n"
              << "RMS distance to the held point " << window << ": " << platform::formatFloat(r.rmsError) << " m\n"
              << "largest distance " << window << ": " << platform::formatFloat(r.maxError) << " m\n"
              << "largest heading error " << window << ": " << platform::formatFloat(r.maxHeadingError) << "\n"
              << "stays within " << radius << " m of the held point from: " << reachedText(r.reachedAt) << "\n"
              << "touched the ground: " << (r.touchedGround ? "yes" : "no") << "\n"
              << "every reading, command and position finite: " << (r.allFinite ? "yes" : "no") << "\n"
              << "simulated seconds per wall second: "
              << platform::formatFloat(static_cast<float>(r.simSecondsPerWallSecond)) << "\n";
}

// The step's time as the summary and the trace print it (9.64, not 9.63999978452921).
nlohmann::json reachedJson(double reachedAt) {
    return reachedAt < 0.0 ? nlohmann::json(nullptr) : nlohmann::json::parse(platform::formatDouble(reachedAt));
}

void printJson(const scenes::LabFlightResult& r) {
    const nlohmann::json summary = {
        {"final_position", {r.finalPosition.x, r.finalPosition.y, r.finalPosition.z}},
        {"rms_error", r.rmsError},
        {"max_error", r.maxError},
        {"max_heading_error", r.maxHeadingError},
        {"reached_at", reachedJson(r.reachedAt)},
        {"touched_ground", r.touchedGround},
        {"all_finite", r.allFinite},
        {"sim_seconds_per_wall_second", r.simSecondsPerWallSecond},
    };
    std::cout << summary.dump() << "\n";
}

int fly(const FlyOptions& options) {
    const std::optional<scenes::LabFlightOptions> flight = flightOptions(options);
    if (!flight) return kRefused;
    std::ofstream trace;
    if (!options.trace.empty()) {
        trace.open(options.trace, std::ios::binary | std::ios::trunc);
        if (!trace) {
            std::cerr << "lab fly: cannot write the trace to " << options.trace << "\n";
            return kFailed;
        }
        trace << "time,x,y,z,heading,pV1,pV2,pO1,pO2,held_x,held_y,held_z\n";
    }
    std::function<void(const scenes::FlightSample&)> row;
    if (trace.is_open()) row = [&trace](const scenes::FlightSample& s) { writeTraceRow(trace, s); };
    const scenes::LabFlightResult result = scenes::flyLab(*flight, row);
    if (trace.is_open() && !trace.flush()) {
        std::cerr << "lab fly: the trace to " << options.trace << " could not be written in full\n";
        return kFailed;
    }
    if (options.json) {
        printJson(result);
    } else {
        printSummary(result, options);
    }
    // A flight whose numbers broke down did not hold its point, whatever its distances read.
    return result.allFinite ? kOk : kFailed;
}

}  // namespace

void addLabCommand(CLI::App& app, int& exitCode) {
    auto options = std::make_shared<FlyOptions>();
    CLI::App* lab = app.add_subcommand("lab", "The quadcopter laboratory");
    lab->require_subcommand(1);

    CLI::App* flyCommand = lab->add_subcommand(
        "fly", "Fly one drone, created at rest at (0, 5, 0), headless, and summarise how well it held its point");
    flyCommand->add_option("--to", options->to, "Point to hold, X,Y,Z")->type_name("X,Y,Z")->capture_default_str();
    flyCommand->add_option("--look", options->look, "Point to face, X,Y,Z (default: 1000 along +x from --to)")
        ->type_name("X,Y,Z");
    flyCommand->add_option("--seconds", options->seconds, "Simulated seconds to fly, at most 864000 (ten days)")
        ->capture_default_str();
    CLI::Option* settle = flyCommand->add_option(
        "--settle", options->settle,
        "Errors count from this simulated second on, below --seconds (default 10, or half a flight of 10 s or less)");
    flyCommand->add_option("--seed", options->seed, "Seed of the shared random generator")
        ->transform(DecimalInteger())
        ->capture_default_str();
    flyCommand->add_option("--config", options->config, "TOML file whose [drone] table overrides the drone settings")
        ->type_name("FILE");
    flyCommand->add_option("--trace", options->trace, "CSV file receiving one row per physics step")
        ->type_name("FILE.csv");
    flyCommand->add_flag("--json", options->json, "Print the summary as one JSON object");
    flyCommand->callback([options, settle, &exitCode] {
        if (settle->count() == 0) options->settle = defaultSettle(options->seconds);
        exitCode = fly(*options);
    });
}

}  // namespace outpost::apps
