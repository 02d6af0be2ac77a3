/*
 * Draws widgets straight onto the current ImGui window's draw list and keeps no state between
 * calls, so the drawing methods need an open frame. Text takes one path: lines() breaks it,
 * measure() sums the lines, fitted() shrinks the font size to a box, and text() centres and draws
 * the lines. buttonFace() puts a label from that path, or a shape icon, on a face coloured by the
 * control's state, which the caller passes in as Look.
 */
#include "render/WidgetPainter.hpp"

#include <algorithm>
#include <cfloat>
#include <cmath>
#include <numbers>
#include <sstream>

#include "render/ShapeIcons.hpp"

namespace outpost::render {

namespace {

const ImU32 kShadow = IM_COL32(0, 0, 0, 170);
const ImU32 kLabel = IM_COL32(255, 255, 255, 255);
const ImU32 kDimmedLabel = IM_COL32(200, 200, 205, 150);
const ImU32 kEdge = IM_COL32(255, 255, 255, 70);
const ImU32 kAttention = IM_COL32(255, 204, 51, 255);
const ImU32 kTrack = IM_COL32(0, 0, 0, 140);
const ImVec4 kFace{0.11f, 0.13f, 0.17f, 0.82f};
// The share of a face's height its label takes, and of its side an icon takes.
constexpr float kLabelShare = 0.38f;
constexpr float kIconShare = 0.62f;
constexpr float kRounding = 0.24f;

ImVec2 bottomRight(ImVec2 topLeft, ImVec2 size) { return {topLeft.x + size.x, topLeft.y + size.y}; }

// The zero turns off ImGui's own wrapping, so the line is measured unbroken.
float widthOf(const std::string& line, float pixels) {
    return WidgetPainter::font()->CalcTextSizeA(pixels, FLT_MAX, 0.0f, line.c_str()).x;
}

// Words added to a line while it stays within width; a word wider than width gets a line alone.
void breakLine(const std::string& line, float pixels, float width, std::vector<std::string>& out) {
    // Reading word by word turns runs of spaces into single ones, even when no width is set.
    std::istringstream words(line);
    std::string current;
    for (std::string word; words >> word;) {
        const std::string longer = current.empty() ? word : current + " " + word;
        // Without the test for an empty line, a first word wider than width would put a blank line
        // above itself. With width 100, a space of 5 and words 60, 30 and 50 wide, the first two
        // share a line (95) and the third starts another.
        if (!current.empty() && width > 0.0f && widthOf(longer, pixels) > width) {
            out.push_back(current);
            current = word;
        } else {
            current = longer;
        }
    }
    // Pushed even when empty, so a blank line in the text keeps its height.
    out.push_back(current);
}

// Alpha stays as it is. A channel pushed above 1 is clamped later by ColorConvertFloat4ToU32.
ImVec4 scaled(ImVec4 c, float by) { return {c.x * by, c.y * by, c.z * by, c.w}; }

}  // namespace

ImFont* WidgetPainter::font() {
    const ImFontAtlas& atlas = *ImGui::GetIO().Fonts;
    // Relies on the order in which UiLayer loads fonts: ImGui's default first, the label font
    // second. Another font loaded between them would take over the labels.
    return atlas.Fonts.Size > 1 ? atlas.Fonts[1] : ImGui::GetFont();
}

std::vector<std::string> WidgetPainter::lines(const std::string& text, float pixels, float width) {
    std::vector<std::string> out;
    std::istringstream paragraphs(text);
    for (std::string line; std::getline(paragraphs, line);)
        breakLine(line, pixels, width, out);
    // Empty text still counts as one line, so measure() gives it a height of one line.
    if (out.empty()) out.emplace_back();
    return out;
}

ImVec2 WidgetPainter::measure(const std::string& text, float pixels, float width) {
    ImVec2 size{0.0f, 0.0f};
    for (const std::string& line : lines(text, pixels, width)) {
        size.x = std::max(size.x, widthOf(line, pixels));
        // Lines sit exactly pixels apart, as in text(); the two must change together or centring
        // and fitting go wrong.
        size.y += pixels;
    }
    return size;
}

float WidgetPainter::fitted(const std::string& text, float pixels, ImVec2 box) {
    const ImVec2 size = measure(text, pixels);
    // Empty text has no width, and the division below would be by zero.
    if (size.x <= 0.0f || size.y <= 0.0f) return pixels;
    // Text 200 by 34 at 34 pixels in a box 100 by 40 is scaled by 0.5 to 17; the 1.0f in the list
    // keeps it from growing to fill a larger box.
    return std::max(1.0f, pixels * std::min({1.0f, box.x / size.x, box.y / size.y}));
}

void WidgetPainter::text(const std::string& text, ImVec2 topLeft, ImVec2 size, float pixels, ImU32 colour, bool wrap) {
    const std::vector<std::string> all = lines(text, pixels, wrap ? size.x : 0.0f);
    ImDrawList& list = *ImGui::GetWindowDrawList();
    const float offset = std::max(1.0f, pixels / 16.0f);
    // Two lines of 20 pixels in a box 100 high start 30 below its top.
    float y = topLeft.y + (size.y - pixels * static_cast<float>(all.size())) / 2.0f;
    for (const std::string& line : all) {
        const ImVec2 at{topLeft.x + (size.x - widthOf(line, pixels)) / 2.0f, y};
        // The shadow goes first, so the text covers it.
        list.AddText(font(), pixels, {at.x + offset, at.y + offset}, kShadow, line.c_str());
        list.AddText(font(), pixels, at, colour, line.c_str());
        y += pixels;
    }
}

void WidgetPainter::panel(ImVec2 topLeft, ImVec2 size, ImU32 fill) {
    ImDrawList& list = *ImGui::GetWindowDrawList();
    const float rounding = std::min(size.x, size.y) * 0.06f;
    list.AddRectFilled(topLeft, bottomRight(topLeft, size), fill, rounding);
    list.AddRect(topLeft, bottomRight(topLeft, size), kEdge, rounding, 0, 2.0f);
}

void WidgetPainter::buttonFace(ImVec2 topLeft, ImVec2 size, const std::string& label, std::string_view icon,
                               std::optional<ImVec4> fill, const Look& look, float maxPixels) {
    ImDrawList& list = *ImGui::GetWindowDrawList();
    // Sides less than a pixel apart count as square, and rounding by half the side then makes a
    // circle.
    const bool round = std::abs(size.x - size.y) < 1.0f;
    const float rounding = round ? size.x / 2.0f : std::min(size.x, size.y) * kRounding;
    ImVec4 face = fill.value_or(kFace);
    // Held comes before hovered, since a pressed control usually has the pointer over it too: the
    // face darkens instead of brightening.
    if (look.held) {
        face = scaled(face, 0.7f);
    } else if (look.hovered && !look.disabled) {
        face = scaled(face, 1.25f);
    }
    if (look.disabled) face.w *= 0.5f;
    const ImVec2 end = bottomRight(topLeft, size);
    list.AddRectFilled({topLeft.x + 2.0f, topLeft.y + 3.0f}, {end.x + 2.0f, end.y + 3.0f}, IM_COL32(0, 0, 0, 70),
                       rounding);
    list.AddRectFilled(topLeft, end, ImGui::ColorConvertFloat4ToU32(face), rounding);
    list.AddRect(topLeft, end, look.attention ? kAttention : kEdge, rounding, 0, look.attention ? 4.0f : 2.0f);
    const ImU32 ink = look.disabled ? kDimmedLabel : kLabel;
    // A name that ShapeIcons does not know falls through to the label, so the button does not stay
    // blank.
    if (!icon.empty() && ShapeIcons::known(icon)) {
        const float side = std::min(size.x, size.y) * kIconShare;
        ShapeIcons::draw(icon, {topLeft.x + (size.x - side) / 2.0f, topLeft.y + (size.y - side) / 2.0f}, {side, side},
                         ink);
        return;
    }
    // A circle cuts off the corners, so a round face gives its label less width. On a face of 100
    // by 100 the label gets 72 by 80 and starts at 38 pixels, or at maxPixels if that is less.
    const ImVec2 inside{size.x * (round ? 0.72f : 0.86f), size.y * 0.8f};
    text(label, topLeft, size, fitted(label, std::min(size.y * kLabelShare, maxPixels), inside), ink);
}

void WidgetPainter::bar(ImVec2 topLeft, ImVec2 size, float share, ImU32 colour) {
    ImDrawList& list = *ImGui::GetWindowDrawList();
    const float rounding = size.y / 2.0f;
    list.AddRectFilled(topLeft, bottomRight(topLeft, size), kTrack, rounding);
    if (share > 0.0f) {
        // The fill is never shorter than the bar is high, so its rounded ends stay whole: 1% of a
        // 200 by 20 bar shows 20 pixels, not 2.
        const float filled = std::max(size.x * share, size.y);
        list.AddRectFilled(topLeft, {topLeft.x + filled, topLeft.y + size.y}, colour, rounding);
    }
    list.AddRect(topLeft, bottomRight(topLeft, size), kEdge, rounding, 0, 1.5f);
}

void WidgetPainter::ring(ImVec2 topLeft, ImVec2 size, float share, ImU32 colour) {
    ImDrawList& list = *ImGui::GetWindowDrawList();
    const ImVec2 centre{topLeft.x + size.x / 2.0f, topLeft.y + size.y / 2.0f};
    // Half the stroke lies outside the radius, so the ring reaches about 0.47 of the shorter side
    // from the centre and stays in its box.
    const float radius = std::min(size.x, size.y) * 0.42f;
    const float width = radius * 0.22f;
    list.AddCircle(centre, radius, kTrack, 0, width);
    if (share <= 0.0f) return;
    constexpr float kPi = std::numbers::pi_v<float>;
    // Minus a quarter turn is the top, and growing angles run clockwise because y points down; a
    // share of 0.25 ends at three o'clock.
    const float start = -kPi / 2.0f;
    list.PathArcTo(centre, radius, start, start + 2.0f * kPi * std::min(share, 1.0f), 48);
    list.PathStroke(colour, 0, width);
}

}  // namespace outpost::render
