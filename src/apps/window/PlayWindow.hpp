#pragma once
// The game played in a desktop window at real time: each drawn frame hands the window's
// events to the controls, runs as many logic frames of the headless session's fixed length as
// the real time since the last drawn frame asks for (a few at most, so a stalled window slows
// the game instead of racing it), and draws the world from its main camera with the screen's
// widgets over it, where the mouse works them as a touch does. Where the machine has a sound
// output the world is heard as well. Drawing and sound only read the world, so the logic goes
// exactly as it does headless.

#include <functional>
#include <memory>
#include <optional>
#include <string>
#include <string_view>

#include "apps/window/WindowControls.hpp"
#include "apps/window/WindowReplay.hpp"
#include "apps/window/WorldSound.hpp"
#include "engine/core/Result.hpp"
#include "render/AudioDevice.hpp"
#include "render/DesktopWindow.hpp"
#include "render/Mixer.hpp"
#include "render/ScreenWidgets.hpp"
#include "render/View.hpp"

namespace outpost::engine {
class World;
}  // namespace outpost::engine

namespace outpost::apps {

class PlayWindow {
public:
    // Pixels.
    static constexpr int kWidth = 1280;
    static constexpr int kHeight = 720;
    // Logic frames one drawn frame may catch up on.
    static constexpr int kMostFramesPerDraw = 4;

    // Fails when there is no display to open the window on.
    static engine::Result<std::unique_ptr<PlayWindow>> open(engine::World& world, float frameSeconds);
    ~PlayWindow();
    PlayWindow(const PlayWindow&) = delete;
    PlayWindow& operator=(const PlayWindow&) = delete;

    // Called before every logic frame, as a player at the controls acts (the bot, say).
    std::function<void()> beforeFrame;
    // Called with every event the controls take and every action on a widget, in the words of
    // a session record's channels, as a record of the session keeps them.
    std::function<void(std::string_view channel, const std::string& said)> onInput;

    // From now on the window only shows: the player's events and widgets change nothing, and
    // the replay hands over what the recorded player did, until the recorded frames have run.
    void watch(WindowReplay& replay);

    // One drawn frame, realSeconds after the last; false once the window is closed or the game
    // has asked to quit.
    bool advance(double realSeconds);
    // Drawn frames at the display's pace until advance says stop, or a stop signal comes.
    void run();

    // The screen's widgets, as the last drawn frame laid them out.
    [[nodiscard]] const render::ScreenWidgets& screen() const { return screen_; }

    // The window that open found; frameSeconds is the length of a logic frame.
    PlayWindow(engine::World& world, float frameSeconds, std::unique_ptr<render::DesktopWindow> window);

    // Whether the world is heard.
    [[nodiscard]] bool audible() const { return sound_.has_value(); }

private:
    void handEvents();
    void runLogic(double realSeconds);
    void draw(float seconds);

    engine::World& world_;
    float frameSeconds_;
    std::unique_ptr<render::DesktopWindow> window_;
    WindowControls controls_;
    // The touch controls and menus, which the window's own pointer operates.
    render::ScreenWidgets screen_;
    // Real time not yet run as logic frames.
    double owed_ = 0.0;
    // Where the last main camera looked from, for the frames a scene shows none.
    render::View view_;
    bool closed_ = false;
    // The sound, where there is an output: the device plays what the mixer mixes from the world.
    render::Mixer mixer_;
    std::unique_ptr<render::AudioDevice> audio_;
    std::optional<WorldSound> sound_;
    WindowReplay* replay_ = nullptr;
};

}  // namespace outpost::apps
