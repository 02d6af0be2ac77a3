/*
 * Gathers pointer input between frames until feed copies it into ImGui's state, which clears the
 * remembered presses and the wheel total but keeps the position and the held buttons.
 */
#include "render/PointerState.hpp"

#include <cstddef>

namespace outpost::render {

void PointerState::moveTo(float x, float y) { at_ = x < 0.0f || y < 0.0f ? ImVec2{-FLT_MAX, -FLT_MAX} : ImVec2{x, y}; }

void PointerState::setButton(Button button, bool down) {
    const auto i = static_cast<std::size_t>(button);
    held_[i] = down;
    // Survives a release, until feed has reported it once.
    pressed_[i] = pressed_[i] || down;
}

void PointerState::scroll(float dx, float dy) { wheel_ = {wheel_.x + dx, wheel_.y + dy}; }

void PointerState::feed(ImGuiIO& io) {
    io.MousePos = at_;
    for (std::size_t i = 0; i < held_.size(); ++i) {
        io.MouseDown[i] = held_[i] || pressed_[i];
        pressed_[i] = false;
    }
    io.MouseWheelH = wheel_.x;
    io.MouseWheel = wheel_.y;
    wheel_ = {};
}

}  // namespace outpost::render
