#include "apps/window/GameWidgets.hpp"

#include <algorithm>
#include <memory>
#include <string>

#include "engine/ui/HoldButton.hpp"
#include "game/kit/OnScreenStick.hpp"
#include "render/ScreenWidgets.hpp"

namespace outpost::apps {

namespace {

using engine::HoldButton;
using game::kit::OnScreenStick;
using render::ScreenWidgets;

// A touch needs a target of about this height.
constexpr float kControlHeight = 32.0f;
constexpr float kHandleShare = 0.35f;
// Dark and light, so the pad shows over a bright sky and a dark night alike.
constexpr ImU32 kPadColour = IM_COL32(0, 0, 0, 90);
constexpr ImU32 kHandleColour = IM_COL32(255, 255, 255, 200);
constexpr ImU32 kHandleEdge = IM_COL32(0, 0, 0, 150);

ImVec2 holdSize(const HoldButton& control) {
    const std::string label = ScreenWidgets::labelOf(control.gameObject());
    const ImVec2 text = ImGui::CalcTextSize(label.c_str());
    const ImVec2 padding = ImGui::GetStyle().FramePadding;
    return {text.x + 2.0f * padding.x, std::max(text.y + 2.0f * padding.y, kControlHeight)};
}

// Pressed when the pointer goes down on it, released when the pointer lets go, wherever it is
// by then, as a finger lifted off the screen.
void drawHold(HoldButton& control, const ScreenWidgets::Box& box, ScreenWidgets::Actions& actions) {
    ImGui::BeginDisabled(!control.enabled());
    ImGui::Button(ScreenWidgets::labelOf(control.gameObject()).c_str(), box.size);
    ImGui::EndDisabled();
    const engine::Ref<HoldButton> target = engine::makeRef(control);
    if (ImGui::IsItemActivated())
        actions.push_back([target] {
            if (HoldButton* c = target.get()) c->press();
        });
    if (ImGui::IsItemDeactivated())
        actions.push_back([target] {
            if (HoldButton* c = target.get()) c->release();
        });
}

ImVec2 stickSize(const OnScreenStick& stick) {
    const float side = 2.0f * std::max(stick.radius, kControlHeight / 2.0f);
    return {side, side};
}

// The handle shows the stick's values, so it is where the stick says it is; a drag moves it
// by the pointer's offset from the centre (up is positive for the stick, down on the screen).
void drawStick(OnScreenStick& stick, const ScreenWidgets::Box& box, ScreenWidgets::Actions& actions) {
    const float radius = box.size.x / 2.0f;
    const ImVec2 centre{box.topLeft.x + radius, box.topLeft.y + radius};
    ImDrawList& list = *ImGui::GetWindowDrawList();
    list.AddCircleFilled(centre, radius, kPadColour);
    const ImVec2 handle{centre.x + stick.horizontal() * radius, centre.y - stick.vertical() * radius};
    list.AddCircleFilled(handle, radius * kHandleShare, kHandleColour);
    list.AddCircle(handle, radius * kHandleShare, kHandleEdge);

    ImGui::InvisibleButton("stick", box.size);
    const engine::Ref<OnScreenStick> target = engine::makeRef(stick);
    if (ImGui::IsItemActive()) {
        const ImVec2 pointer = ImGui::GetIO().MousePos;
        actions.push_back([target, dx = pointer.x - centre.x, dy = centre.y - pointer.y] {
            if (OnScreenStick* s = target.get()) s->drag(dx, dy);
        });
    }
    if (ImGui::IsItemDeactivated())
        actions.push_back([target] {
            if (OnScreenStick* s = target.get()) s->eventOff();
        });
}

}  // namespace

void GameWidgets::addTo(ScreenWidgets& widgets) {
    widgets.addControl<HoldButton>(holdSize, drawHold);
    widgets.addControl<OnScreenStick>(stickSize, drawStick);
}

render::UiLayer::Widgets GameWidgets::picture(engine::World& world, const render::View& view) {
    auto screen = std::make_shared<ScreenWidgets>(world);
    addTo(*screen);
    screen->seenFrom(view);
    return [screen, draw = screen->widgets()] { draw(); };
}

}  // namespace outpost::apps
