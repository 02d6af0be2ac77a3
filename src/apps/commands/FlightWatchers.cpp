/*
 * Sets up the picture first and the window second, keeping both as members for the length of the
 * flight.
 */
#include "apps/commands/FlightWatchers.hpp"

#include "apps/cli/ExitCode.hpp"
#include "apps/window/LabOverlay.hpp"

namespace outpost::apps {

int FlightWatchers::open(std::string_view command, const ScreenshotArguments& picture, const WindowArguments& window,
                         float orbitRadius, lab::scenes::LabRunOptions& run) {
    Screenshot::Setup setup{};
    shot_ = Screenshot::prepare(command, picture, run.seconds, setup);
    // Leaving here means that a picture refused or failed opens no window.
    if (setup != Screenshot::Setup::Ready) return setup == Screenshot::Setup::Refused ? kExitRefused : kExitFailed;
    if (shot_) {
        shot_->overlay = LabOverlay::add;
        run.snapshot = shot_->snapshot();
    }
    bool failed = false;
    window_ = LabWindow::open(command, window, orbitRadius, failed);
    // A null window_ is no failure in itself, so failed decides the status.
    return failed ? kExitFailed : kExitOk;
}

}  // namespace outpost::apps
