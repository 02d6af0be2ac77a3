#pragma once
// Places boxes of the screen's widgets one after another from left to right, starting a new
// row when a box would pass the right margin or a group asks for one, as text flows on a page.

#include <imgui.h>

namespace outpost::render {

class FlowLayout {
public:
    // Rows start at start.x and end at right; the first row at start.y.
    FlowLayout(ImVec2 start, float right, float spacing);

    // The top-left corner of a box of that size, after the boxes placed before it.
    ImVec2 place(ImVec2 size);
    // The next box starts a row of its own (nothing happens on a row still empty).
    void breakRow();

private:
    float left_;
    float right_;
    float spacing_;
    ImVec2 cursor_;
    float rowHeight_ = 0.0f;
};

}  // namespace outpost::render
