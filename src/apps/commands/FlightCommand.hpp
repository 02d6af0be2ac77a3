#pragma once
// What `lab fly` and `lab circuit` share: the options besides their own, and their run, which
// flies the drone with the picture and the window asked for, traces it, prints its summary and
// answers the exit status. A command says only what is its own: its name, its trace, its flight,
// its figures and its two summaries.

#include <functional>
#include <iostream>
#include <optional>
#include <string>
#include <string_view>

#include "apps/commands/FlightWatchers.hpp"
#include "apps/commands/LabArguments.hpp"
#include "apps/window/LabWindow.hpp"
#include "apps/window/Screenshot.hpp"

namespace CLI {
class App;
}  // namespace CLI

namespace outpost::apps {

// What a flight command reads besides its own options.
struct FlightCommandArguments {
    FlightArguments flight;
    ScreenshotArguments screenshot;
    WindowArguments window;
};

// Adds --screenshot and --window with theirs, then the options of addFlightArguments.
void addFlightCommandArguments(CLI::App& command, FlightCommandArguments& arguments, std::string_view settles,
                               std::string_view traces, std::function<int()> run, int& exitCode);

// The status line of a flight: how far it is of its seconds.
std::string flightProgressText(double simulated, double seconds);

template <class Options, class Result>
struct FlightCommand {
    std::string_view name;  // "lab fly"
    TraceFormat trace;
    Result (*fly)(const Options&);
    // The figures after the frames flown so far, which the window shows.
    Result (*figures)(engine::World&, const engine::GameObject& drone);
    std::string (*summary)(const Result&, double settle);
    std::string (*json)(const Result&);
};

// Flies the flight the arguments ask for, or answers kExitRefused when there is none and
// kExitFailed when its gains file holds no gains (the reason already said); the summary goes to
// standard output and the window, and the status says whether the flight flew with every number
// finite and its picture, if asked for, was written.
template <class Options, class Result>
int runFlightCommand(const FlightCommand<Options, Result>& command, const FlightCommandArguments& arguments,
                     std::optional<Options> flight) {
    if (!flight) return kExitRefused;
    const FlightArguments& asked = arguments.flight;
    if (!readGains(command.name, asked.gains, flight->run)) return kExitFailed;
    const auto text = [&command, &asked](const Result& r) {
        return asked.json ? command.json(r) : command.summary(r, asked.settle);
    };
    FlightWatchers watchers;
    if (const int refused =
            watchers.prepare(command.name, arguments.screenshot, arguments.window, flight->run, command.figures, text))
        return refused;
    const std::optional<Result> result =
        flyTraced(command.name, asked, command.trace, flightProgressText, *flight, command.fly);
    std::string summary;
    if (result) std::cout << (summary = text(*result)) << std::flush;
    if (LabWindow* window = watchers.window()) window->showEnd(summary);
    // A flight whose numbers broke down failed, whatever its figures read.
    const int status = result && result->allFinite ? kExitOk : kExitFailed;
    return Screenshot::statusOf(watchers.shot(), status, kExitFailed);
}

}  // namespace outpost::apps
