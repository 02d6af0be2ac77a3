#pragma once
// How the screen's widgets look, drawn into the current ImGui window: rounded button faces with
// a label or a shape icon, panels, bars, countdown rings and texts in the layer's label font,
// centred and broken into lines where they would be too wide, with a dark shadow that reads over
// any picture.

#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include <imgui.h>

namespace outpost::render {

class WidgetPainter {
public:
    // The largest label a button shows, in reference pixels, so that labels match.
    static constexpr float kButtonLabelPixels = 34.0f;

    // How a control is at the moment it is drawn.
    struct Look {
        bool hovered = false;
        bool held = false;
        bool disabled = false;
        // Something asks the player to look at it (an attention animation).
        bool attention = false;
    };

    // The layer's label font, or ImGui's own when the layer has none.
    [[nodiscard]] static ImFont* font();
    // The text as lines, broken at its line ends and, with a positive width, between words so
    // that no line is wider than width where a word allows it.
    [[nodiscard]] static std::vector<std::string> lines(const std::string& text, float pixels, float width);
    // The size the text takes at that many pixels, broken as lines() breaks it.
    [[nodiscard]] static ImVec2 measure(const std::string& text, float pixels, float width = 0.0f);
    // At most pixels, and small enough for the text to fit the box on one line per line end.
    [[nodiscard]] static float fitted(const std::string& text, float pixels, ImVec2 box);

    // Centred in the box; with wrap, broken to the box's width.
    static void text(const std::string& text, ImVec2 topLeft, ImVec2 size, float pixels, ImU32 colour,
                     bool wrap = false);
    static void panel(ImVec2 topLeft, ImVec2 size, ImU32 fill);
    // A label of at most maxPixels (or, when icon names a shape icon, that icon) on a rounded
    // face of fill, or of the usual dark face; a square face is round.
    static void buttonFace(ImVec2 topLeft, ImVec2 size, const std::string& label, std::string_view icon,
                           std::optional<ImVec4> fill, const Look& look, float maxPixels);
    // share of a bar filled from the left over a dark track.
    static void bar(ImVec2 topLeft, ImVec2 size, float share, ImU32 colour);
    // share of a ring filled clockwise from the top over a dark track.
    static void ring(ImVec2 topLeft, ImVec2 size, float share, ImU32 colour);
};

}  // namespace outpost::render
