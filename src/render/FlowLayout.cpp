#include "render/FlowLayout.hpp"

#include <algorithm>

namespace outpost::render {

FlowLayout::FlowLayout(ImVec2 start, float right, float spacing)
    : left_(start.x), right_(right), spacing_(spacing), cursor_(start) {}

ImVec2 FlowLayout::place(ImVec2 size) {
    // A box wider than a row still gets a row of its own rather than none.
    if (cursor_.x > left_ && cursor_.x + size.x > right_) breakRow();
    const ImVec2 at = cursor_;
    cursor_.x += size.x + spacing_;
    rowHeight_ = std::max(rowHeight_, size.y);
    return at;
}

void FlowLayout::breakRow() {
    if (cursor_.x <= left_) return;
    cursor_ = {left_, cursor_.y + rowHeight_ + spacing_};
    rowHeight_ = 0.0f;
}

}  // namespace outpost::render
