#pragma once
// How a desktop's devices play the game: the keyboard, the mouse and a game pad turned into
// what a touch screen gives the player (the input component's handlers, the on-screen stick,
// the camera's touch drag) and into the world's named buttons and keys. The on-screen
// controls themselves are clicked and dragged through the window's widgets; what the widgets
// take never reaches these bindings.
//
// Keyboard: every key is the world's key of that name (so Escape is the back key); W, A, S, D
// hold the named buttons "Forward", "Left", "Back", "Right"; R reloads while held.
// Mouse: the left button fires while held; moving with the right button held turns the
// view, a pixel of motion as a pixel of touch drag.
// Game pad: the left stick pushes the on-screen stick, the right stick turns the view, the
// right trigger fires, "x" reloads and "b" is the back key.

#include <array>
#include <cstddef>

#include "render/WindowEvent.hpp"

namespace outpost::engine {
class World;
}  // namespace outpost::engine

namespace outpost::apps {

class WindowControls {
public:
    // A pad stick nearer its centre than this reads as at rest.
    static constexpr float kPadDeadZone = 0.2f;
    // A trigger pulled beyond this (0 released .. 1 full) fires.
    static constexpr float kTriggerPull = 0.5f;
    // The right stick held fully over turns the view as a touch dragging this many pixels a second.
    static constexpr float kPadLookPixelsPerSecond = 600.0f;

    explicit WindowControls(engine::World& world) : world_(world) {}

    // Hands one of the window's events to the game, between two logic frames.
    void take(const render::WindowEvent& event);
    // Before each logic frame of seconds: what a held pad stick does over time.
    void step(float seconds);

private:
    void key(const render::WindowEvent& event);
    void pointerButton(const render::WindowEvent& event);
    void pointerMove(const render::WindowEvent& event);
    void padAxis(const render::WindowEvent& event);
    void padButton(const render::WindowEvent& event);
    // The input component's handlers, called as the control goes down or up.
    void applyFire() const;
    void applyReload() const;
    void movePadStick();
    void look(float dx, float dy) const;

    // A control that the pad and the mouse or keyboard may hold at once: it is held while
    // either holds it, so that letting go of one does not release the other.
    struct SharedHold {
        std::array<bool, 2> by{};
        // Whether the control as a whole went down or up.
        bool set(std::size_t device, bool down);
        [[nodiscard]] bool held() const { return by[0] || by[1]; }
    };

    engine::World& world_;
    bool looking_ = false;
    SharedHold fire_;
    SharedHold reload_;
    // The pad's sticks, -1..+1, right and down positive as the pad reports them.
    float leftX_ = 0.0f;
    float leftY_ = 0.0f;
    float rightX_ = 0.0f;
    float rightY_ = 0.0f;
    // Whether the left stick is what holds the on-screen stick off its centre.
    bool padMoving_ = false;
};

}  // namespace outpost::apps
