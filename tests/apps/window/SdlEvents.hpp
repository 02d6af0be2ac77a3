#pragma once
// Events pushed through SDL's queue, as a user's keys and mouse reach a window.

#include <SDL.h>

namespace outpost::testing {

inline void pushEvent(SDL_Event e) { SDL_PushEvent(&e); }

inline void pushKey(SDL_Keycode key, bool down) {
    SDL_Event e{};
    e.type = down ? SDL_KEYDOWN : SDL_KEYUP;
    e.key.keysym.sym = key;
    e.key.keysym.scancode = SDL_GetScancodeFromKey(key);
    pushEvent(e);
}

// A motion moves by 10 pixels to the right, so a drag with the right button turns the view.
inline void pushPointer(Uint32 type, int x, int y, Uint8 button = SDL_BUTTON_LEFT) {
    SDL_Event e{};
    e.type = type;
    if (type == SDL_MOUSEMOTION) {
        e.motion.x = x;
        e.motion.y = y;
        e.motion.xrel = 10;
    } else {
        e.button.button = button;
        e.button.x = x;
        e.button.y = y;
    }
    pushEvent(e);
}

}  // namespace outpost::testing
