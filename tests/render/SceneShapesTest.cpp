// What a picture of a world holds, read without drawing: the line renderers' strokes, the
// mesh shapes, the see-through look and the lights.

#include "render/SceneShapes.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/media/Light.hpp"
#include "engine/media/LineRenderer.hpp"
#include "engine/media/MeshRenderer.hpp"
#include "engine/media/MeshShape.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/scene/GameObject.hpp"
#include "support/TestWorld.hpp"

namespace outpost::render {
namespace {

using testing::TestWorld;

// Compares by straight-line distance with a strict limit of 1e-5, so rounding from transforms
// passes while a wrong corner does not.
bool near(engine::Vec3 a, engine::Vec3 b) { return engine::Vec3::distance(a, b) < 1e-5f; }

struct LineCase {
    const char* name;
    bool worldSpace;
    bool loop;
    std::vector<engine::Vec3> positions;
    // From and to of each stroke, in world space, with the object at (0, 1, 0).
    std::vector<std::pair<engine::Vec3, engine::Vec3>> strokes;
};

class LineStrokes : public ::testing::TestWithParam<LineCase> {};

TEST_P(LineStrokes, FollowThePositionsInTheirSpace) {
    const LineCase& c = GetParam();
    TestWorld world;
    engine::GameObject& object = world.createObject("line");
    // The object stands off the origin so that the two spaces give different strokes: world-space
    // positions must ignore the offset, while object-space (2, 0, 0) must come out as (2, 1, 0).
    object.transform().setPosition({0.0f, 1.0f, 0.0f});
    auto& line = object.addComponent<engine::LineRenderer>();
    line.useWorldSpace = c.worldSpace;
    line.loop = c.loop;
    line.material.color = engine::Color::green();
    line.setPositions(c.positions);
    const SceneShapes scene = SceneShapes::of(world);
    // Stops the test when the counts differ, because the loop below indexes scene.lines by the
    // expected strokes and would read past the end of a shorter list.
    ASSERT_EQ(scene.lines.size(), c.strokes.size());
    for (std::size_t i = 0; i < c.strokes.size(); ++i) {
        EXPECT_TRUE(near(scene.lines[i].from, c.strokes[i].first)) << "stroke " << i;
        EXPECT_TRUE(near(scene.lines[i].to, c.strokes[i].second)) << "stroke " << i;
        EXPECT_EQ(scene.lines[i].color, engine::Color::green());
    }
}

// Three corners of a right angle in the plane y = 0. The lift kUp leaves that plane, so a missing
// or doubled offset cannot land on another corner.
const engine::Vec3 kA{0.0f, 0.0f, 0.0f};
const engine::Vec3 kB{2.0f, 0.0f, 0.0f};
const engine::Vec3 kC{2.0f, 0.0f, 2.0f};
const engine::Vec3 kUp{0.0f, 1.0f, 0.0f};

// An open line of n positions gives n - 1 strokes: three give two, one gives none. Looping adds a
// stroke from the last position to the first, so three give three, but with two positions it would
// only retrace the single stroke, and one is expected.
INSTANTIATE_TEST_SUITE_P(
    Cases, LineStrokes,
    ::testing::Values(LineCase{"WorldSpace", true, false, {kA, kB, kC}, {{kA, kB}, {kB, kC}}},
                      LineCase{"ObjectSpace", false, false, {kA, kB}, {{kA + kUp, kB + kUp}}},
                      LineCase{"LoopClosesIt", true, true, {kA, kB, kC}, {{kA, kB}, {kB, kC}, {kC, kA}}},
                      LineCase{"LoopOfTwoIsOneStroke", true, true, {kA, kB}, {{kA, kB}}},
                      LineCase{"OnePointDrawsNothing", true, false, {kA}, {}}),
    [](const auto& info) { return std::string(info.param.name); });

TEST(SceneShapes, ASwitchedOffLineRendererOrInactiveObjectDrawsNoLine) {
    TestWorld world;
    engine::GameObject& object = world.createObject("line");
    auto& line = object.addComponent<engine::LineRenderer>();
    line.setPositions({kA, kB});
    // The two switches are tried one at a time: first the component is off on an active object,
    // then it is on again under an inactive object. Either one alone must empty the list.
    line.setEnabled(false);
    EXPECT_TRUE(SceneShapes::of(world).lines.empty());
    line.setEnabled(true);
    object.setActive(false);
    EXPECT_TRUE(SceneShapes::of(world).lines.empty());
}

TEST(SceneShapes, TheXRayShaderIsSeenThroughAndOtherShadersAreSolid) {
    TestWorld world;
    // The collider supplies a shape and the renderer its look, so the two objects differ only in
    // shader name. The see-through one is made first, and the checks below rely on shapes keeping
    // creation order.
    for (const std::string_view shader : {SceneShapes::kSeeThroughShader, std::string_view("Standard")}) {
        engine::GameObject& object = world.createObject(std::string(shader));
        object.addComponent<engine::BoxCollider>();
        object.addComponent<engine::MeshRenderer>().material.shader = std::string(shader);
    }
    const SceneShapes scene = SceneShapes::of(world);
    ASSERT_EQ(scene.shapes.size(), 2u);
    EXPECT_TRUE(scene.shapes[0].seeThrough);
    EXPECT_FALSE(scene.shapes[1].seeThrough);
}

TEST(SceneShapes, AMeshShapeIsDrawnThroughItsRendererWhereNoColliderGivesTheShape) {
    TestWorld world;
    engine::GameObject& object = world.createObject("overlay");
    object.transform().setPosition({1.0f, 2.0f, 3.0f});
    auto& mesh = object.addComponent<engine::MeshShape>();
    // For a sphere the radius is read from the first component of the size, which is why 0.5 is
    // expected as the radius below.
    mesh.size = {engine::Collider::ShapeKind::Sphere, {0.5f, 0.0f, 0.0f}, 1};
    mesh.center = {0.0f, 1.0f, 0.0f};
    // A mesh shape alone is not drawn. The snapshot is taken before the renderer is added, to show
    // that the renderer is what brings the shape in.
    EXPECT_TRUE(SceneShapes::of(world).shapes.empty()) << "no renderer";
    object.addComponent<engine::MeshRenderer>().material.color = engine::Color::blue();
    const SceneShapes scene = SceneShapes::of(world);
    ASSERT_EQ(scene.shapes.size(), 1u);
    EXPECT_EQ(scene.shapes[0].kind, Shape::Kind::Sphere);
    EXPECT_FLOAT_EQ(scene.shapes[0].radius, 0.5f);
    // The mesh centre is an offset from the object: (1, 2, 3) plus (0, 1, 0) gives (1, 3, 3).
    EXPECT_TRUE(near(scene.shapes[0].center, {1.0f, 3.0f, 3.0f}));
    EXPECT_EQ(scene.shapes[0].color, engine::Color::blue());
    // With a collider present the object has two sources for its shape. The count must stay at
    // one, or the object would be drawn twice.
    object.addComponent<engine::BoxCollider>();
    EXPECT_EQ(SceneShapes::of(world).shapes.size(), 1u) << "the collider's shape, not both";
}

TEST(SceneShapes, ASpotLightKeepsItsPlaceRangeAndCone) {
    TestWorld world;
    engine::GameObject& object = world.createObject("Spot Light");
    object.transform().setPosition({0.0f, 12.0f, 0.0f});
    // A quarter turn about the x axis points the light straight down, which gives the direction
    // (0, -1, 0) checked below.
    object.transform().setEulerAngles({90.0f, 0.0f, 0.0f});
    auto& light = object.addComponent<engine::Light>();
    light.type = engine::Light::Type::Spot;
    light.range = 20.0f;
    light.spotAngle = 60.0f;
    const SceneShapes scene = SceneShapes::of(world);
    ASSERT_EQ(scene.lights.size(), 1u);
    EXPECT_TRUE(near(scene.lights[0].position, {0.0f, 12.0f, 0.0f}));
    EXPECT_TRUE(near(scene.lights[0].direction, {0.0f, -1.0f, 0.0f}));
    EXPECT_FLOAT_EQ(scene.lights[0].range, 20.0f);
    // The cone is kept as the cosine of half the spot angle: 60 degrees gives cos 30, about 0.866.
    // Taking the full angle would give 0.5.
    EXPECT_NEAR(scene.lights[0].coneCosine, std::sqrt(3.0f) / 2.0f, 1e-6f);
}

// Only a world with no lighting of its own gets the default sun.
struct SunCase {
    const char* name;
    bool lightOn;
    bool skyNamed;
    // Lights expected after addSunWhenUnlit has run, counting the world's own light as well as an
    // added sun.
    std::size_t lights;
};

class DefaultSun : public ::testing::TestWithParam<SunCase> {};

TEST_P(DefaultSun, ShinesOnlyWhereTheWorldSetsNoLighting) {
    TestWorld world;
    // The light component exists in every case and only its switch varies, so a switched-off light
    // must count as no light at all.
    world.createObject("sun").addComponent<engine::Light>().setEnabled(GetParam().lightOn);
    if (GetParam().skyNamed) world.media().renderSettings.skybox = "NightSky";
    SceneShapes scene = SceneShapes::of(world);
    scene.addSunWhenUnlit();
    EXPECT_EQ(scene.lights.size(), GetParam().lights);
}

// Either a lit light or a named sky holds the default sun back. "Unlit" and "ALightOn" both expect
// one light, but in the first it is the added sun and in the second the world's own. The dark
// night with a named sky stays at zero.
INSTANTIATE_TEST_SUITE_P(Cases, DefaultSun,
                         ::testing::Values(SunCase{"Unlit", false, false, 1}, SunCase{"ALightOn", true, false, 1},
                                           SunCase{"ANightWithItsLightsOff", false, true, 0},
                                           SunCase{"ADayWithItsLightOn", true, true, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace outpost::render
