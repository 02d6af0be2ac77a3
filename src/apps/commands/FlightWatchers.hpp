#pragma once
// What a laboratory flight is watched through besides its summary: the picture asked for, with
// the laboratory's overlay, and the window, both handed to the run's options before it flies.
// Each must outlive the flight, so the watchers stay where they are made.

#include <memory>
#include <optional>
#include <string>
#include <string_view>
#include <utility>

#include "apps/cli/ExitCode.hpp"
#include "apps/commands/LabArguments.hpp"
#include "apps/window/LabCamera.hpp"
#include "apps/window/LabWindow.hpp"
#include "apps/window/Screenshot.hpp"

namespace outpost::apps {

class FlightWatchers {
public:
    FlightWatchers() = default;
    FlightWatchers(const FlightWatchers&) = delete;
    FlightWatchers& operator=(const FlightWatchers&) = delete;

    // Prepares the picture asked for, handing its snapshot to the run, and opens the window
    // with its camera orbitRadius from the drone; 0, or the command's exit status when the
    // picture is refused or cannot be taken or no window can be opened.
    int open(std::string_view command, const ScreenshotArguments& picture, const WindowArguments& window,
             float orbitRadius, lab::scenes::LabRunOptions& run);
    // As open, and the window watches the flight: resultOf reads its result so far and text
    // prints it as the command does.
    template <class ResultOf, class Text>
    int prepare(std::string_view command, const ScreenshotArguments& picture, const WindowArguments& window,
                lab::scenes::LabRunOptions& run, ResultOf resultOf, Text text);

    [[nodiscard]] std::optional<Screenshot>& shot() { return shot_; }
    [[nodiscard]] LabWindow* window() const { return window_.get(); }

private:
    std::optional<Screenshot> shot_;
    std::unique_ptr<LabWindow> window_;
};

template <class ResultOf, class Text>
int FlightWatchers::prepare(std::string_view command, const ScreenshotArguments& picture, const WindowArguments& window,
                            lab::scenes::LabRunOptions& run, ResultOf resultOf, Text text) {
    if (const int refused = open(command, picture, window, LabCamera::kFlightRadius, run)) return refused;
    if (window_) {
        run.watch = window_->watch([resultOf = std::move(resultOf), text = std::move(text)](
                                       engine::World& world, const engine::GameObject& drone, double speedUp) {
            auto result = resultOf(world, drone);
            result.simSecondsPerWallSecond = speedUp;
            return text(result);
        });
    }
    return kExitOk;
}

}  // namespace outpost::apps
