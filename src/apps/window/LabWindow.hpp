#pragma once
// --window [--fast] [--close-at-end]: a laboratory flight watched in a desktop window while it runs, in 3-D
// with the laboratory's overlay, from the orbit camera, beside a panel of its time, its speed-up
// and its summary so far, with pause, one-frame steps, real time and as fast as it can go. The
// window only paces the frames and reads the world between them, so the flight's results are the
// same as without it.

#include <chrono>
#include <functional>
#include <memory>
#include <string>
#include <string_view>

#include "apps/window/LabCamera.hpp"
#include "engine/core/Vec3.hpp"
#include "lab/scenes/LabWorld.hpp"
#include "render/SceneShapes.hpp"

namespace CLI {
class App;
}  // namespace CLI

namespace outpost::render {
class DesktopWindow;
}  // namespace outpost::render
namespace outpost::engine {
class GameObject;
class World;
}  // namespace outpost::engine

namespace outpost::apps {

struct WindowArguments {
    bool window = false;
    bool closeAtEnd = false;
    bool fast = false;
};

// Adds --window, --fast and --close-at-end, after --screenshot where the command has it: the two
// do not go together.
void addWindowArguments(CLI::App& command, WindowArguments& arguments);

class LabWindow {
public:
    // Pixels.
    static constexpr int kWidth = 1280;
    static constexpr int kHeight = 720;
    // As fast as it can go, the picture is drawn this often and the frames between run unseen.
    static constexpr std::chrono::milliseconds kFastDrawInterval{33};

    // The command's summary as it would print it after the frames flown so far, speedUp standing
    // for its simulated seconds per wall second.
    using Figures = std::function<std::string(engine::World&, const engine::GameObject& drone, double speedUp)>;

    // Null when no window was asked for, or, with failed set and the reason printed after the
    // command's name, when none can be opened (no display). The camera starts orbitRadius from
    // the drone.
    static std::unique_ptr<LabWindow> open(std::string_view command, const WindowArguments& arguments,
                                           float orbitRadius, bool& failed);
    LabWindow(std::unique_ptr<render::DesktopWindow> window, const WindowArguments& arguments, float orbitRadius);
    ~LabWindow();
    LabWindow(const LabWindow&) = delete;
    LabWindow& operator=(const LabWindow&) = delete;

    // What the flight shows the window after each frame; the window must outlive the flight.
    [[nodiscard]] lab::scenes::FlightWatch watch(Figures figures);
    // After the run: its last picture beside the summary it printed, until the window is closed
    // (at once with --close-at-end, or when it was closed during the run).
    void showEnd(const std::string& summary);

private:
    using Clock = std::chrono::steady_clock;

    void afterFrame(engine::World& world, const engine::GameObject& drone);
    void keepRealTime();
    void frame();
    void hear(const render::WindowEvent& event);
    void measureSpeed(Clock::time_point now);
    void setPaused(bool paused);
    void setFast(bool fast);
    void panel();

    std::unique_ptr<render::DesktopWindow> window_;
    bool closeAtEnd_ = false;
    LabCamera camera_;
    Figures figures_;
    render::SceneShapes picture_;
    engine::Vec3 subject_;
    std::string summary_;
    double simulated_ = 0.0;
    bool paused_ = false;
    bool fast_ = false;
    bool step_ = false;
    bool ended_ = false;
    // The flight's first frame is drawn at once, even as fast as it can go.
    Clock::time_point lastDrawn_ = Clock::now() - kFastDrawInterval;
    // Real time keeps the simulated time this far on from the wall time it was anchored at.
    Clock::time_point anchorWall_ = Clock::now();
    double anchorSimulated_ = 0.0;
    Clock::time_point sampleWall_ = Clock::now();
    double sampleSimulated_ = 0.0;
    double speedUp_ = 0.0;
};

}  // namespace outpost::apps
