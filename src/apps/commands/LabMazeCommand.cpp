/*
 * Checks the options of a maze exploration, runs it, and turns the findings into a summary, an
 * optional map and an exit status. The callback of the subcommand passes the parsed options to one
 * function that does this in order: build the exploration, open the watchers, fly with an optional
 * trace, write the map, print the summary, choose the status. The text and JSON summaries are made
 * from the same result, and an open window shows the same summary while the drones still fly.
 * Parsing the maze's size and mapping an ending to a status stand apart from the rest, so other
 * code can call them.
 */
#include "apps/commands/LabMazeCommand.hpp"

#include <charconv>
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>

#include <CLI/CLI.hpp>
#include <nlohmann/json.hpp>

#include "apps/commands/FlightWatchers.hpp"
#include "apps/commands/LabArguments.hpp"
#include "apps/window/LabWindow.hpp"
#include "apps/window/Screenshot.hpp"
#include "engine/core/NumberText.hpp"
#include "engine/scene/GameObject.hpp"
#include "lab/navigation/dataCollector.hpp"
#include "lab/navigation/mazeExplorer.hpp"
#include "lab/scenes/LabMaze.hpp"
#include "plot/MazeMap.hpp"

namespace outpost::apps {

namespace {

using engine::formatDouble;
using engine::formatFloat;

constexpr std::string_view kCommand = "lab maze";
// The limit for the cells along one side, applied to width and height separately.
constexpr int kMaxCells = 100;
// The explorer keeps its drone's paths a metre from blocked cells on either side, and a wall's
// blocked cells reach up to half a cell into the corridor: narrower corridors leave no such path.
constexpr float kMinCorridor = 3.0f;
// Below this width the explorer's nodes, each needing a square 5.5 units wide observed free and
// standing 5.5 units from the last in one of 13 fixed directions, lose the corridor on most mazes.
constexpr float kNodeCorridor = 10.0f;
// The grid reaches 250 units from the entrance; the maze keeps a margin inside that.
constexpr float kMaxExtent = 240.0f;
// A row's last two columns are 1 when the drone's body touched a wall, or the floor, after the
// step before.
void writeTraceRow(std::ostream& out, const lab::navigation::FlightSample& s) {
    writeFlightColumns(out, s);
    out << ',' << (s.againstWall ? 1 : 0) << ',' << (s.onGround ? 1 : 0) << '\n';
}

// Fourteen names: the twelve of writeFlightColumns and the two contact flags, in the order
// writeTraceRow puts them out.
constexpr TraceFormat kTrace{"time,x,y,z,heading,pV1,pV2,pO1,pO2,route_x,route_y,route_z,wall,floor", writeTraceRow};

// run is the plain set of arguments, since an exploration takes no settling time, settings file or
// gains.
struct MazeOptions {
    std::string maze;
    int drones = 1;
    // An exploration gets 600 s unless told otherwise, in place of the 40 s of a plain flight.
    RunArguments run{.seconds = 600.0};
    std::string map;
    ScreenshotArguments screenshot;
    WindowArguments window;
};

// The whole text must be a number from 1 to kMaxCells. from_chars skips no spaces and takes no
// plus sign, so "4 ", "+4" and "4a" are refused, as are "0" and "101".
std::optional<int> parseCount(std::string_view text) {
    int value = 0;
    const auto [end, error] = std::from_chars(text.data(), text.data() + text.size(), value);
    if (error != std::errc{} || end != text.data() + text.size() || value < 1 || value > kMaxCells) return std::nullopt;
    return value;
}

std::optional<lab::scenes::LabMazeOptions> mazeOptions(const MazeOptions& options) {
    // There is no settling time here, so 0 is passed for it and only the length is in question.
    if (!timesFlyable(kCommand, options.run.seconds, 0.0)) return std::nullopt;
    lab::scenes::LabMazeOptions exploration;
    if (!options.maze.empty()) {
        const std::optional<MazeSize> size = parseMazeSize(options.maze);
        if (!size) {
            std::cerr << kCommand << ": --maze takes WxH:C, W and H cells from 1 to " << kMaxCells
                      << " and corridors C at least " << formatFloat(kMinCorridor)
                      << " units wide (narrower ones leave a drone no path a unit clear of both walls), the maze at "
                         "most "
                      << formatFloat(kMaxExtent) << " units a side with its walls, such as 4x4:10\n";
            return std::nullopt;
        }
        // The seed that feeds the world's generator also carves the maze, so the same size and
        // seed give the same walls. Without --maze this is skipped and the default layout stays.
        exploration.maze = lab::scenes::MazeLayout(size->width, size->height, size->corridor, options.run.seed);
    }
    // The layout is asked for as many starting places as there are drones and answers with those
    // that fit; fewer than asked for means refusal. This comes after the maze is chosen because
    // the room depends on it.
    const std::size_t room = lab::scenes::mazeOf(exploration).entrances(options.drones, 0.0f).size();
    if (room < static_cast<std::size_t>(options.drones)) {
        std::cerr << kCommand << ": --drones " << options.drones << " needs room for as many drones "
                  << formatFloat(lab::scenes::MazeLayout::kDroneSpacing) << " units apart and "
                  << formatFloat(lab::scenes::MazeLayout::kDroneMargin)
                  << " from the walls near the entrance; this maze has room for " << room << "\n";
        return std::nullopt;
    }
    exploration.drones = options.drones;
    applyRunArguments(options.run, exploration.run);
    return exploration;
}

// The same words go into the text and the JSON summary, so changing one changes what scripts read.
std::string reasonText(lab::scenes::MazeEnd end) {
    switch (end) {
        case lab::scenes::MazeEnd::Finished:
            return "finished";
        case lab::scenes::MazeEnd::NothingReachable:
            return "nothing reachable";
        case lab::scenes::MazeEnd::DroneDown:
            return "drone down";
        // The time limit leaves the switch for the return below, which also gives the function an
        // answer for a value outside the enumeration.
        case lab::scenes::MazeEnd::TimeLimit:
            break;
    }
    return "time limit";
}

std::string finishedText(const lab::scenes::LabMazeResult& r) {
    return r.finished ? "yes, at " + formatDouble(r.finishedAt) + " s" : "no";
}

std::string summaryText(const lab::scenes::LabMazeResult& r) {
    std::ostringstream out;
    out << "finished: " << finishedText(r) << "\n"
        << "reason: " << reasonText(r.end) << "\n"
        << "coverage of the maze's free cells: " << formatFloat(r.coverage) << "\n"
        << "complete: " << (r.complete ? "yes" : "no") << "\n"
        << "cells over the maze free / blocked / unobserved: " << r.freeCells << " / " << r.blockedCells << " / "
        << r.unobservedCells << "\n"
        << "nodes: " << r.nodes << "\n"
        << "connections: " << r.connections << "\n"
        << "sweeps: " << r.sweeps << "\n"
        << "distance flown: " << formatFloat(r.distanceFlown) << " m\n"
        << "frames touching a wall: " << r.wallContacts << "\n"
        << "landed on the floor: " << (r.landed ? "yes" : "no") << "\n"
        << "simulated seconds per wall second: " << formatFloat(static_cast<float>(r.simSecondsPerWallSecond)) << "\n";
    return out.str();
}

// finished_at is null unless the exploration finished, and wall_contacts is the count that the
// text calls frames touching a wall.
std::string jsonText(const lab::scenes::LabMazeResult& r) {
    const nlohmann::json summary = {
        {"finished", r.finished},
        {"finished_at", r.finished ? jsonNumber(r.finishedAt) : nlohmann::json()},
        {"reason", reasonText(r.end)},
        {"coverage", jsonNumber(r.coverage)},
        {"complete", r.complete},
        {"free_cells", r.freeCells},
        {"blocked_cells", r.blockedCells},
        {"unobserved_cells", r.unobservedCells},
        {"nodes", r.nodes},
        {"connections", r.connections},
        {"sweeps", r.sweeps},
        {"distance_flown", jsonNumber(r.distanceFlown)},
        {"wall_contacts", r.wallContacts},
        {"landed", r.landed},
        {"sim_seconds_per_wall_second", r.simSecondsPerWallSecond},
    };
    return summary.dump() + "\n";
}

// Picks the form for both the terminal and the window, so --json changes the two together.
std::string summaryText(const MazeOptions& options, const lab::scenes::LabMazeResult& r) {
    return options.run.json ? jsonText(r) : summaryText(r);
}

// The length is a limit, not a goal: an exploration may end well before it, hence "at most".
std::string progressText(double simulated, double seconds) {
    return "explored " + formatDouble(simulated) + " s of at most " + formatDouble(seconds) + " s";
}

// The window's summary so far; the distance flown is summed here, as the exploration sums it.
lab::scenes::FlightWatch watchInWindow(LabWindow& window, const MazeOptions& options,
                                       const lab::scenes::MazeLayout& maze) {
    // Shared pointers because the running sum is written by one closure and read by the other, and
    // both live on after this function returns.
    auto flown = std::make_shared<float>(0.0f);
    auto last = std::make_shared<std::vector<engine::Vec3>>();
    // This closure words the summary when the window asks for it. It holds options by reference,
    // so they must outlive the watch, but has its own copy of the maze.
    lab::scenes::FlightWatch seen =
        window.watch([&options, maze, flown](engine::World& world, const engine::GameObject&, double speed) {
            lab::scenes::LabMazeResult r;
            r.maze = maze;
            r.distanceFlown = *flown;
            lab::scenes::readMazeFindings(world, r);
            r.simSecondsPerWallSecond = speed;
            return summaryText(options, r);
        });
    // The distance is added before the window is called, so a summary made in that call already
    // includes the latest step.
    return [seen = std::move(seen), flown, last](engine::World& world, const engine::GameObject& drone) {
        const auto explorers = world.findObjectsOfType<lab::navigation::mazeExplorer>();
        // Last positions are matched to explorers by index, which relies on the search listing
        // them in the same order at every call.
        for (std::size_t k = 0; k < explorers.size(); ++k) {
            const engine::Vec3 now = explorers[k]->transform().position();
            // A drone seen for the first time is stored where it stands, so its first step adds 0.
            // If it then moves from (0,6,0) to (3,6,4), the sum grows by 5.
            if (k == last->size()) last->push_back(now);
            *flown += engine::Vec3::distance((*last)[k], now);
            (*last)[k] = now;
        }
        seen(world, drone);
    };
}

// Why a finished exploration saw too little of the maze.
std::string incompleteText(const lab::scenes::LabMazeResult& r) {
    // Only one cause is named, the first that fits: the corridor's width, then nothing within
    // reach, then nodes given up, then an emptied frontier. r.maze must be set, as it is read
    // without a test.
    std::string why = "the exploration finished having seen " + formatFloat(r.coverage) +
                      " of the maze's free cells, below " + formatFloat(lab::scenes::kCompleteCoverage);
    // With 4x4:5 the corridors are 5 units wide, below 10, so the width is blamed whatever way the
    // exploration ended.
    if (r.maze->corridor() < kNodeCorridor) {
        return why + ": corridors " + formatFloat(r.maze->corridor()) +
               " units wide are narrower than the explorer's node spacing admits (nodes need a square 5.5 units wide "
               "observed "
               "free, 5.5 units apart; they follow corridors " +
               formatFloat(kNodeCorridor) + " units wide or wider)";
    }
    if (r.end == lab::scenes::MazeEnd::NothingReachable) return why + ": no frontier node was left within reach";
    if (r.givenUp > 0)
        return why + ": " + std::to_string(r.givenUp) + " frontier nodes that could not be settled were given up";
    return why + ": the frontier emptied before the rest was reached";
}

// Answers the exit status. Refusals come before anything is flown, and failures after the flight
// still leave the trace that was written.
int explore(const MazeOptions& options) {
    std::optional<lab::scenes::LabMazeOptions> exploration = mazeOptions(options);
    if (!exploration) return kExitRefused;
    FlightWatchers watchers;
    // A status other than 0 means that the watchers could not be opened, and it is handed on
    // unchanged.
    if (const int refused =
            watchers.open(kCommand, options.screenshot, options.window, LabCamera::kMazeRadius, exploration->run))
        return refused;
    LabWindow* window = watchers.window();
    // The watch must be set before flyTraced, which takes its own copy of the exploration and
    // would not see a later change.
    if (window) exploration->run.watch = watchInWindow(*window, options, lab::scenes::mazeOf(*exploration));
    const std::optional<lab::scenes::LabMazeResult> found =
        flyTraced(kCommand, options.run, kTrace, progressText, *exploration, lab::scenes::exploreMaze);
    if (!found) return kExitFailed;
    const lab::scenes::LabMazeResult& result = *found;
    // Without --map an empty result counts as success. The map is written before the summary is
    // printed, so a map that fails leaves standard output empty.
    const engine::Result<> mapped =
        options.map.empty() ? engine::Result<>() : plot::MazeMap(result).writePng(options.map);
    if (!mapped) {
        std::cerr << kCommand << ": " << mapped.error() << "\n";
        return kExitFailed;
    }
    const std::string summary = summaryText(options, result);
    std::cout << summary << std::flush;
    if (window) window->showEnd(summary);
    // Numbers that are no longer finite fail the command whatever the coverage, but only after the
    // summary has been shown.
    if (!result.allFinite) return kExitFailed;
    const int status = mazeExitStatus(result);
    // Only this status needs an explanation of its own; for the others the summary's reason line
    // already tells why.
    if (status == kExitMazeIncomplete) std::cerr << kCommand << ": " << incompleteText(result) << "\n";
    return Screenshot::statusOf(watchers.shot(), status, kExitFailed);
}

}  // namespace

// Running out of time and a downed drone decide the status alone, even when enough of the maze was
// seen. Coverage counts only for the two endings where the explorers stopped by themselves:
// complete gives kExitOk, anything less kExitMazeIncomplete.
int mazeExitStatus(const lab::scenes::LabMazeResult& r) {
    switch (r.end) {
        case lab::scenes::MazeEnd::TimeLimit:
            return kExitMazeUnfinished;
        case lab::scenes::MazeEnd::DroneDown:
            return kExitMazeDroneDown;
        case lab::scenes::MazeEnd::Finished:
        case lab::scenes::MazeEnd::NothingReachable:
            break;
    }
    return r.complete ? kExitOk : kExitMazeIncomplete;
}

// In "4x4:10" the 'x' is at 1 and the colon at 3, which gives "4", "4" and "10". The caller words
// the refusal, as nullopt does not say which part was wrong.
std::optional<MazeSize> parseMazeSize(std::string_view text) {
    const std::size_t by = text.find('x');
    const std::size_t colon = text.find(':');
    // The 'x' must come before the colon, or the length taken for the height below would wrap
    // round.
    if (by == std::string_view::npos || colon == std::string_view::npos || colon < by) return std::nullopt;
    const std::optional<int> width = parseCount(text.substr(0, by));
    const std::optional<int> height = parseCount(text.substr(by + 1, colon - by - 1));
    const std::optional<float> corridor = engine::parseFloat(text.substr(colon + 1));
    // Written as a negated comparison so that a NaN, for which every comparison is false, is
    // refused as well.
    if (!width || !height || !corridor || !(*corridor >= kMinCorridor)) return std::nullopt;
    const float pitch = *corridor + lab::scenes::MazeLayout::kWallThickness;
    // The longer side decides. For 4x4:10 it is four times the corridor and a wall, 40 units plus
    // four walls; 24 cells of 10 units take up all 240 before any wall is counted. An infinite
    // corridor passes the test above and is stopped here.
    if (!(static_cast<float>(std::max(*width, *height)) * pitch <= kMaxExtent)) return std::nullopt;
    return MazeSize{*width, *height, *corridor};
}

void addLabMazeCommand(CLI::App& lab, int& exitCode) {
    // Shared with the callback, because the parser writes into these fields and explore reads them
    // after this function has returned.
    auto options = std::make_shared<MazeOptions>();
    CLI::App* command = lab.add_subcommand(
        "maze",
        "Let one drone or more, created at rest in a maze's entrance cells, explore the maze headless until their "
        "explorers finish or the time runs out, and summarise what they saw (exit status 0 when they finished "
        "having seen at least " +
            formatFloat(lab::scenes::kCompleteCoverage) +
            " of the maze's free cells, 3 when the time ran out, 4 when they finished having seen less, 5 when a "
            "drone ended on the floor or against a wall)");
    command
        ->add_option("--maze", options->maze,
                     "A perfect maze of W x H cells with C-unit corridors carved from --seed (default: a fixed maze "
                     "of 4 x 4 cells of 10-unit corridors)")
        ->type_name("WxH:C");
    command->add_option("--seconds", options->run.seconds, "Simulated seconds at most, up to 864000")
        ->capture_default_str();
    addSeedOption(*command, options->run.seed, "Seed of the maze and of the shared random generator");
    // The range is checked while the line is parsed, so mazeOptions sees a count of at least 1 and
    // only has to ask whether the maze has room.
    command
        ->add_option("--drones", options->drones,
                     "Drones exploring together from the entrance cells, sharing one grid, each with its graph")
        ->capture_default_str()
        ->check(CLI::Range(1, lab::navigation::dataCollector::kMaxDrones));
    command->add_option("--map", options->map, "PNG file receiving the map of the grid, the graph and the path")
        ->type_name("FILE.png");
    addTraceOption(*command, options->run.trace, "CSV file receiving one row per physics step");
    addJsonFlag(*command, options->run.json);
    addScreenshotArguments(*command, options->screenshot);
    addWindowArguments(*command, options->window);
    // exitCode is held by reference and written when the callback runs, so it has to outlive the
    // parse.
    command->callback([options, &exitCode] { exitCode = explore(*options); });
}

}  // namespace outpost::apps
