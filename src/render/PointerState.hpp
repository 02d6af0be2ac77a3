#pragma once
// The pointer as ImGui is to see it when the next frame begins: where it is, which buttons are
// held and how far the wheel turned since the last frame. A press released before that frame
// still holds its button down for it, so a quick click is never lost.

#include <array>
#include <cfloat>

#include <imgui.h>

namespace outpost::render {

class PointerState {
public:
    enum class Button { Left, Right, Middle };

    // A negative coordinate puts the pointer off the picture.
    void moveTo(float x, float y);
    void setButton(Button button, bool down);
    void scroll(float dx, float dy);
    // Hands the state to ImGui for the frame about to begin.
    void feed(ImGuiIO& io);

private:
    ImVec2 at_{-FLT_MAX, -FLT_MAX};
    // In ImGui's order of buttons, which is Button's.
    std::array<bool, 3> held_{};
    std::array<bool, 3> pressed_{};
    ImVec2 wheel_{};
};

}  // namespace outpost::render
