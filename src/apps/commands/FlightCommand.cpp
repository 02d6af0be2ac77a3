/*
 * Gathers the options of a flight command from three groups, and words its progress.
 */
#include "apps/commands/FlightCommand.hpp"

#include <utility>

#include <CLI/CLI.hpp>

#include "engine/core/NumberText.hpp"

namespace outpost::apps {

void addFlightCommandArguments(CLI::App& command, FlightCommandArguments& arguments, std::string_view settles,
                               std::string_view traces, std::function<int()> run, int& exitCode) {
    addScreenshotArguments(command, arguments.screenshot);
    addWindowArguments(command, arguments.window);
    // Only this group receives run and exitCode, so it alone sets what the command does once
    // parsed. The options write into arguments, which must outlive the parse.
    addFlightArguments(command, arguments.flight, settles, traces, std::move(run), exitCode);
}

std::string flightProgressText(double simulated, double seconds) {
    return "simulated " + engine::formatDouble(simulated) + " s of " + engine::formatDouble(seconds) + " s";
}

}  // namespace outpost::apps
