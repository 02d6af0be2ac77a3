/*
 * Draws small scenes without a window and checks single pixels of the result against colours and
 * positions worked out by hand. Each test builds a world, has SceneShapes gather what is visible
 * in it, and passes that with a View to the renderer the fixture made. The same View's project()
 * tells which pixel a point in the world falls on, so most expected places follow from the
 * geometry. Unless a test aims its own camera, picture() looks at the origin from 5 units away.
 */
#include "render/OffscreenRenderer.hpp"

#include <gtest/gtest.h>
#include <imgui.h>

#include <cmath>
#include <cstdlib>
#include <memory>
#include <string>

#include "engine/media/Light.hpp"
#include "engine/media/LineRenderer.hpp"
#include "engine/media/MeshRenderer.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/CapsuleCollider.hpp"
#include "engine/physics/SphereCollider.hpp"
#include "engine/scene/GameObject.hpp"
#include "support/TestWorld.hpp"

namespace outpost::render {
namespace {

using testing::TestWorld;

constexpr int kWidth = 160;
constexpr int kHeight = 120;

// A machine without EGL's surfaceless platform cannot draw; that is not a fault of the code.
class OffscreenRendererTest : public ::testing::Test {
protected:
    void SetUp() override {
        auto renderer = OffscreenRenderer::create(kWidth, kHeight);
        // Skipping here also keeps the test body from running, so the tests may use renderer_
        // without a check.
        if (!renderer) GTEST_SKIP() << "no offscreen OpenGL context on this machine: " << renderer.error();
        renderer_ = std::move(*renderer);
    }

    // A red box of side 2 at the origin, lit head-on from behind the camera, which stands
    // 5 units along -z and looks along +z.
    static void buildLitBox(TestWorld& world, float lightIntensity, engine::Color ambient) {
        engine::GameObject& box = world.createObject("box");
        // No mesh is given: the box is drawn at the size of its collider.
        box.addComponent<engine::BoxCollider>().size = {2.0f, 2.0f, 2.0f};
        box.addComponent<engine::MeshRenderer>().material.color = engine::Color::red();
        engine::GameObject& sun = world.createObject("sun");
        auto& light = sun.addComponent<engine::Light>();
        // The sun's transform is left alone, and an unrotated light shines along +z, the way the
        // camera looks.
        light.intensity = lightIntensity;
        world.media().renderSettings.ambientLight = ambient;
    }

    RenderedImage picture(TestWorld& world) {
        // The shapes are gathered anew on every call, so a change made to the world between two
        // pictures shows in the second.
        return renderer_->render(SceneShapes::of(world), View::lookingAt({0.0f, 0.0f, -5.0f}, {}));
    }

    std::unique_ptr<OffscreenRenderer> renderer_;
};

// Rounds to the nearest byte; cutting off would put many expected values one too low.
int byteOf(float channel) { return static_cast<int>(std::lround(channel * 255.0f)); }

// Allows one step either way per channel, as the renderer may round differently: 0.7 x 255 lies at
// about 178.5, so 178 and 179 are both right.
void expectNear(Pixel p, int r, int g, int b, const std::string& where) {
    EXPECT_NEAR(p.r, r, 1) << where;
    EXPECT_NEAR(p.g, g, 1) << where;
    EXPECT_NEAR(p.b, b, 1) << where;
}

TEST_F(OffscreenRendererTest, ABoxShowsItsLitColourWhereItsProjectionFallsAndTheSkyElsewhere) {
    TestWorld world;
    buildLitBox(world, 0.5f, {0.2f, 0.2f, 0.2f, 1.0f});
    const RenderedImage image = picture(world);
    ASSERT_EQ(image.width, kWidth);
    ASSERT_EQ(image.height, kHeight);

    // The front face, 4 units away, spans tan = 1/4 against tan 30 degrees at the frame's edge.
    const View view = View::lookingAt({0.0f, 0.0f, -5.0f}, {});
    const auto corner = view.project({1.0f, 1.0f, -1.0f}, kWidth, kHeight);
    // A point may have no projection, so this must hold before the corner is read.
    ASSERT_TRUE(corner);
    // 0.25 / tan 30 degrees is about 0.433, and times half the height of 60 that is about 26
    // pixels. The corner therefore lies near column 106 and row 34, with rows counted downwards.
    const float halfHeight = 0.25f / std::tan(30.0f * 3.14159265f / 180.0f) * kHeight / 2.0f;
    EXPECT_NEAR((*corner)[0], kWidth / 2.0f + halfHeight, 1e-3f);
    EXPECT_NEAR((*corner)[1], kHeight / 2.0f - halfHeight, 1e-3f);

    // Red lit by the ambient 0.2 and the light 0.5 arriving head-on.
    const int lit = byteOf(0.7f);
    const engine::Color sky = SceneShapes::kDefaultSky;
    const int right = static_cast<int>((*corner)[0]);
    const int top = static_cast<int>((*corner)[1]);
    expectNear(image.at(kWidth / 2, kHeight / 2), lit, 0, 0, "centre");
    expectNear(image.at(right - 2, top + 2), lit, 0, 0, "inside the top right corner");
    // The bottom left corner mirrors the top right one about the centre. The two pixels of margin
    // keep the samples off the edge itself, where rounding decides the colour.
    expectNear(image.at(kWidth - right + 2, kHeight - top - 2), lit, 0, 0, "inside the bottom left corner");
    // Just right of the box, just above it, and two opposite corners of the frame.
    for (const auto& [x, y] : {std::pair{right + 2, kHeight / 2}, std::pair{kWidth / 2, top - 2}, std::pair{0, 0},
                               std::pair{kWidth - 1, kHeight - 1}}) {
        expectNear(image.at(x, y), byteOf(sky.r), byteOf(sky.g), byteOf(sky.b),
                   "sky at " + std::to_string(x) + "," + std::to_string(y));
    }
}

// The mean of the three channels' sum, so it runs from 0 to 765. That serves for comparing
// pictures, but it is not a channel value.
double meanBrightness(const RenderedImage& image) {
    double sum = 0.0;
    for (const Pixel& p : image.pixels)
        sum += p.r + p.g + p.b;
    return sum / static_cast<double>(image.pixels.size());
}

TEST_F(OffscreenRendererTest, ANightLightIsDarkerThanADayLight) {
    TestWorld day;
    buildLitBox(day, 1.0f, {0.4f, 0.4f, 0.4f, 1.0f});
    TestWorld night;
    buildLitBox(night, 0.1f, {0.05f, 0.05f, 0.1f, 1.0f});
    const RenderedImage dayPicture = picture(day);
    const RenderedImage nightPicture = picture(night);
    // At night the box's red is about 0.05 + 0.1 = 0.15, or 38 of 255, while by day 0.4 + 1.0 is
    // more than a channel can hold. The 40 asks for a clear difference, not one of rounding.
    EXPECT_LT(nightPicture.at(kWidth / 2, kHeight / 2).r + 40, dayPicture.at(kWidth / 2, kHeight / 2).r);
    EXPECT_LT(meanBrightness(nightPicture), meanBrightness(dayPicture));
}

TEST_F(OffscreenRendererTest, AFramesWidgetsAreDrawnOverTheSceneAndNowhereElse) {
    TestWorld world;
    buildLitBox(world, 1.0f, engine::Color::black());
    const auto widgets = [] {
        // The foreground list is drawn without any ImGui window. The rectangle ends at column 30,
        // well left of the box, which begins near column 54.
        ImGui::GetForegroundDrawList()->AddRectFilled({10.0f, 20.0f}, {30.0f, 40.0f}, IM_COL32(0, 255, 0, 255));
    };
    // The same scene without widgets is the reference. Comparing with it shows that the widget
    // pass leaves other pixels exactly as they were, whatever their colour.
    const RenderedImage plain = picture(world);
    const RenderedImage marked =
        renderer_->render(SceneShapes::of(world), View::lookingAt({0.0f, 0.0f, -5.0f}, {}), widgets);
    expectNear(marked.at(20, 30), 0, 255, 0, "inside the widget");
    EXPECT_EQ(marked.at(kWidth / 2, kHeight / 2), plain.at(kWidth / 2, kHeight / 2)) << "the box beside it";
    EXPECT_EQ(marked.at(5, 5), plain.at(5, 5)) << "the sky beside it";
}

TEST_F(OffscreenRendererTest, AHiddenRendererOrAnInactiveObjectLeavesOnlyTheSky) {
    TestWorld world;
    buildLitBox(world, 1.0f, {0.2f, 0.2f, 0.2f, 1.0f});
    engine::GameObject& box = *world.find("box");
    box.getComponent<engine::MeshRenderer>()->setEnabled(false);
    const engine::Color sky = SceneShapes::kDefaultSky;
    expectNear(picture(world).at(kWidth / 2, kHeight / 2), byteOf(sky.r), byteOf(sky.g), byteOf(sky.b), "hidden");
    // Switched on again first, so that the second check rests on the inactive object alone.
    box.getComponent<engine::MeshRenderer>()->setEnabled(true);
    box.setActive(false);
    expectNear(picture(world).at(kWidth / 2, kHeight / 2), byteOf(sky.r), byteOf(sky.g), byteOf(sky.b), "inactive");
}

TEST_F(OffscreenRendererTest, ALineRendererDrawsItsStrokeUnlitInItsColour) {
    TestWorld world;
    auto& line = world.createObject("line").addComponent<engine::LineRenderer>();
    line.material.color = engine::Color::green();
    line.setPositions({{-2.0f, 0.0f, 0.0f}, {2.0f, 0.0f, 0.0f}});
    // With no light in the world and a black ambient, a lit stroke would come out black. Pure
    // green shows that lighting is not applied.
    world.media().renderSettings.ambientLight = engine::Color::black();
    const RenderedImage image = picture(world);
    // One pixel wide: the stroke lies on the row through the centre or the one next to it.
    auto greenAt = [&](int x) {
        // Height 0 falls on the border between rows 59 and 60, and rounding decides which of them
        // gets the stroke.
        for (const int y : {kHeight / 2 - 1, kHeight / 2}) {
            if (image.at(x, y) == Pixel{0, 255, 0, 255}) return true;
        }
        return false;
    };
    // The stroke's ends, 2 units out at a distance of 5, fall about 42 pixels from the centre, so
    // all three columns lie on it.
    for (const int x : {kWidth / 2 - 20, kWidth / 2, kWidth / 2 + 20})
        EXPECT_TRUE(greenAt(x)) << "on the stroke at x " << x;
    const engine::Color sky = SceneShapes::kDefaultSky;
    expectNear(image.at(kWidth / 2, kHeight / 2 - 10), byteOf(sky.r), byteOf(sky.g), byteOf(sky.b), "above it");
}

// A red box of side 2 at the origin, and a blue one behind it, seen head-on in ambient light 1.
TEST_F(OffscreenRendererTest, TheXRayLookShowsWhatItCoversThroughItAndLighter) {
    TestWorld world;
    world.media().renderSettings.ambientLight = engine::Color::white();
    engine::GameObject& front = world.createObject("front");
    front.addComponent<engine::BoxCollider>().size = {2.0f, 2.0f, 2.0f};
    // A reference to the front box's own material, so that setting the shader further down changes
    // the look of the same box.
    auto& look = front.addComponent<engine::MeshRenderer>().material;
    look.color = {0.5f, 0.0f, 0.0f, 1.0f};
    engine::GameObject& back = world.createObject("back");
    // This box reaches from z 2 to 4 and the front one from -1 to 1, so it is fully behind and
    // does not touch it.
    back.transform().setPosition({0.0f, 0.0f, 3.0f});
    back.addComponent<engine::BoxCollider>().size = {2.0f, 2.0f, 2.0f};
    back.addComponent<engine::MeshRenderer>().material.color = engine::Color::blue();
    // Taken before the shader changes, this shows that the front box hides the blue one when it is
    // solid. Otherwise the blue seen later would prove nothing.
    const Pixel solid = picture(world).at(kWidth / 2, kHeight / 2);
    expectNear(solid, 128, 0, 0, "solid");
    look.shader = std::string(SceneShapes::kSeeThroughShader);
    const Pixel xray = picture(world).at(kWidth / 2, kHeight / 2);
    // Neither box has any green of its own, so green here can only come from the whitening.
    EXPECT_GT(xray.g, 40) << "lighter: whitened";
    EXPECT_GT(xray.b, 100) << "the blue box shows through";
    EXPECT_LT(xray.b, 255) << "blended with the look";
}

TEST_F(OffscreenRendererTest, ASpotLightLightsTheGroundInItsConeOnly) {
    TestWorld world;
    world.media().renderSettings.ambientLight = engine::Color::black();
    engine::GameObject& ground = world.createObject("ground");
    ground.addComponent<engine::BoxCollider>().size = {40.0f, 1.0f, 40.0f};
    ground.addComponent<engine::MeshRenderer>();
    engine::GameObject& lamp = world.createObject("Spot Light");
    lamp.transform().setPosition({0.0f, 6.0f, 0.0f});
    // Pitched by 90 degrees about x, the lamp points straight down.
    lamp.transform().setEulerAngles({90.0f, 0.0f, 0.0f});
    auto& light = lamp.addComponent<engine::Light>();
    light.type = engine::Light::Type::Spot;
    light.range = 20.0f;
    light.spotAngle = 40.0f;
    const View view = View::lookingAt({0.0f, 8.0f, -12.0f}, {0.0f, 0.5f, 0.0f});
    const RenderedImage image = renderer_->render(SceneShapes::of(world), view);
    const auto under = view.project({0.0f, 0.5f, 0.0f}, kWidth, kHeight);
    // The ground's top is at height 0.5, 5.5 below the lamp. A point 8 to the side is about 55
    // degrees off the lamp's axis, well outside its cone, but less than 10 units away. It is thus
    // the angle and not the range of 20 that keeps it dark.
    const auto aside = view.project({8.0f, 0.5f, 0.0f}, kWidth, kHeight);
    // Both points must have a projection before either is read.
    ASSERT_TRUE(under && aside);
    EXPECT_GT(image.at(static_cast<int>((*under)[0]), static_cast<int>((*under)[1])).r, 150);
    expectNear(image.at(static_cast<int>((*aside)[0]), static_cast<int>((*aside)[1])), 0, 0, 0, "outside the cone");
}

// Round shapes of their collider's size: along each axis of the frame, just inside the outline
// shows the shape and just outside the sky.
struct RoundCase {
    const char* name;
    float radius;
    // The tests measure the outline from this, but a sphere is built from its radius alone, so for
    // a sphere the two must agree.
    float halfHeight;  // of the outline along y: the radius for a sphere
    bool capsule;
};

class RoundShapes : public OffscreenRendererTest, public ::testing::WithParamInterface<RoundCase> {};

TEST_P(RoundShapes, FillTheirOutline) {
    const RoundCase c = GetParam();
    TestWorld world;
    engine::GameObject& shape = world.createObject("shape");
    if (c.capsule) {
        auto& capsule = shape.addComponent<engine::CapsuleCollider>();
        capsule.radius = c.radius;
        // The height runs from tip to tip with the round ends included: a half height of 2 gives
        // 4, not 4 plus two radii.
        capsule.height = 2.0f * c.halfHeight;
    } else {
        shape.addComponent<engine::SphereCollider>().radius = c.radius;
    }
    shape.addComponent<engine::MeshRenderer>().material.color = engine::Color::green();
    const View view = View::lookingAt({0.0f, 0.0f, -8.0f}, {});
    const RenderedImage image = renderer_->render(SceneShapes::of(world), view);
    const engine::Color sky = SceneShapes::kDefaultSky;
    // Reads the projection without a check, so the points must lie in front of the camera and
    // inside the frame. A pixel counts as sky only if all three channels match within one step.
    auto isSky = [&](engine::Vec3 p) {
        const auto pixel = view.project(p, kWidth, kHeight);
        const Pixel seen = image.at(static_cast<int>((*pixel)[0]), static_cast<int>((*pixel)[1]));
        return std::abs(seen.r - byteOf(sky.r)) <= 1 && std::abs(seen.g - byteOf(sky.g)) <= 1 &&
               std::abs(seen.b - byteOf(sky.b)) <= 1;
    };
    // The outline of a round shape seen from afar lies a little outside its silhouette's radius
    // in the picture, so the points keep a margin of a tenth of a unit each side.
    for (const float y : {0.0f, c.halfHeight - c.radius * 0.5f, -(c.halfHeight - c.radius * 0.5f)}) {
        EXPECT_FALSE(isSky({0.0f, y, 0.0f})) << "inside at height " << y;
    }
    for (const engine::Vec3 p :
         {engine::Vec3{0.0f, c.halfHeight - 0.1f, 0.0f}, engine::Vec3{0.0f, -c.halfHeight + 0.1f, 0.0f},
          engine::Vec3{c.radius - 0.1f, 0.0f, 0.0f}, engine::Vec3{-c.radius + 0.1f, 0.0f, 0.0f}}) {
        EXPECT_FALSE(isSky(p)) << "inside at " << p.x << "," << p.y;
    }
    // At 8 units away a tenth of a unit is about 1.3 pixels, so these points fall clear of the
    // edge pixel. The sphere's outline appears at about 1.008 instead of 1, well within that
    // margin.
    for (const engine::Vec3 p :
         {engine::Vec3{0.0f, c.halfHeight + 0.1f, 0.0f}, engine::Vec3{0.0f, -c.halfHeight - 0.1f, 0.0f},
          engine::Vec3{c.radius + 0.1f, 0.0f, 0.0f}, engine::Vec3{-c.radius - 0.1f, 0.0f, 0.0f}}) {
        EXPECT_TRUE(isSky(p)) << "outside at " << p.x << "," << p.y;
    }
}

// The capsule is much longer than it is wide, so a mix-up of radius and height, or of the x and y
// axes, would fail its checks. The sphere could not show that.
INSTANTIATE_TEST_SUITE_P(Cases, RoundShapes,
                         ::testing::Values(RoundCase{"Sphere", 1.0f, 1.0f, false},
                                           RoundCase{"Capsule", 0.6f, 2.0f, true}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace outpost::render
