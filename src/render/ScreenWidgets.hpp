#pragma once
// The world's UI state objects drawn and operated through Dear ImGui: every enabled canvas on
// an active object (camera canvases first, then overlays, each group by sorting order) with its
// active widgets in hierarchy order. An object whose position is set, relative to its canvas,
// is centred there (pixels from the screen's bottom-left, as the mouse position is read); the
// others flow across the screen, a row for each canvas and each panel; a world-space canvas's
// widgets flow from where its object stands in the picture. Drawing only reads the
// world: what the user does to a widget is carried out once the frame's calls are made, so a
// picture taken without input changes nothing and no walk sees the objects change under it.
// An object with a ScreenRect is laid out by it, anchored to the screen and scaled with it, and
// its text at its font size scaled the same way.

#include <functional>
#include <optional>
#include <string>
#include <unordered_map>
#include <vector>

#include <imgui.h>

#include "engine/scene/GameObject.hpp"
#include "render/PointerState.hpp"
#include "render/UiLayer.hpp"
#include "render/View.hpp"

namespace outpost::engine {
class Canvas;
class World;
}  // namespace outpost::engine

namespace outpost::render {

class FlowLayout;

class ScreenWidgets {
public:
    // What the user did to a widget during a frame: the change to make to the world once the
    // frame's calls are made, and that change in the words a record of the session keeps, the
    // widget named by its path ("tap menuManager/menuCanvas/menuscreen/menuPlay").
    struct Action {
        std::function<void()> apply;
        std::string said;
    };
    using Actions = std::vector<Action>;
    // Where a widget was laid out, in ImGui's pixels from the picture's top-left corner.
    struct Box {
        ImVec2 topLeft;
        ImVec2 size;
    };
    // The mouse or a touch, in pixels from the picture's top-left corner as windows report it;
    // a negative coordinate is no pointer on the picture.
    struct Pointer {
        float x = -1.0f;
        float y = -1.0f;
        bool down = false;
    };

    explicit ScreenWidgets(engine::World& world);

    // Called after each tap that a button took, as a touch screen answers it with a click.
    std::function<void()> onTap;
    // Called with each action's words after it has been carried out.
    std::function<void(const std::string& said)> onAction;
    // While false, what the user does to the widgets changes nothing (a replay plays).
    bool interactive = true;

    // Objects holding a T (a control the engine does not know) are laid out at the size it
    // asks for and drawn by draw, which draws their descendants too and leaves what the user
    // does in the actions.
    template <class T>
    void addControl(std::function<ImVec2(const T&)> size, std::function<void(T&, const Box&, Actions&)> draw);

    // Where the pointer is and whether it is pressed; a press lifted before the next frame
    // still counts in it, as a quick tap must. Widgets never pointed leave ImGui's pointer to
    // whoever feeds it, as a desktop window feeds its own.
    void point(Pointer pointer);
    // Where the picture is seen from, which places the world-space canvases; without a view,
    // or behind it, they are not drawn.
    void seenFrom(std::optional<View> view) { view_ = view; }
    // The frame's widgets, for a UiLayer of the window or an offscreen render.
    [[nodiscard]] UiLayer::Widgets widgets();
    // Where the object's widget was laid out in the last frame; nullopt when it was not drawn.
    [[nodiscard]] std::optional<Box> boxOf(const engine::GameObject& object) const;

    // A control's label: the text of its own Text or its first active child's, or else its
    // object's name.
    [[nodiscard]] static std::string labelOf(const engine::GameObject& object);
    // The names from the object's root down to it, joined by '/'.
    [[nodiscard]] static std::string pathOf(const engine::GameObject& object);

private:
    struct Control {
        std::function<engine::Component*(const engine::GameObject&)> find;
        std::function<ImVec2(const engine::Component&)> size;
        std::function<void(engine::Component&, const Box&, Actions&)> draw;
    };

    // What an object's own components drew: a button's label child is drawn on it, and a
    // control draws the descendants of its object.
    enum class Drawn { Nothing, Widget, Button, Control };

    void drawFrame();
    // Where a canvas's widgets begin to flow, or nullopt when it is not drawn.
    [[nodiscard]] std::optional<ImVec2> flowStart(const engine::Canvas& canvas) const;
    void drawObject(engine::GameObject& object, engine::Vec3 origin, FlowLayout& flow, Actions& actions);
    Drawn drawWidget(engine::GameObject& object, engine::Vec3 origin, FlowLayout& flow, Actions& actions);
    // Images and texts; false when the object shows none.
    bool drawGraphics(const engine::GameObject& object, engine::Vec3 origin, FlowLayout& flow);
    Box place(const engine::GameObject& object, ImVec2 size, engine::Vec3 origin, FlowLayout& flow);
    [[nodiscard]] static bool laidOut(const engine::GameObject& object);
    void framed(const Box& box, const std::function<void()>& draw) const;

    engine::World& world_;
    std::vector<Control> controls_;
    // Null until pointed, so a window's own pointer is left alone.
    std::optional<PointerState> pointer_;
    std::optional<View> view_;
    std::unordered_map<const engine::GameObject*, Box> boxes_;
    // Screen pixels per reference pixel in the frame being drawn.
    float scale_ = 1.0f;
};

template <class T>
void ScreenWidgets::addControl(std::function<ImVec2(const T&)> size,
                               std::function<void(T&, const Box&, Actions&)> draw) {
    controls_.push_back(
        {[](const engine::GameObject& object) -> engine::Component* { return object.getComponent<T>(); },
         [size = std::move(size)](const engine::Component& c) { return size(static_cast<const T&>(c)); },
         [draw = std::move(draw)](engine::Component& c, const Box& box, Actions& actions) {
             draw(static_cast<T&>(c), box, actions);
         }});
}

}  // namespace outpost::render
