#include "render/ScreenWidgets.hpp"

#include <algorithm>
#include <array>
#include <cfloat>
#include <utility>

#include "engine/media/Animator.hpp"
#include "engine/scene/World.hpp"
#include "engine/store/SettingsStore.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/RawImage.hpp"
#include "engine/ui/ScreenRect.hpp"
#include "engine/ui/Scrollbar.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/Text.hpp"
#include "render/FlowLayout.hpp"
#include "render/ShapeIcons.hpp"
#include "render/WidgetPainter.hpp"

namespace outpost::render {

namespace {

constexpr float kMargin = 8.0f;
constexpr float kSpacing = 6.0f;
// A touch needs a target of about this height.
constexpr float kControlHeight = 32.0f;
// A flowed button's label, in reference pixels, and the share of the button's height it takes.
constexpr float kLabelPixels = 16.0f;
constexpr float kLabelShare = 0.45f;
const ImVec2 kBarSize{120.0f, 14.0f};
const ImVec2 kImageSize{40.0f, 40.0f};
const ImVec2 kRawImageSize{96.0f, 64.0f};
constexpr float kSliderWidth = 160.0f;
// The HUD is drawn over a picture of any brightness: a dark edge shows a white widget on a
// white sky, and a dark frame a control.
const ImU32 kEdge = IM_COL32(0, 0, 0, 150);
const ImVec4 kFrame{0.08f, 0.08f, 0.1f, 0.75f};
const ImVec4 kFrameHovered{0.25f, 0.25f, 0.3f, 0.85f};
const ImVec4 kFrameActive{0.4f, 0.4f, 0.45f, 0.9f};

// A UI component that is drawn: one switched off shows nothing.
template <class T>
const T* shown(const engine::GameObject& object) {
    const T* component = object.getComponent<T>();
    return component && component->enabled() ? component : nullptr;
}

ImU32 colourOf(engine::Color c, float alpha = 1.0f) {
    return ImGui::ColorConvertFloat4ToU32({c.r, c.g, c.b, c.a * alpha});
}

ImVec2 max(ImVec2 a, ImVec2 b) { return {std::max(a.x, b.x), std::max(a.y, b.y)}; }

ImVec2 bottomRight(const ScreenWidgets::Box& box) { return {box.topLeft.x + box.size.x, box.topLeft.y + box.size.y}; }

// A panel's backdrop, a countdown ring, a shape icon in the image's colour, a bar showing its
// fill, or a plain rounded sprite.
void drawImage(const engine::Image& image, const ScreenWidgets::Box& box) {
    const ImU32 colour = colourOf(image.color);
    if (image.sprite == "panel") {
        WidgetPainter::panel(box.topLeft, box.size, colour);
    } else if (image.sprite == "ring") {
        WidgetPainter::ring(box.topLeft, box.size, image.fillAmount(), colour);
    } else if (ShapeIcons::draw(image.sprite, box.topLeft, box.size, colour)) {
    } else if (image.type == engine::Image::Type::Filled) {
        WidgetPainter::bar(box.topLeft, box.size, image.fillAmount(), colour);
    } else {
        ImDrawList& list = *ImGui::GetWindowDrawList();
        const float rounding = std::min(box.size.x, box.size.y) * 0.2f;
        list.AddRectFilled(box.topLeft, bottomRight(box), colour, rounding);
        list.AddRect(box.topLeft, bottomRight(box), kEdge, rounding);
    }
}

// There are no textures to show: the frame in the image's colour names the texture.
void drawRawImage(const engine::RawImage& image, const ScreenWidgets::Box& box) {
    ImDrawList& list = *ImGui::GetWindowDrawList();
    list.AddRectFilled(box.topLeft, bottomRight(box), kEdge);
    list.AddRect(box.topLeft, bottomRight(box), colourOf(image.color));
    list.PushClipRect(box.topLeft, bottomRight(box), true);
    list.AddText({box.topLeft.x + kSpacing, box.topLeft.y + kSpacing}, colourOf(image.color), image.texture.c_str());
    list.PopClipRect();
}

// A button takes the colour of its own image, as a sprite behind its label, or that image's
// shape icon in place of the label; an attention animation running on it rings it.
void drawButton(engine::Button& button, const std::string& label, const ScreenWidgets::Box& box, float scale,
                const std::function<void()>& onTap, ScreenWidgets::Actions& actions) {
    const engine::GameObject& object = button.gameObject();
    std::optional<ImVec4> fill;
    std::string icon;
    if (const engine::Image* image = shown<engine::Image>(object)) {
        icon = image->sprite;
        if (!ShapeIcons::known(icon)) fill = ImVec4{image->color.r, image->color.g, image->color.b, image->color.a};
    }
    const bool disabled = !button.interactable || !button.enabled();
    ImGui::BeginDisabled(disabled);
    const bool tapped = ImGui::InvisibleButton("##button", box.size);
    ImGui::EndDisabled();
    const engine::Animator* attention = shown<engine::Animator>(object);
    WidgetPainter::buttonFace(box.topLeft, box.size, label, icon, fill,
                              {ImGui::IsItemHovered(), ImGui::IsItemActive(), disabled, attention != nullptr},
                              WidgetPainter::kButtonLabelPixels * scale);
    if (tapped) {
        actions.push_back({[target = engine::makeRef(button), onTap] {
                               engine::Button* b = target.get();
                               if (b && b->click() && onTap) onTap();
                           },
                           "tap " + ScreenWidgets::pathOf(object)});
    }
}

// ImGui's format string for a slider: its label inside the frame, where it reads on any picture.
std::string sliderFormat(const engine::Slider& slider) {
    std::string format;
    for (const char c : ScreenWidgets::labelOf(slider.gameObject()))
        format += c == '%' ? std::string("%%") : std::string(1, c);
    return format + (slider.wholeNumbers() ? " %.0f" : " %.2f");
}

// A slider's frame fills its box, as tall as a touch target.
void pushFrameHeight(const ScreenWidgets::Box& box) {
    const float padding = std::max((box.size.y - ImGui::GetFontSize()) / 2.0f, 0.0f);
    ImGui::PushStyleVar(ImGuiStyleVar_FramePadding, {ImGui::GetStyle().FramePadding.x, padding});
    ImGui::SetNextItemWidth(box.size.x);
}

void drawSlider(engine::Slider& slider, const ScreenWidgets::Box& box, ScreenWidgets::Actions& actions) {
    float value = slider.value();
    pushFrameHeight(box);
    if (ImGui::SliderFloat("##slider", &value, slider.minValue(), slider.maxValue(), sliderFormat(slider).c_str())) {
        actions.push_back({[target = engine::makeRef(slider), value] {
                               if (engine::Slider* s = target.get()) s->setValue(value);
                           },
                           "value " + engine::settingText(value) + " " + ScreenWidgets::pathOf(slider.gameObject())});
    }
    ImGui::PopStyleVar();
}

// The grab is as long as the visible part of the content.
void drawScrollbar(engine::Scrollbar& bar, const ScreenWidgets::Box& box, ScreenWidgets::Actions& actions) {
    float value = bar.value();
    ImGui::PushStyleVar(ImGuiStyleVar_GrabMinSize, std::max(bar.size() * box.size.x, kSpacing));
    pushFrameHeight(box);
    if (ImGui::SliderFloat("##scrollbar", &value, 0.0f, 1.0f, "")) {
        actions.push_back({[target = engine::makeRef(bar), value] {
                               if (engine::Scrollbar* s = target.get()) s->setValue(value);
                           },
                           "value " + engine::settingText(value) + " " + ScreenWidgets::pathOf(bar.gameObject())});
    }
    ImGui::PopStyleVar(2);
}

ImVec2 sliderSize(const engine::Slider& slider) {
    const float label = ImGui::CalcTextSize(sliderFormat(slider).c_str()).x;
    return {std::max(kSliderWidth, label + kControlHeight), std::max(ImGui::GetFrameHeight(), kControlHeight)};
}

// The object whose Text labels a control: the control's own or its first active child's.
const engine::GameObject* labelSource(const engine::GameObject& object) {
    if (shown<engine::Text>(object)) return &object;
    for (const engine::Transform* child : object.transform().children()) {
        const engine::GameObject& candidate = child->gameObject();
        if (candidate.activeInHierarchy() && shown<engine::Text>(candidate)) return &candidate;
    }
    return nullptr;
}

// How far in front a canvas of that mode is drawn: those standing in the scene, then those in
// front of a camera, then the overlays.
int depthOf(engine::Canvas::RenderMode mode) {
    switch (mode) {
        case engine::Canvas::RenderMode::WorldSpace:
            return 0;
        case engine::Canvas::RenderMode::ScreenSpaceCamera:
            return 1;
        case engine::Canvas::RenderMode::ScreenSpaceOverlay:
            return 2;
    }
    return 2;
}

// The enabled canvases from the back to the front, and within a mode a higher sorting order
// after a lower one, as it is drawn on top.
std::vector<const engine::Canvas*> drawingOrder(const engine::World& world) {
    std::vector<const engine::Canvas*> canvases;
    for (const engine::Canvas* canvas : world.findObjectsOfType<engine::Canvas>())
        if (canvas->enabled()) canvases.push_back(canvas);
    std::stable_sort(canvases.begin(), canvases.end(), [](const engine::Canvas* a, const engine::Canvas* b) {
        const int aDepth = depthOf(a->renderMode);
        const int bDepth = depthOf(b->renderMode);
        return aDepth != bDepth ? aDepth < bDepth : a->sortingOrder < b->sortingOrder;
    });
    return canvases;
}

const std::array<std::pair<ImGuiCol, ImVec4>, 6> kFrames{{{ImGuiCol_Button, kFrame},
                                                          {ImGuiCol_ButtonHovered, kFrameHovered},
                                                          {ImGuiCol_ButtonActive, kFrameActive},
                                                          {ImGuiCol_FrameBg, kFrame},
                                                          {ImGuiCol_FrameBgHovered, kFrameHovered},
                                                          {ImGuiCol_FrameBgActive, kFrameActive}}};

// One window of the picture's size with no background and no frame of its own holds every
// widget, so they are drawn in the order they are laid out.
void beginScreen() {
    ImGui::SetNextWindowPos({0.0f, 0.0f});
    ImGui::SetNextWindowSize(ImGui::GetIO().DisplaySize);
    ImGui::PushStyleVar(ImGuiStyleVar_WindowPadding, {0.0f, 0.0f});
    ImGui::PushStyleVar(ImGuiStyleVar_WindowBorderSize, 0.0f);
    for (const auto& [which, colour] : kFrames)
        ImGui::PushStyleColor(which, colour);
    constexpr ImGuiWindowFlags kScreen = ImGuiWindowFlags_NoDecoration | ImGuiWindowFlags_NoMove |
                                         ImGuiWindowFlags_NoSavedSettings | ImGuiWindowFlags_NoBackground |
                                         ImGuiWindowFlags_NoBringToFrontOnFocus | ImGuiWindowFlags_NoNav;
    ImGui::Begin("##screen", nullptr, kScreen);
}

void endScreen() {
    ImGui::End();
    ImGui::PopStyleColor(static_cast<int>(kFrames.size()));
    ImGui::PopStyleVar(2);
}

}  // namespace

ScreenWidgets::ScreenWidgets(engine::World& world) : world_(world) {}

void ScreenWidgets::point(Pointer pointer) {
    if (!pointer_) pointer_.emplace();
    pointer_->moveTo(pointer.x, pointer.y);
    pointer_->setButton(PointerState::Button::Left, pointer.down);
}

UiLayer::Widgets ScreenWidgets::widgets() {
    return {[this](ImGuiIO& io) {
                if (pointer_) pointer_->feed(io);
            },
            [this] { drawFrame(); }};
}

std::optional<ScreenWidgets::Box> ScreenWidgets::boxOf(const engine::GameObject& object) const {
    const auto found = boxes_.find(&object);
    if (found == boxes_.end()) return std::nullopt;
    return found->second;
}

std::string ScreenWidgets::pathOf(const engine::GameObject& object) {
    const engine::Transform* parent = object.transform().parent();
    return parent ? pathOf(parent->gameObject()) + "/" + object.name : object.name;
}

std::string ScreenWidgets::labelOf(const engine::GameObject& object) {
    const engine::GameObject* source = labelSource(object);
    const engine::Text* text = source ? shown<engine::Text>(*source) : nullptr;
    return text && !text->text.empty() ? text->text : object.name;
}

void ScreenWidgets::drawFrame() {
    boxes_.clear();
    beginScreen();
    const ImVec2 screen = ImGui::GetIO().DisplaySize;
    scale_ = engine::ScreenRect::scaleFor(screen.x, screen.y);
    FlowLayout flow({kMargin, kMargin}, screen.x - kMargin, kSpacing);
    Actions actions;
    for (const engine::Canvas* canvas : drawingOrder(world_)) {
        engine::GameObject& object = canvas->gameObject();
        if (canvas->renderMode != engine::Canvas::RenderMode::WorldSpace) {
            flow.breakRow();
            drawObject(object, object.transform().position(), flow, actions);
        } else if (const std::optional<ImVec2> start = flowStart(*canvas)) {
            FlowLayout standing(*start, screen.x, kSpacing);
            drawObject(object, object.transform().position(), standing, actions);
        }
    }
    endScreen();

    if (actions.empty() || !interactive) return;
    const engine::World::Current scope(world_);
    for (const Action& action : actions) {
        action.apply();
        if (onAction) onAction(action.said);
    }
}

std::optional<ImVec2> ScreenWidgets::flowStart(const engine::Canvas& canvas) const {
    if (!view_) return std::nullopt;
    const ImVec2 screen = ImGui::GetIO().DisplaySize;
    const auto at =
        view_->project(canvas.transform().position(), static_cast<int>(screen.x), static_cast<int>(screen.y));
    if (!at) return std::nullopt;
    // A bar, the usual widget of such a canvas, is centred over the point.
    return ImVec2{(*at)[0] - kBarSize.x / 2.0f, (*at)[1] - kBarSize.y};
}

void ScreenWidgets::drawObject(engine::GameObject& object, engine::Vec3 origin, FlowLayout& flow, Actions& actions) {
    // The object tells apart the widgets' ImGui state, as labels repeat.
    ImGui::PushID(&object);
    const Drawn drawn = drawWidget(object, origin, flow, actions);
    ImGui::PopID();
    if (drawn == Drawn::Control) return;
    const bool panel = drawn == Drawn::Nothing && object.transform().childCount() > 0;
    if (panel) flow.breakRow();
    const engine::GameObject* label = drawn == Drawn::Button ? labelSource(object) : nullptr;
    for (const engine::Transform* child : object.transform().children()) {
        engine::GameObject& next = child->gameObject();
        // A canvas within a canvas is drawn in its own turn.
        if (&next == label || !next.activeInHierarchy() || next.getComponent<engine::Canvas>()) continue;
        drawObject(next, origin, flow, actions);
    }
    if (panel) flow.breakRow();
}

ScreenWidgets::Drawn ScreenWidgets::drawWidget(engine::GameObject& object, engine::Vec3 origin, FlowLayout& flow,
                                               Actions& actions) {
    for (const Control& control : controls_) {
        if (engine::Component* component = control.find(object)) {
            control.draw(*component, place(object, control.size(*component), origin, flow), actions);
            return Drawn::Control;
        }
    }
    if (auto* button = object.getComponent<engine::Button>()) {
        const std::string label = labelOf(object);
        const ImVec2 text = WidgetPainter::measure(label, kLabelPixels * scale_);
        const ImVec2 natural{text.x / kLabelShare + kControlHeight * scale_,
                             std::max(text.y / kLabelShare, kControlHeight * scale_)};
        drawButton(*button, label, place(object, natural, origin, flow), scale_, onTap, actions);
        return Drawn::Button;
    }
    if (auto* slider = object.getComponent<engine::Slider>()) {
        const Box box = place(object, sliderSize(*slider), origin, flow);
        framed(box, [&] { drawSlider(*slider, box, actions); });
        return Drawn::Widget;
    }
    if (auto* bar = object.getComponent<engine::Scrollbar>()) {
        const Box box = place(object, {kSliderWidth, kControlHeight}, origin, flow);
        framed(box, [&] { drawScrollbar(*bar, box, actions); });
        return Drawn::Widget;
    }
    return drawGraphics(object, origin, flow) ? Drawn::Widget : Drawn::Nothing;
}

bool ScreenWidgets::drawGraphics(const engine::GameObject& object, engine::Vec3 origin, FlowLayout& flow) {
    const engine::Text* text = shown<engine::Text>(object);
    const engine::Image* image = shown<engine::Image>(object);
    const engine::RawImage* raw = shown<engine::RawImage>(object);
    if (!image && !raw && !(text && !text->text.empty())) return false;
    // An image is drawn behind the text on its object.
    const float pixels = text ? static_cast<float>(std::max(text->fontSize, 1)) * scale_ : 0.0f;
    ImVec2 size = text ? WidgetPainter::measure(text->text, pixels) : ImVec2{};
    if (image) size = max(size, image->type == engine::Image::Type::Filled ? kBarSize : kImageSize);
    if (raw) size = max(size, kRawImageSize);
    const Box box = place(object, size, origin, flow);
    if (image) drawImage(*image, box);
    if (raw) drawRawImage(*raw, box);
    // A laid-out text breaks into lines to its width.
    if (text) WidgetPainter::text(text->text, box.topLeft, box.size, pixels, colourOf(text->color), laidOut(object));
    return true;
}

bool ScreenWidgets::laidOut(const engine::GameObject& object) { return object.getComponent<engine::ScreenRect>(); }

// Slider and scroll bar in the label font, at the frame's scale, on a rounded frame.
void ScreenWidgets::framed(const Box& box, const std::function<void()>& draw) const {
    ImGui::PushFont(WidgetPainter::font());
    ImGui::SetWindowFontScale(std::min(box.size.y * 0.45f, kLabelPixels * scale_) / WidgetPainter::font()->FontSize);
    ImGui::PushStyleVar(ImGuiStyleVar_FrameRounding, box.size.y / 2.0f);
    ImGui::PushStyleVar(ImGuiStyleVar_GrabRounding, box.size.y / 2.0f);
    draw();
    ImGui::PopStyleVar(2);
    ImGui::SetWindowFontScale(1.0f);
    ImGui::PopFont();
}

ScreenWidgets::Box ScreenWidgets::place(const engine::GameObject& object, ImVec2 size, engine::Vec3 origin,
                                        FlowLayout& flow) {
    const engine::Vec3 offset = object.transform().position() - origin;
    Box box{{}, size};
    if (const auto* rect = object.getComponent<engine::ScreenRect>()) {
        const ImVec2 screen = ImGui::GetIO().DisplaySize;
        const engine::ScreenRect::Box on = rect->boxOn(screen.x, screen.y);
        box = {{on.left, on.top}, {on.width, on.height}};
    } else if (offset.x != 0.0f || offset.y != 0.0f) {
        box.topLeft = {offset.x - size.x / 2.0f, ImGui::GetIO().DisplaySize.y - offset.y - size.y / 2.0f};
    } else {
        box.topLeft = flow.place(size);
    }
    boxes_[&object] = box;
    ImGui::SetCursorScreenPos(box.topLeft);
    return box;
}

}  // namespace outpost::render
