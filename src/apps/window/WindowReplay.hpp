#pragma once
// What a window's player did, kept and played again: the window's events as the controls took
// them and the widgets' actions as they were carried out, each with the world's frame count
// when it came, in the words of a session record's "window" and "widget" channels. A replay
// hands the same events to controls of its own and carries out the same actions before the
// frames they came before, so the world goes exactly as it went.

#include <cstddef>
#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "apps/play/SessionRecord.hpp"
#include "apps/window/WindowControls.hpp"
#include "render/WindowEvent.hpp"

namespace outpost::engine {
class World;
}  // namespace outpost::engine

namespace outpost::apps {

class WindowReplay {
public:
    static constexpr std::string_view kEvents = "window";
    static constexpr std::string_view kWidgets = "widget";

    // An event in a record's words, and back; nullopt for words that are no event.
    [[nodiscard]] static std::string said(const render::WindowEvent& event);
    [[nodiscard]] static std::optional<render::WindowEvent> eventIn(std::string_view said);
    // Carries out a widget action in a record's words on the world; false when the words name
    // no action or no widget.
    static bool carryOut(engine::World& world, std::string_view said);

    WindowReplay(engine::World& world, const SessionRecord& record);

    // Hands over what came before the world's next frame.
    void beforeFrame();
    // What the controls do over a frame of seconds, as the window's own do.
    void step(float seconds) { controls_.step(seconds); }
    // Whether the world has run the record's frames.
    [[nodiscard]] bool done() const;
    // Runs the record's frames headless, each frameSeconds long, with beforeEach (the bot, for
    // one) before each as the window calls its own.
    void play(float frameSeconds, const std::function<void()>& beforeEach);
    // The first input that could not be played, or empty.
    [[nodiscard]] const std::string& fault() const { return fault_; }

private:
    engine::World& world_;
    const SessionRecord& record_;
    WindowControls controls_;
    std::size_t next_ = 0;
    std::string fault_;
};

}  // namespace outpost::apps
