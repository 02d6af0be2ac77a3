#include "platform/render/FlowLayout.hpp"

#include <algorithm>

namespace outpost::platform {

FlowLayout::FlowLayout(float width, float margin, float spacing)
    : width_(width), margin_(margin), spacing_(spacing), cursor_(margin, margin) {}

ImVec2 FlowLayout::place(ImVec2 size) {
    // A box wider than a row still gets a row of its own rather than none.
    if (cursor_.x > margin_ && cursor_.x + size.x > width_ - margin_) breakRow();
    const ImVec2 at = cursor_;
    cursor_.x += size.x + spacing_;
    rowHeight_ = std::max(rowHeight_, size.y);
    return at;
}

void FlowLayout::breakRow() {
    if (cursor_.x <= margin_) return;
    cursor_ = {margin_, cursor_.y + rowHeight_ + spacing_};
    rowHeight_ = 0.0f;
}

}  // namespace outpost::platform
