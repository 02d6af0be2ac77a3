/*
 * Draws UI components of a test world through ImGui into an offscreen image, then checks where
 * they land, what colour they show and how they answer a pointer. The fixture holds the world, the
 * widgets bound to it and the renderer, and its canvas is the parent of most widgets. Boxes exist
 * only after a frame has laid the widgets out, so tests build objects, draw a frame, read a box
 * and then sample pixels or tap at it. Pointer input is given between frames and takes effect when
 * the next one is drawn. Object positions count up from the bottom, while boxes and pixels count
 * down from the top.
 */
#include "render/ScreenWidgets.hpp"

#include <gtest/gtest.h>

#include <cmath>
#include <cstdlib>
#include <functional>
#include <memory>
#include <optional>
#include <string>

#include "engine/scene/GameObject.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Canvas.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Scrollbar.hpp"
#include "engine/ui/Slider.hpp"
#include "engine/ui/Text.hpp"
#include "render/OffscreenRenderer.hpp"
#include "support/TestWorld.hpp"

namespace outpost::render {
namespace {

using testing::TestWorld;

constexpr int kWidth = 320;
constexpr int kHeight = 240;

// Rounds to the nearest byte, so 0.5 becomes 128 (from 127.5). It does not clamp: a channel above
// 1 gives more than 255.
int byteOf(float channel) { return static_cast<int>(std::lround(channel * 255.0f)); }

// Each of red, green and blue must be within the tolerance by itself; alpha is not compared. The
// default of 2 allows for rounding on the way through the renderer.
bool near(Pixel p, engine::Color c, int tolerance = 2) {
    return std::abs(p.r - byteOf(c.r)) <= tolerance && std::abs(p.g - byteOf(c.g)) <= tolerance &&
           std::abs(p.b - byteOf(c.b)) <= tolerance;
}

// A machine without EGL's surfaceless platform cannot draw; that is not a fault of the code.
class ScreenWidgetsTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto renderer = OffscreenRenderer::create(kWidth, kHeight);
        // The skip returns from SetUp at once and gtest then leaves out the test body, so no test
        // runs with a null renderer_ or canvas_.
        if (!renderer) GTEST_SKIP() << "no offscreen OpenGL context on this machine: " << renderer.error();
        renderer_ = std::move(*renderer);
        canvas_ = &world_.createObject("canvas");
        canvas_->addComponent<engine::Canvas>();
    }

    engine::GameObject& widget(const std::string& name) { return world_.createObject(name, canvas_); }

    // The sky of an empty scene with the widgets over it.
    RenderedImage frame() {
        // The widgets are laid out as part of the render call, so this also refreshes what boxOf
        // reports and hands over pending pointer input. Tests that need only those effects drop
        // the image.
        return renderer_->render(SceneShapes::of(world_), View::lookingAt({0.0f, 0.0f, -5.0f}, {}), screen_.widgets());
    }

    // An object without a box fails the test but yields an empty box, so the caller carries on
    // instead of reading an empty optional.
    ScreenWidgets::Box boxOf(const engine::GameObject& object) const {
        const std::optional<ScreenWidgets::Box> box = screen_.boxOf(object);
        EXPECT_TRUE(box) << object.name << " was not laid out";
        return box.value_or(ScreenWidgets::Box{});
    }

    // A press and a lift at the point, each seen by a frame of its own.
    void tapAt(float x, float y) {
        // ImGui buttons react to a press followed by a release, so the two states go into separate
        // frames, the press first.
        for (const bool down : {true, false}) {
            screen_.point({x, y, down});
            frame();
        }
    }

    // Members are built in this order and destroyed in reverse. screen_ is constructed from
    // world_, so world_ has to stay declared before it.
    TestWorld world_;
    ScreenWidgets screen_{world_};
    std::unique_ptr<OffscreenRenderer> renderer_;
    engine::GameObject* canvas_ = nullptr;
};

ImVec2 centreOf(const ScreenWidgets::Box& box) {
    return {box.topLeft.x + box.size.x / 2.0f, box.topLeft.y + box.size.y / 2.0f};
}

// Fractions are cut off, so a point at 100.7 reads pixel 100. The point must lie inside the image.
Pixel pixelAt(const RenderedImage& image, ImVec2 at) {
    return image.at(static_cast<int>(at.x), static_cast<int>(at.y));
}

// A button flows from the top-left corner when its object sits at its canvas's origin, and is
// centred on its position (pixels up from the bottom-left corner) when it has one.
struct PlaceCase {
    const char* name;
    engine::Vec3 position;
    std::function<bool(ImVec2 centre)> expected;
};

// WithParamInterface adds GetParam to the existing fixture, so parameterised tests share its
// set-up and helpers with the plain ones.
class ScreenWidgetsPlaceTest : public ScreenWidgetsTest, public ::testing::WithParamInterface<PlaceCase> {};

TEST_P(ScreenWidgetsPlaceTest, AButtonIsDrawnWhereItIsLaidOutOverTheSky) {
    engine::GameObject& ok = widget("ok");
    ok.addComponent<engine::Button>();
    ok.transform().setPosition(GetParam().position);
    const RenderedImage image = frame();
    const ScreenWidgets::Box box = boxOf(ok);
    EXPECT_TRUE(GetParam().expected(centreOf(box))) << centreOf(box).x << ", " << centreOf(box).y;
    // The wider tolerance makes this check stricter, since it is negated: the button's centre must
    // differ from the sky by more than 10 in at least one channel. The point 10 pixels right of
    // the box must match the sky closely, which shows that the drawing ends where the box says.
    EXPECT_FALSE(near(pixelAt(image, centreOf(box)), SceneShapes::kDefaultSky, 10)) << "on the button";
    EXPECT_TRUE(near(pixelAt(image, {box.topLeft.x + box.size.x + 10.0f, centreOf(box).y}), SceneShapes::kDefaultSky))
        << "beside the button";
}

// The flowed button must have its centre within the first quarter of each side, below 80 and 60
// pixels. The positioned one is turned over vertically: a height of 60 from the bottom becomes 240
// - 60 = 180 from the top. Its centre is compared exactly.
INSTANTIATE_TEST_SUITE_P(
    Places, ScreenWidgetsPlaceTest,
    ::testing::Values(PlaceCase{"flowed", {}, [](ImVec2 c) { return c.x < kWidth / 4.0f && c.y < kHeight / 4.0f; }},
                      PlaceCase{"positioned",
                                {200.0f, 60.0f, 0.0f},
                                [](ImVec2 c) { return c.x == 200.0f && c.y == kHeight - 60.0f; }}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ScreenWidgetsTest, AFilledImageShowsItsFillFractionInItsColour) {
    for (const float amount : {0.25f, 0.75f}) {
        engine::GameObject& bar = widget("bar");
        auto& image = bar.addComponent<engine::Image>();
        image.type = engine::Image::Type::Filled;
        image.color = engine::Color::red();
        image.setFillAmount(amount);
        const RenderedImage picture = frame();
        const ScreenWidgets::Box box = boxOf(bar);
        int red = 0;
        // Walks the middle row of the box and counts red pixels, so the filled part is measured
        // from the picture and not from the component's own value.
        for (int x = static_cast<int>(box.topLeft.x); x < static_cast<int>(box.topLeft.x + box.size.x); ++x)
            red += near(picture.at(x, static_cast<int>(centreOf(box).y)), engine::Color::red()) ? 1 : 0;
        // The expected count scales with the laid-out width: in a box 160 pixels wide, 0.25 means
        // 40 red pixels. Two pixels of slack cover the cut-off at the box edge and at the end of
        // the fill.
        EXPECT_NEAR(red, amount * box.size.x, 2.0f) << amount;
        world_.destroy(bar);
        // A world frame passes after the destroy, so the next round's bar is laid out without the
        // earlier one beside it.
        world_.frames(1);
    }
}

// A health bar standing in the scene, 3 units to the right of the point the view looks at.
TEST_F(ScreenWidgetsTest, AWorldSpaceCanvasIsDrawnWhereItStandsInTheViewAndNotWithoutOne) {
    engine::GameObject& standing = world_.createObject("standing");
    standing.transform().setPosition({3.0f, 0.0f, 0.0f});
    standing.addComponent<engine::Canvas>().renderMode = engine::Canvas::RenderMode::WorldSpace;
    engine::GameObject& bar = world_.createObject("bar", &standing);
    bar.addComponent<engine::Image>().type = engine::Image::Type::Filled;
    const View view = View::lookingAt({0.0f, 0.0f, -5.0f}, {});
    // The expected pixel comes from the same view and image size that the frame uses. The
    // projection may have no result, so it is asserted before being read.
    const auto expected = view.project(standing.transform().position(), kWidth, kHeight);
    ASSERT_TRUE(expected);

    screen_.seenFrom(view);
    frame();
    const ScreenWidgets::Box box = boxOf(bar);
    EXPECT_NEAR(centreOf(box).x, (*expected)[0], 1.0f);
    // Pixel rows grow downwards, so top plus height is the bottom edge. The bar is centred on the
    // point sideways but stands above it.
    EXPECT_NEAR(box.topLeft.y + box.size.y, (*expected)[1], 1.0f) << "the bar sits on the point";

    // The second view sits at z = 5 and looks towards z = 10, which leaves the canvas at z = 0
    // behind it. Both rounds follow a frame that did draw the bar, so a box kept from an earlier
    // frame would fail here too.
    for (const std::optional<View>& unseen :
         {std::optional<View>{}, std::optional<View>{View::lookingAt({0.0f, 0.0f, 5.0f}, {0.0f, 0.0f, 10.0f})}}) {
        screen_.seenFrom(unseen);
        frame();
        EXPECT_FALSE(screen_.boxOf(bar)) << (unseen ? "behind the view" : "without a view");
    }
}

TEST_F(ScreenWidgetsTest, WhatIsHiddenOrSwitchedOffIsNotDrawnAndDrawingChangesNothing) {
    engine::GameObject& hidden = widget("hidden");
    hidden.addComponent<engine::Text>().text = "hidden";
    hidden.setActive(false);
    engine::GameObject& off = widget("off");
    off.addComponent<engine::Image>().setEnabled(false);
    engine::GameObject& shownText = widget("shown");
    shownText.addComponent<engine::Text>().text = "shown";
    // The text here is itself active and enabled; only the canvas above it is switched off, and
    // that must be enough to hide it.
    engine::GameObject& other = world_.createObject("otherCanvas");
    other.addComponent<engine::Canvas>().setEnabled(false);
    engine::GameObject& elsewhere = world_.createObject("elsewhere", &other);
    elsewhere.addComponent<engine::Text>().text = "elsewhere";
    const engine::Vec3 before = shownText.transform().position();
    frame();
    EXPECT_FALSE(screen_.boxOf(hidden));
    EXPECT_FALSE(screen_.boxOf(off));
    EXPECT_FALSE(screen_.boxOf(elsewhere));
    EXPECT_TRUE(screen_.boxOf(shownText));
    // Laying out must not write back into the world. The position is compared exactly with the one
    // read before the frame.
    EXPECT_EQ(shownText.transform().position(), before);
}

// Canvases drawn at one place: an overlay covers a camera canvas, and a higher sorting order
// covers a lower one, whichever was made first.
struct OrderCase {
    const char* name;
    engine::Canvas::RenderMode firstMode;
    int firstOrder;
    engine::Canvas::RenderMode secondMode;
    int secondOrder;
    bool firstOnTop;
};

class ScreenWidgetsOrderTest : public ScreenWidgetsTest, public ::testing::WithParamInterface<OrderCase> {};

TEST_P(ScreenWidgetsOrderTest, TheCanvasDrawnOnTopShowsItsColour) {
    // Builds a canvas with one image at (100, 100). Both calls use the same position, so the
    // squares overlap and only the upper colour is visible at the sampled pixel, which is row 240
    // - 100 = 140 from the top.
    const auto square = [this](const char* name, engine::Canvas::RenderMode mode, int order, engine::Color colour) {
        engine::GameObject& root = world_.createObject(name);
        auto& canvas = root.addComponent<engine::Canvas>();
        canvas.renderMode = mode;
        canvas.sortingOrder = order;
        engine::GameObject& image = world_.createObject(std::string(name) + "Image", &root);
        image.addComponent<engine::Image>().color = colour;
        image.transform().setPosition({100.0f, 100.0f, 0.0f});
    };
    const OrderCase& c = GetParam();
    square("first", c.firstMode, c.firstOrder, engine::Color::red());
    square("second", c.secondMode, c.secondOrder, engine::Color::green());
    const Pixel top = frame().at(100, kHeight - 100);
    EXPECT_TRUE(near(top, c.firstOnTop ? engine::Color::red() : engine::Color::green()))
        << int{top.r} << " " << int{top.g} << " " << int{top.b};
}

// The render mode decides before the sorting order: an overlay of order 0 still covers a camera
// canvas of order 5. Within one mode the higher order wins, even for the canvas made first, and on
// a tie the later canvas is on top.
INSTANTIATE_TEST_SUITE_P(
    Orders, ScreenWidgetsOrderTest,
    ::testing::Values(OrderCase{"overlayOverCamera", engine::Canvas::RenderMode::ScreenSpaceOverlay, 0,
                                engine::Canvas::RenderMode::ScreenSpaceCamera, 5, true},
                      OrderCase{"higherSortingOrder", engine::Canvas::RenderMode::ScreenSpaceOverlay, 2,
                                engine::Canvas::RenderMode::ScreenSpaceOverlay, 1, true},
                      OrderCase{"laterOfOneOrder", engine::Canvas::RenderMode::ScreenSpaceOverlay, 0,
                                engine::Canvas::RenderMode::ScreenSpaceOverlay, 0, false}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ScreenWidgetsTest, AButtonIsLabelledByItsTextChildOrElseByItsName) {
    engine::GameObject& ok = widget("ok");
    ok.addComponent<engine::Button>();
    engine::GameObject& label = world_.createObject("label", &ok);
    label.addComponent<engine::Text>().text = "Go";
    frame();
    EXPECT_EQ(ScreenWidgets::labelOf(ok), "Go");
    EXPECT_FALSE(screen_.boxOf(label)) << "drawn on the button, not beside it";
    // An inactive text child no longer counts as a label, so the button falls back to its object's
    // name.
    label.setActive(false);
    EXPECT_EQ(ScreenWidgets::labelOf(ok), "ok");
}

// A tap through ImGui's input runs a shown, interactable button's listeners and nothing else's.
struct TapCase {
    const char* name;
    // Applied after the button has been laid out and before the tap. It may be empty, which means
    // the button is left as it is.
    std::function<void(engine::GameObject&)> change;
    // When set, press and lift are both given before any frame is drawn.
    bool quick;
    int clicks;
};

class ScreenWidgetsTapTest : public ScreenWidgetsTest, public ::testing::WithParamInterface<TapCase> {};

TEST_P(ScreenWidgetsTapTest, ATapOnAButtonRunsItsListenersWhenItCanBeTapped) {
    engine::GameObject& ok = widget("ok");
    auto& button = ok.addComponent<engine::Button>();
    int clicks = 0;
    button.onClick.addListener([&clicks] { ++clicks; });
    frame();
    // The place is taken before the change, because a hidden button has no box afterwards; the tap
    // then goes where the button used to be.
    const ImVec2 at = centreOf(boxOf(ok));
    if (GetParam().change) GetParam().change(ok);
    if (GetParam().quick) {
        // Both states arrive between two frames, so keeping only the latest one would lose the
        // press. Two frames follow, leaving room for the press in one and the lift in the next,
        // and the tap must count exactly once.
        screen_.point({at.x, at.y, true});
        screen_.point({at.x, at.y, false});
        frame();
        frame();
    } else {
        tapAt(at.x, at.y);
    }
    EXPECT_EQ(clicks, GetParam().clicks);
}

INSTANTIATE_TEST_SUITE_P(
    Taps, ScreenWidgetsTapTest,
    ::testing::Values(TapCase{"shown", {}, false, 1}, TapCase{"quickTap", {}, true, 1},
                      TapCase{"notInteractable",
                              [](engine::GameObject& o) { o.getComponent<engine::Button>()->interactable = false; },
                              false, 0},
                      TapCase{"hidden", [](engine::GameObject& o) { o.setActive(false); }, false, 0}),
    [](const auto& info) { return std::string(info.param.name); });

TEST_F(ScreenWidgetsTest, ATapBesideAButtonDoesNotRunIt) {
    engine::GameObject& ok = widget("ok");
    int clicks = 0;
    ok.addComponent<engine::Button>().onClick.addListener([&clicks] { ++clicks; });
    frame();
    const ScreenWidgets::Box box = boxOf(ok);
    // Aims 20 pixels past the right edge at the button's own height, so only the horizontal miss
    // keeps the listener from running.
    tapAt(box.topLeft.x + box.size.x + 20.0f, centreOf(box).y);
    EXPECT_EQ(clicks, 0);
}

// A desktop window feeds ImGui's pointer itself before the widgets' turn; widgets never
// pointed leave that alone.
TEST_F(ScreenWidgetsTest, WidgetsNeverPointedLeaveThePointerToWhoeverFeedsIt) {
    engine::GameObject& ok = widget("ok");
    int clicks = 0;
    ok.addComponent<engine::Button>().onClick.addListener([&clicks] { ++clicks; });
    frame();
    const ImVec2 at = centreOf(boxOf(ok));
    const UiLayer::Widgets own = screen_.widgets();
    for (const bool down : {true, false}) {
        // Plays the part of the window: it sets ImGui's position and button first and then calls
        // the widgets' own feed. If that feed wrote a pointer although screen_.point was never
        // called, it would overwrite these values and the click would be lost. Drawing is passed
        // on unchanged.
        const UiLayer::Widgets fedByWindow{[&own, at, down](ImGuiIO& io) {
                                               io.MousePos = at;
                                               io.MouseDown[0] = down;
                                               own.feed(io);
                                           },
                                           [&own] { own(); }};
        (void)renderer_->render(SceneShapes::of(world_), View::lookingAt({0.0f, 0.0f, -5.0f}, {}), fedByWindow);
    }
    EXPECT_EQ(clicks, 1);
}

// A press near the right end of a slider or a scroll bar sets it near its top value.
TEST_F(ScreenWidgetsTest, PressingNearTheRightEndOfASliderOrAScrollBarSetsItsValue) {
    engine::GameObject& sliderObject = widget("slider");
    auto& slider = sliderObject.addComponent<engine::Slider>();
    slider.setMaxValue(10.0f);
    // Starts at a value the slider is not expected to take, so the equality below holds only if
    // the listener has run.
    float heard = -1.0f;
    slider.onValueChanged.addListener([&heard](float v) { heard = v; });
    engine::GameObject& barObject = widget("bar");
    auto& bar = barObject.addComponent<engine::Scrollbar>();
    frame();
    for (engine::GameObject* object : {&sliderObject, &barObject}) {
        const ScreenWidgets::Box box = boxOf(*object);
        // At 95 percent of the width a slider reaching 10 should come to about 9.5. The limits of
        // 8 and 0.8 below leave room for the handle's width and the padding at the ends.
        tapAt(box.topLeft.x + box.size.x * 0.95f, centreOf(box).y);
    }
    EXPECT_GT(slider.value(), 8.0f);
    EXPECT_EQ(heard, slider.value());
    EXPECT_GT(bar.value(), 0.8f);
}

}  // namespace
}  // namespace outpost::render
