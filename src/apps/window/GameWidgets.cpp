/*
 * Draws the game's hold button, movement stick and minimap with Dear ImGui, and registers a size
 * function and a draw function for each with ScreenWidgets. The draw functions of the button and
 * the stick never change the control themselves: they append a closure and a line of text to the
 * actions list, and the control changes when that closure is run. The minimap queues nothing; it
 * finds the player, the camera, the colliders and the enemies in the map's world and projects them
 * through one MapFrame. A picture gets the same controls from a ScreenWidgets of its own, kept
 * alive by the callable that draws it.
 */
#include "apps/window/GameWidgets.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <memory>
#include <optional>
#include <string>

#include "engine/core/Mathf.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/scene/World.hpp"
#include "engine/store/SettingsStore.hpp"
#include "engine/ui/HoldButton.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/ScreenRect.hpp"
#include "game/kit/KitCamera.hpp"
#include "game/kit/KitMinimap.hpp"
#include "game/kit/KitNpcDamage.hpp"
#include "game/kit/KitPlayer.hpp"
#include "game/kit/OnScreenStick.hpp"
#include "render/ScreenWidgets.hpp"
#include "render/ShapeIcons.hpp"
#include "render/WidgetPainter.hpp"

namespace outpost::apps {

namespace {

using engine::HoldButton;
using engine::Vec3;
using game::kit::KitMinimap;
using game::kit::OnScreenStick;
using render::ScreenWidgets;
using render::WidgetPainter;

// A touch needs a target of about this height.
constexpr float kControlHeight = 32.0f;
// The handle's radius as a share of the pad's: a pad of radius 80 gets a handle of radius 28.
constexpr float kHandleShare = 0.35f;
// Dark and light, so the pad shows over a bright sky and a dark night alike.
constexpr ImU32 kPadColour = IM_COL32(0, 0, 0, 90);
constexpr ImU32 kPadEdge = IM_COL32(255, 255, 255, 80);
constexpr ImU32 kHandleColour = IM_COL32(255, 255, 255, 200);
constexpr ImU32 kHandleEdge = IM_COL32(0, 0, 0, 150);
// The minimap: the ground, the props, the enemies, the player.
constexpr ImU32 kMapGround = IM_COL32(28, 44, 30, 200);
constexpr ImU32 kMapEdge = IM_COL32(255, 255, 255, 110);
constexpr ImU32 kMapProp = IM_COL32(150, 150, 140, 220);
constexpr ImU32 kMapEnemy = IM_COL32(235, 50, 40, 255);
constexpr ImU32 kMapPlayer = IM_COL32(255, 255, 255, 255);
// Colliders wider than this are the ground, not a prop.
constexpr float kLargestProp = 30.0f;

// Sized from the label so that the text fills at most 0.45 of either side: a label 45 wide and 18
// high asks for 132 by 40, and one 13 high is raised to the 32 of kControlHeight.
ImVec2 holdSize(const HoldButton& control) {
    const std::string label = ScreenWidgets::labelOf(control.gameObject());
    const ImVec2 text = WidgetPainter::measure(label, ImGui::GetFontSize());
    return {text.x / 0.45f + kControlHeight, std::max(text.y / 0.45f, kControlHeight)};
}

// Pressed when the pointer goes down on it, released when the pointer lets go, wherever it is
// by then, as a finger lifted off the screen.
void drawHold(HoldButton& control, const ScreenWidgets::Box& box, ScreenWidgets::Actions& actions) {
    ImGui::BeginDisabled(!control.enabled());
    ImGui::InvisibleButton("##hold", box.size);
    ImGui::EndDisabled();
    // Its image colours its face, or puts a shape icon in place of its label.
    const engine::Image* image = control.gameObject().getComponent<engine::Image>();
    // Stays empty when there is no image or when the sprite names a known shape icon; in the
    // icon's case the sprite name passed to buttonFace does the work and the image's colour is not
    // used as the fill.
    std::optional<ImVec4> fill;
    if (image && !render::ShapeIcons::known(image->sprite))
        fill = ImVec4{image->color.r, image->color.g, image->color.b, image->color.a};
    // The face is painted after the invisible button because the hovered and active queries answer
    // for the item submitted last. The label's pixel size follows the display through scaleFor, so
    // it grows with the screen.
    WidgetPainter::buttonFace(
        box.topLeft, box.size, ScreenWidgets::labelOf(control.gameObject()), image ? image->sprite : std::string(),
        fill, {ImGui::IsItemHovered(), ImGui::IsItemActive(), !control.enabled(), false},
        WidgetPainter::kButtonLabelPixels *
            engine::ScreenRect::scaleFor(ImGui::GetIO().DisplaySize.x, ImGui::GetIO().DisplaySize.y));
    // The closures run after this function has returned, when the control may already be gone, so
    // they hold a Ref and test it instead of keeping the reference.
    const engine::Ref<HoldButton> target = engine::makeRef(control);
    const std::string path = ScreenWidgets::pathOf(control.gameObject());
    if (ImGui::IsItemActivated())
        actions.push_back({[target] {
                               if (HoldButton* c = target.get()) c->press();
                           },
                           "press " + path});
    // Deactivation comes once, when the held item is let go, even if the pointer has slid off it,
    // so a press is followed by its release.
    if (ImGui::IsItemDeactivated())
        actions.push_back({[target] {
                               if (HoldButton* c = target.get()) c->release();
                           },
                           "release " + path});
}

// The side is the stick's diameter, but never under kControlHeight: a radius of 10 still gives a
// pad 32 wide.
ImVec2 stickSize(const OnScreenStick& stick) {
    const float side = 2.0f * std::max(stick.radius, kControlHeight / 2.0f);
    return {side, side};
}

// The handle shows the stick's values, so it is where the stick says it is; a drag moves it
// by the pointer's offset from the centre (up is positive for the stick, down on the screen),
// in the stick's own pixels whatever size the screen draws it at.
void drawStick(OnScreenStick& stick, const ScreenWidgets::Box& box, ScreenWidgets::Actions& actions) {
    const float radius = box.size.x / 2.0f;
    const ImVec2 centre{box.topLeft.x + radius, box.topLeft.y + radius};
    ImDrawList& list = *ImGui::GetWindowDrawList();
    list.AddCircleFilled(centre, radius, kPadColour);
    list.AddCircle(centre, radius, kPadEdge, 0, 2.0f);
    // A value of 1 puts the handle's centre on the pad's rim. The vertical value is subtracted
    // because screen y grows downwards.
    const ImVec2 handle{centre.x + stick.horizontal() * radius, centre.y - stick.vertical() * radius};
    list.AddCircleFilled(handle, radius * kHandleShare, kHandleColour);
    list.AddCircle(handle, radius * kHandleShare, kHandleEdge);

    ImGui::InvisibleButton("stick", box.size);
    const engine::Ref<OnScreenStick> target = engine::makeRef(stick);
    // Converts drawn pixels to the stick's own. A stick of radius 50 drawn with radius 100 gives
    // 0.5, so a pointer 60 pixels right of the centre drags by 30. The floor of 1 keeps a
    // vanishing box from dividing by zero.
    const float perPixel = stick.radius / std::max(radius, 1.0f);
    const std::string path = ScreenWidgets::pathOf(stick.gameObject());
    // Holds in each frame the pad is held, so a drag is queued per frame even for a still pointer.
    // The offset is measured from the centre, not from the last frame, so a skipped frame loses no
    // movement.
    if (ImGui::IsItemActive()) {
        const ImVec2 pointer = ImGui::GetIO().MousePos;
        const float dx = (pointer.x - centre.x) * perPixel;
        const float dy = (centre.y - pointer.y) * perPixel;
        actions.push_back({[target, dx, dy] {
                               if (OnScreenStick* s = target.get()) s->drag(dx, dy);
                           },
                           "drag " + engine::settingText(dx) + " " + engine::settingText(dy) + " " + path});
    }
    // Tells the stick that the touch is over; with the pointer up no further drag is queued to do
    // so.
    if (ImGui::IsItemDeactivated())
        actions.push_back({[target] {
                               if (OnScreenStick* s = target.get()) s->eventOff();
                           },
                           "letgo " + path});
}

ImVec2 minimapSize(const KitMinimap& /*map*/) { return {160.0f, 160.0f}; }

// Turns world points into the map's: the player at the centre, the view pointing up.
class MapFrame {
public:
    // Sine and cosine are taken once here, since the same frame converts the points of all props
    // and enemies. Half the box's width stands for range world units: 160 pixels and a range of 40
    // give 2 pixels per unit. A range under 1 counts as 1, which also keeps zero out of the
    // division.
    MapFrame(const ScreenWidgets::Box& box, Vec3 centre, float yawDegrees, float range)
        : centre_(centre),
          middle_{box.topLeft.x + box.size.x / 2.0f, box.topLeft.y + box.size.y / 2.0f},
          perUnit_(box.size.x / 2.0f / std::max(range, 1.0f)),
          sin_(std::sin(yawDegrees * engine::Mathf::kDeg2Rad)),
          cos_(std::cos(yawDegrees * engine::Mathf::kDeg2Rad)) {}

    // Splits the offset from the player into a part along the view and a part to its right; height
    // is ignored. At yaw 0 world +z points up the map and +x right; at yaw 90 +x points up and +z
    // left. With 2 pixels per unit, a point 10 units ahead lands 20 pixels above the middle.
    // Points out of range are not clamped, so the caller has to clip.
    [[nodiscard]] ImVec2 operator()(Vec3 point) const {
        const float dx = point.x - centre_.x;
        const float dz = point.z - centre_.z;
        const float ahead = dx * sin_ + dz * cos_;
        const float right = dx * cos_ - dz * sin_;
        return {middle_.x + right * perUnit_, middle_.y - ahead * perUnit_};
    }
    [[nodiscard]] float perUnit() const { return perUnit_; }
    [[nodiscard]] ImVec2 middle() const { return middle_; }

private:
    Vec3 centre_;
    ImVec2 middle_;
    float perUnit_;
    float sin_;
    float cos_;
};

void drawProps(const engine::World& world, const MapFrame& frame) {
    ImDrawList& list = *ImGui::GetWindowDrawList();
    for (const engine::BoxCollider* box : world.findObjectsOfType<engine::BoxCollider>()) {
        // The longer ground side decides: a 4 by 12 box is drawn, a 40 by 40 one is not. Triggers
        // and disabled colliders are left out.
        if (box->isTrigger || !box->enabled() || std::max(box->size.x, box->size.z) > kLargestProp) continue;
        const engine::Transform& t = box->transform();
        const Vec3 half = box->size * 0.5f;
        std::array<ImVec2, 4> corners{};
        // The corners go round the box in order. Swapping two of them would make the quad cross
        // itself.
        const std::array<std::array<float, 2>, 4> signs{{{-1.0f, -1.0f}, {1.0f, -1.0f}, {1.0f, 1.0f}, {-1.0f, 1.0f}}};
        // Each corner goes through the collider's transform before the map's, so a turned prop
        // appears turned on the map as well.
        for (std::size_t i = 0; i < corners.size(); ++i)
            corners[i] = frame(t.transformPoint(box->center + Vec3{signs[i][0] * half.x, 0.0f, signs[i][1] * half.z}));
        list.AddQuadFilled(corners[0], corners[1], corners[2], corners[3], kMapProp);
    }
}

void drawEnemies(const engine::World& world, const MapFrame& frame) {
    ImDrawList& list = *ImGui::GetWindowDrawList();
    // Dots grow with the map's scale but keep a radius of at least 3 pixels: 2 pixels per unit
    // would give 1.6 and is raised to 3, while 5 per unit gives 4.
    const float dot = std::max(3.0f, frame.perUnit() * 0.8f);
    for (const game::kit::KitNpcDamage* npc : world.findObjectsOfType<game::kit::KitNpcDamage>()) {
        if (npc->dead()) continue;
        const ImVec2 at = frame(npc->transform().position());
        // The dark disc is one pixel larger and goes first, which leaves a thin rim round the red
        // dot.
        list.AddCircleFilled(at, dot + 1.0f, IM_COL32(0, 0, 0, 160));
        list.AddCircleFilled(at, dot, kMapEnemy);
    }
}

// The player is an arrow at the centre, pointing where the view looks: up.
void drawPlayer(const MapFrame& frame, float side) {
    const ImVec2 c = frame.middle();
    // A map 160 wide gives an arrow reaching 9.6 pixels up from the centre; small maps keep at
    // least 6.
    const float s = std::max(6.0f, side * 0.06f);
    ImDrawList& list = *ImGui::GetWindowDrawList();
    list.AddTriangleFilled({c.x, c.y - s}, {c.x + s * 0.7f, c.y + s * 0.7f}, {c.x - s * 0.7f, c.y + s * 0.7f},
                           kMapPlayer);
}

void drawMinimap(KitMinimap& map, const ScreenWidgets::Box& box, ScreenWidgets::Actions& /*actions*/) {
    const ImVec2 end{box.topLeft.x + box.size.x, box.topLeft.y + box.size.y};
    ImDrawList& list = *ImGui::GetWindowDrawList();
    const float rounding = box.size.x * 0.08f;
    list.AddRectFilled(box.topLeft, end, kMapGround, rounding);
    const engine::World& world = map.world();
    const auto* player = world.findObjectOfType<game::kit::KitPlayer>();
    const auto* view = world.findObjectOfType<game::kit::KitCamera>();
    // Without a player there is no centre to draw around, so just the ground and the border
    // appear. Without a camera the yaw is taken as 0.
    if (player) {
        const MapFrame frame(box, player->transform().position(), view ? view->yaw() : 0.0f, map.range);
        // Props and enemies beyond the range project outside the box, and this clip cuts them off.
        // Within it, later shapes cover earlier ones, so the player ends up on top.
        list.PushClipRect(box.topLeft, end, true);
        drawProps(world, frame);
        drawEnemies(world, frame);
        drawPlayer(frame, box.size.x);
        list.PopClipRect();
    }
    // Drawn last and outside the clip, so props do not cover the border and the outer half of its
    // stroke is kept.
    list.AddRect(box.topLeft, end, kMapEdge, rounding, 0, 2.0f);
}

}  // namespace

// Each pair must take the registered control's type: the size function by const reference, the
// draw function by reference with the box and the actions list.
void GameWidgets::addTo(ScreenWidgets& widgets) {
    widgets.addControl<HoldButton>(holdSize, drawHold);
    widgets.addControl<OnScreenStick>(stickSize, drawStick);
    widgets.addControl<KitMinimap>(minimapSize, drawMinimap);
}

render::UiLayer::Widgets GameWidgets::picture(engine::World& world, const render::View& view) {
    auto screen = std::make_shared<ScreenWidgets>(world);
    addTo(*screen);
    screen->seenFrom(view);
    // The lambda owns the ScreenWidgets along with its drawing function, so the widgets outlive
    // this call for as long as a copy of the callable exists.
    return [screen, draw = screen->widgets()] { draw(); };
}

}  // namespace outpost::apps
