#pragma once
// Icons drawn from simple shapes where a word would not fit on a control: "pause", "next",
// "previous", "back", "close", "lock" and "crosshair", each centred in its box in one colour.

#include <string_view>

#include <imgui.h>

namespace outpost::render {

class ShapeIcons {
public:
    [[nodiscard]] static bool known(std::string_view name);
    // Draws the icon into the current window; false, drawing nothing, for a name it does not know.
    static bool draw(std::string_view name, ImVec2 topLeft, ImVec2 size, ImU32 colour);
};

}  // namespace outpost::render
