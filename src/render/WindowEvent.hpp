#pragma once
// What a desktop window heard from its devices, in the engine's own terms, so that what drives
// a world from a window needs no windowing library of its own.

#include <string>

namespace outpost::render {

struct WindowEvent {
    enum class Kind { Close, Key, PointerMove, PointerButton, Wheel, PadAxis, PadButton };

    Kind kind = Kind::Close;
    // Key: the engine's key name ("W", "Escape", "Keypad4", "UpArrow"); PadAxis and PadButton:
    // the game pad's control ("leftx", "righty", "a", "start" ...).
    std::string name;
    // Key, PointerButton, PadButton: pressed rather than released.
    bool down = false;
    // PointerButton: 1 left, 2 middle, 3 right.
    int button = 0;
    // Pointer events: the pointer in pixels from the window's top-left corner. Wheel: the
    // scroll. PadAxis: the axis's value in x, -1..+1.
    float x = 0.0f;
    float y = 0.0f;
    // PointerMove: the motion since the last one, in pixels, right and down positive.
    float dx = 0.0f;
    float dy = 0.0f;
    // Whether the window's widgets took it (the pointer is over one, or one is being dragged),
    // so that the world beneath should not see it as well.
    bool takenByWidgets = false;
};

}  // namespace outpost::render
