#pragma once
// The world's input as named buttons, keys and axes, set by whoever drives the world (a
// test, the driver, a window) and read by components. A press or release counts for the
// whole of the next frame that begins after it, so every component sees it exactly once
// whatever its place in the update order; pressing and releasing between two frames is a
// tap that shows as both went-down and went-up in the next frame. The held state itself
// reads as set at once.

#include <map>
#include <string>
#include <string_view>

#include "engine/core/Vec3.hpp"

namespace outpost::engine {

class Input {
    struct Switch;

public:
    // Screen position of the pointer in pixels, from the bottom left.
    Vec3 mousePosition;

    // Called by the world as a frame begins, before any component runs.
    void beginFrame() { ++frame_; }

    void setButton(std::string_view name, bool held) { set(buttons_, name, held); }
    [[nodiscard]] bool getButton(std::string_view name) const { return held(buttons_, name); }
    [[nodiscard]] bool getButtonDown(std::string_view name) const { return wentDown(buttons_, name); }
    [[nodiscard]] bool getButtonUp(std::string_view name) const { return wentUp(buttons_, name); }

    // A named button found once, for code that reads it every frame: reads through it skip the
    // look-up by name. It stays valid as long as this Input; finding a button that was never
    // set changes nothing any reader sees.
    class Button {
    public:
        Button() = default;

    private:
        friend class Input;
        explicit Button(const Switch& state) : state_(&state) {}
        const Switch* state_ = nullptr;
    };
    [[nodiscard]] Button button(std::string_view name) { return Button(entry(buttons_, name)); }
    [[nodiscard]] bool getButton(Button button) const { return button.state_->held; }
    [[nodiscard]] bool getButtonDown(Button button) const { return button.state_->downFrame == frame_; }
    [[nodiscard]] bool getButtonUp(Button button) const { return button.state_->upFrame == frame_; }

    void setKey(std::string_view name, bool held) { set(keys_, name, held); }
    [[nodiscard]] bool getKey(std::string_view name) const { return held(keys_, name); }
    [[nodiscard]] bool getKeyDown(std::string_view name) const { return wentDown(keys_, name); }
    [[nodiscard]] bool getKeyUp(std::string_view name) const { return wentUp(keys_, name); }

    void setAxis(std::string_view name, float value) { axes_.insert_or_assign(std::string(name), value); }
    // Axes never set read 0.
    [[nodiscard]] float getAxis(std::string_view name) const;

private:
    struct Switch {
        bool held = false;
        long downFrame = -1;  // the input frame the last press counts in, -1 for none
        long upFrame = -1;    // the input frame the last release counts in, -1 for none
    };
    using Switches = std::map<std::string, Switch, std::less<>>;

    static Switch& entry(Switches& switches, std::string_view name);
    void set(Switches& switches, std::string_view name, bool held);
    [[nodiscard]] static const Switch* lookUp(const Switches& switches, std::string_view name);
    [[nodiscard]] static bool held(const Switches& switches, std::string_view name);
    [[nodiscard]] bool wentDown(const Switches& switches, std::string_view name) const;
    [[nodiscard]] bool wentUp(const Switches& switches, std::string_view name) const;

    long frame_ = 0;
    Switches buttons_;
    Switches keys_;
    std::map<std::string, float, std::less<>> axes_;
};

}  // namespace outpost::engine
