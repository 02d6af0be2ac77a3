/*
 * Shows a running flight in a desktop window and sets the pace at which it runs. The flight calls
 * afterFrame through the watch after its frames; that call takes a picture of the world, draws it
 * and returns when the flight may go on. Holding back the return is how both pause and real time
 * work, so no second thread is needed. Buttons and keys change paused_, fast_ and step_ from
 * inside frame, and afterFrame reads them once the frame is drawn. After the run, showEnd keeps
 * drawing the last picture.
 */
#include "apps/window/LabWindow.hpp"

#include <imgui.h>

#include <iostream>
#include <thread>
#include <utility>

#include <CLI/CLI.hpp>

#include "apps/window/LabOverlay.hpp"
#include "engine/core/NumberText.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/World.hpp"
#include "render/DesktopWindow.hpp"

namespace outpost::apps {

namespace {

// Behind real time by more than this (a machine too slow for it), the window gives up catching up.
constexpr std::chrono::milliseconds kMostBehind{250};
// The speed-up is averaged over at least this much wall time, so that it stays readable.
constexpr std::chrono::milliseconds kSpeedSample{500};
// Where the display gives no vertical sync (a virtual one), paused frames would spin.
constexpr std::chrono::microseconds kShortestFrame{16667};
constexpr float kPanelMargin = 10.0f;

double secondsBetween(std::chrono::steady_clock::time_point from, std::chrono::steady_clock::time_point to) {
    return std::chrono::duration<double>(to - from).count();
}

}  // namespace

// The flags are bound to the fields of arguments, which must therefore outlive the parsing. The
// needs calls make the parser refuse the other two flags without --window.
void addWindowArguments(CLI::App& command, WindowArguments& arguments) {
    CLI::Option* window = command.add_flag(
        "--window", arguments.window,
        "Show the flight in a window while it runs, from an orbit camera (keypad 4, 6, 8, 2 or the arrows), with "
        "pause, step, real time and fast; the window stays open on the final state until it is closed");
    command.add_flag("--close-at-end", arguments.closeAtEnd, "With --window: close the window as the run ends")
        ->needs(window);
    command.add_flag("--fast", arguments.fast, "With --window: start as fast as the machine allows, not in real time")
        ->needs(window);
}

std::unique_ptr<LabWindow> LabWindow::open(std::string_view command, const WindowArguments& arguments,
                                           float orbitRadius, bool& failed) {
    // Null has two meanings, which failed tells apart: false when no window was asked for, true
    // when one was but could not be opened.
    failed = false;
    if (!arguments.window) return nullptr;
    auto window = render::DesktopWindow::open("Outpost " + std::string(command), kWidth, kHeight);
    if (!window) {
        failed = true;
        std::cerr << command << ": cannot open a window, which --window needs: " << window.error() << "\n";
        return nullptr;
    }
    return std::make_unique<LabWindow>(std::move(*window), arguments, orbitRadius);
}

LabWindow::LabWindow(std::unique_ptr<render::DesktopWindow> window, const WindowArguments& arguments, float orbitRadius)
    : window_(std::move(window)), closeAtEnd_(arguments.closeAtEnd), camera_(orbitRadius), fast_(arguments.fast) {}
// Defined here, where DesktopWindow is a complete type, as unique_ptr needs to delete it.
LabWindow::~LabWindow() = default;

lab::scenes::FlightWatch LabWindow::watch(Figures figures) {
    figures_ = std::move(figures);
    // The callback captures this, so the LabWindow must stay alive and in place while the flight
    // can call it.
    return [this](engine::World& world, const engine::GameObject& drone) { afterFrame(world, drone); };
}

void LabWindow::afterFrame(engine::World& world, const engine::GameObject& drone) {
    // Once the window is closed each call returns here, so the flight is neither drawn nor slowed.
    if (!window_) return;
    simulated_ = world.time().time;
    // In fast mode most of the cost is saved by leaving before the picture is built. The simulated
    // time is stored first, so the speed measurement still counts the frames not drawn.
    if (fast_ && !paused_ && Clock::now() - lastDrawn_ < kFastDrawInterval) return;
    picture_ = render::SceneShapes::of(world);
    picture_.addSunWhenUnlit();
    LabOverlay(world).addTo(picture_);
    // Kept because later frames, paused or after the end, follow the drone without having it at
    // hand.
    subject_ = drone.transform().position();
    // Paused, the figures stay those of the frame shown, but for the speed-up falling to 0.
    do {
        // While paused, the flight is held in this loop: the same picture is redrawn and the
        // camera still turns. A step ends the loop once and leaves paused_ set, so the next
        // simulated frame is shown and held again.
        summary_ = figures_(world, drone, speedUp_);
        frame();
    } while (window_ && paused_ && !std::exchange(step_, false));
    if (!fast_ && !paused_) keepRealTime();
}

void LabWindow::keepRealTime() {
    // If the anchor was taken at 10 simulated seconds and the flight is now at 12, the frame is
    // due 2 wall seconds after the anchor.
    const auto due = anchorWall_ + std::chrono::duration_cast<Clock::duration>(
                                       std::chrono::duration<double>(simulated_ - anchorSimulated_));
    const auto now = Clock::now();
    // A delay of 100 ms is kept and made up, as the sleep below returns at once until the flight
    // is level again. Past 250 ms the anchor moves to now and the delay is forgotten, instead of
    // the flight racing to recover it.
    if (now - due > kMostBehind) {
        anchorWall_ = now;
        anchorSimulated_ = simulated_;
        return;
    }
    std::this_thread::sleep_until(due);
}

void LabWindow::showEnd(const std::string& summary) {
    // Swaps the panel's run controls for the closing notice.
    ended_ = true;
    summary_ = summary;
    while (window_ && !closeAtEnd_)
        frame();
}

void LabWindow::frame() {
    std::this_thread::sleep_until(lastDrawn_ + kShortestFrame);
    const auto now = Clock::now();
    // The camera gets wall time, not simulated time, so it turns at the same rate at any speed-up
    // and during a pause.
    const auto seconds = static_cast<float>(secondsBetween(lastDrawn_, now));
    lastDrawn_ = now;
    measureSpeed(now);
    for (const render::WindowEvent& event : window_->events())
        hear(event);
    // Closed, the window goes and the flight runs on to its end unseen.
    if (!window_) return;
    camera_.follow(subject_, seconds);
    window_->show(picture_, camera_.view(), seconds, [this] { panel(); });
}

void LabWindow::hear(const render::WindowEvent& event) {
    using Kind = render::WindowEvent::Kind;
    // Releases do not count, and neither do keys a widget has taken, so typing in the panel does
    // not pause or close.
    const bool key = event.kind == Kind::Key && event.down && !event.takenByWidgets;
    if (event.kind == Kind::Close || (key && event.name == "Escape")) {
        window_.reset();
        return;
    }
    if (key && event.name == "Space") setPaused(!paused_);
    camera_.hear(event);
}

void LabWindow::measureSpeed(Clock::time_point now) {
    if (now - sampleWall_ < kSpeedSample) return;
    // 3 simulated seconds in 0.6 wall seconds give 5. During a pause simulated_ stands still, so
    // the next sample gives 0.
    speedUp_ = (simulated_ - sampleSimulated_) / secondsBetween(sampleWall_, now);
    sampleWall_ = now;
    sampleSimulated_ = simulated_;
}

// Real time counts on from where it is resumed, never catching up on a pause.
void LabWindow::setPaused(bool paused) {
    paused_ = paused;
    anchorWall_ = Clock::now();
    anchorSimulated_ = simulated_;
}

void LabWindow::setFast(bool fast) {
    fast_ = fast;
    // Takes a new anchor without changing the pause. With the old one, a flight that ran 60
    // simulated seconds in 5 would sleep 55 seconds on its return to real time.
    setPaused(paused_);
}

// Runs inside the window's show call, so a click takes effect before afterFrame tests its loop
// again.
void LabWindow::panel() {
    // The position is set once, so the panel stays where the user drags it.
    ImGui::SetNextWindowPos({kPanelMargin, kPanelMargin}, ImGuiCond_Once);
    ImGui::Begin("Flight", nullptr, ImGuiWindowFlags_AlwaysAutoResize);
    ImGui::Text("simulated time: %s s", engine::formatDouble(simulated_).c_str());
    ImGui::Text("speed-up: %s simulated seconds per wall second",
                engine::formatFloat(static_cast<float>(speedUp_)).c_str());
    ImGui::Separator();
    ImGui::TextUnformatted(summary_.c_str());
    ImGui::Separator();
    if (ended_) {
        ImGui::TextUnformatted("The run has ended; close the window to leave.");
    } else {
        if (ImGui::Button(paused_ ? "Run" : "Pause")) setPaused(!paused_);
        ImGui::SameLine();
        if (ImGui::Button("Step")) {
            // Pausing as well makes Step work from a running flight: it advances one frame and
            // then holds.
            setPaused(true);
            step_ = true;
        }
        ImGui::SameLine();
        if (ImGui::RadioButton("Real time", !fast_)) setFast(false);
        ImGui::SameLine();
        if (ImGui::RadioButton("Fast", fast_)) setFast(true);
    }
    ImGui::TextUnformatted("Keypad 4 and 6 or the left and right arrows turn round the drone,");
    ImGui::TextUnformatted("keypad 8 and 2 or the up and down arrows come nearer and go further; Space pauses.");
    ImGui::End();
}

}  // namespace outpost::apps
