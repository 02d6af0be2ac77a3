/*
 * Looks an icon's name up in a fixed table of painter functions and runs the match on the current
 * ImGui window's draw list. Painters give their points as fractions of the icon's side, measured
 * from its centre, and at() turns these into pixels, so one set of numbers serves every size.
 * known() and draw() share one lookup, so they agree on which names exist.
 */
#include "render/ShapeIcons.hpp"

#include <algorithm>
#include <array>
#include <functional>
#include <numbers>
#include <utility>

namespace outpost::render {

namespace {

// An icon in a square of side s about centre c, its strokes s / 9 wide.
using Painter = std::function<void(ImDrawList&, ImVec2 c, float s, ImU32 colour)>;

// With c = (50, 50) and s = 100, the fractions (-0.3, 0) give the pixel (20, 50); y grows
// downwards.
ImVec2 at(ImVec2 c, float s, float x, float y) { return {c.x + x * s, c.y + y * s}; }

void pause(ImDrawList& list, ImVec2 c, float s, ImU32 colour) {
    // Each x is a bar's left edge; the bars are 0.14 wide, so they span -0.22 to -0.08 and 0.08 to
    // 0.22, symmetric about the centre.
    for (const float x : {-0.22f, 0.08f})
        list.AddRectFilled(at(c, s, x, -0.32f), at(c, s, x + 0.14f, 0.32f), colour, s * 0.03f);
}

void next(ImDrawList& list, ImVec2 c, float s, ImU32 colour) {
    list.AddTriangleFilled(at(c, s, -0.2f, -0.32f), at(c, s, 0.28f, 0.0f), at(c, s, -0.2f, 0.32f), colour);
}

void previous(ImDrawList& list, ImVec2 c, float s, ImU32 colour) {
    list.AddTriangleFilled(at(c, s, 0.2f, -0.32f), at(c, s, -0.28f, 0.0f), at(c, s, 0.2f, 0.32f), colour);
}

void back(ImDrawList& list, ImVec2 c, float s, ImU32 colour) {
    const float width = s / 9.0f;
    // The shaft starts at -0.28, just inside the tip at -0.3 where the two head strokes meet.
    list.AddLine(at(c, s, -0.28f, 0.0f), at(c, s, 0.3f, 0.0f), colour, width);
    list.AddLine(at(c, s, -0.3f, 0.0f), at(c, s, -0.06f, -0.24f), colour, width);
    list.AddLine(at(c, s, -0.3f, 0.0f), at(c, s, -0.06f, 0.24f), colour, width);
}

void close(ImDrawList& list, ImVec2 c, float s, ImU32 colour) {
    const float width = s / 9.0f;
    list.AddLine(at(c, s, -0.25f, -0.25f), at(c, s, 0.25f, 0.25f), colour, width);
    list.AddLine(at(c, s, -0.25f, 0.25f), at(c, s, 0.25f, -0.25f), colour, width);
}

void lock(ImDrawList& list, ImVec2 c, float s, ImU32 colour) {
    list.AddRectFilled(at(c, s, -0.26f, -0.04f), at(c, s, 0.26f, 0.34f), colour, s * 0.05f);
    constexpr float kPi = std::numbers::pi_v<float>;
    // ImGui's angles turn from right towards down, so pi to 2 pi runs from the left over the top
    // to the right.
    list.PathArcTo(at(c, s, 0.0f, -0.06f), s * 0.17f, kPi, 2.0f * kPi);
    list.PathStroke(colour, 0, s / 10.0f);
}

// Four strokes round a gap and a dot, dark-edged so it reads on any picture.
void crosshair(ImDrawList& list, ImVec2 c, float s, ImU32 colour) {
    const ImU32 edge = IM_COL32(0, 0, 0, 140);
    const std::array<std::pair<ImVec2, ImVec2>, 4> strokes{{{{-0.45f, 0.0f}, {-0.14f, 0.0f}},
                                                            {{0.14f, 0.0f}, {0.45f, 0.0f}},
                                                            {{0.0f, -0.45f}, {0.0f, -0.14f}},
                                                            {{0.0f, 0.14f}, {0.0f, 0.45f}}}};
    // The wider dark pass covers all four strokes before the coloured one goes on top. With s = 90
    // the widths are 12 and 10, which leaves a dark pixel along each side.
    for (const float width : {s / 9.0f + 2.0f, s / 9.0f}) {
        for (const auto& [from, to] : strokes)
            list.AddLine(at(c, s, from.x, from.y), at(c, s, to.x, to.y), width > s / 9.0f ? edge : colour, width);
    }
    list.AddCircleFilled(c, s * 0.05f + 1.0f, edge);
    list.AddCircleFilled(c, s * 0.05f, colour);
}

// A new icon needs a painter, an entry here and a larger array size; a size raised without an
// entry would leave an empty Painter.
const std::array<std::pair<std::string_view, Painter>, 7> kIcons{{{"pause", pause},
                                                                  {"next", next},
                                                                  {"previous", previous},
                                                                  {"back", back},
                                                                  {"close", close},
                                                                  {"lock", lock},
                                                                  {"crosshair", crosshair}}};

const Painter* painterOf(std::string_view name) {
    const auto found =
        std::find_if(kIcons.begin(), kIcons.end(), [name](const auto& icon) { return icon.first == name; });
    return found == kIcons.end() ? nullptr : &found->second;
}

}  // namespace

bool ShapeIcons::known(std::string_view name) { return painterOf(name) != nullptr; }

bool ShapeIcons::draw(std::string_view name, ImVec2 topLeft, ImVec2 size, ImU32 colour) {
    const Painter* painter = painterOf(name);
    if (!painter) return false;
    // The shorter side sets the scale, so a 40 by 20 box gets an icon of side 20 in its middle,
    // not a stretched one.
    const ImVec2 centre{topLeft.x + size.x / 2.0f, topLeft.y + size.y / 2.0f};
    (*painter)(*ImGui::GetWindowDrawList(), centre, std::min(size.x, size.y), colour);
    return true;
}

}  // namespace outpost::render
