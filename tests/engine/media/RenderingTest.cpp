/*
 * Checks the state kept by the visual components and the per-world media settings, without drawing
 * anything. Lines, materials, cameras and particles are set up in a test world and read back, with
 * attention to bad indexes, repeated names, and objects that are hidden or switched off.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/media/Camera.hpp"
#include "engine/media/LineRenderer.hpp"
#include "engine/media/MeshRenderer.hpp"
#include "engine/media/ParticleSystem.hpp"
#include "support/TestWorld.hpp"

namespace outpost::engine {
namespace {

TEST(LineRendererTest, PositionsFollowCountAndIndex) {
    testing::TestWorld world;
    auto& line = world.createObject("trail").addComponent<LineRenderer>();
    line.setPositionCount(3);
    line.setPosition(0, {1.0f, 2.0f, 3.0f});
    line.setPosition(2, {4.0f, 5.0f, 6.0f});
    // The middle point was never set and reads as the zero vector.
    EXPECT_EQ(line.positions(), (std::vector<Vec3>{{1.0f, 2.0f, 3.0f}, {}, {4.0f, 5.0f, 6.0f}}));
    // Shrinking drops points from the end and leaves the front ones as they were.
    line.setPositionCount(2);
    EXPECT_EQ(line.positionCount(), 2);
    EXPECT_EQ(line.position(0), (Vec3{1.0f, 2.0f, 3.0f}));
}

TEST(LineRendererTest, OutOfRangeIndexIsRefusedAndLogged) {
    testing::TestWorld world;
    auto& line = world.createObject("trail").addComponent<LineRenderer>();
    line.setPositionCount(2);
    // Valid indexes run from 0 to count - 1, so 2 is already one too far. The points must stay
    // untouched, and the log must name both index and count.
    line.setPosition(2, {9.0f, 9.0f, 9.0f});
    line.setPosition(-1, {9.0f, 9.0f, 9.0f});
    EXPECT_EQ(line.positions(), (std::vector<Vec3>{{}, {}}));
    EXPECT_TRUE(world.logged("LineRenderer position index 2 out of bounds (count 2)"));
}

TEST(MaterialsTest, LookUpByName) {
    testing::TestWorld world;
    Materials& materials = world.media().materials;
    materials.addShader("Standard");
    Material& sky = materials.add({"Sky1", "Skybox/6 Sided", Color::blue(), "clouds"});
    // A second material with the same name replaces the contents of the first in place, so the
    // reference taken above stays valid and shows the new shader.
    materials.add({"Sky1", "Skybox/Cubemap", Color::red(), ""});

    ASSERT_EQ(materials.find("Sky1"), &sky);
    EXPECT_EQ(sky.shader, "Skybox/Cubemap");
    EXPECT_EQ(materials.find("Sky2"), nullptr);
    ASSERT_NE(materials.findShader("Standard"), nullptr);
    EXPECT_EQ(*materials.findShader("Standard"), "Standard");
    EXPECT_EQ(materials.findShader("Unlit"), nullptr);

    auto& renderer = world.createObject("wall").addComponent<MeshRenderer>();
    renderer.material = *materials.find("Sky1");
    EXPECT_EQ(renderer.material.name, "Sky1");
}

TEST(MaterialsTest, MediaStateIsPerWorld) {
    testing::TestWorld a;
    a.media().materials.add({"Sky1", "", {}, ""});
    a.media().renderSettings.skybox = "Sky1";
    a.media().listenerVolume = 0.0f;
    // Created after the first world was changed, so a value leaking through shared state would
    // show up here.
    testing::TestWorld b;
    EXPECT_EQ(b.media().materials.find("Sky1"), nullptr);
    EXPECT_EQ(b.media().renderSettings.skybox, "");
    EXPECT_EQ(b.media().listenerVolume, 1.0f);
}

TEST(CameraTest, MainIsTheFirstEnabledCameraTaggedMain) {
    testing::TestWorld world;
    // Comes first but has no tag, so it must be passed over.
    world.createObject("overview").addComponent<Camera>();
    GameObject& first = world.createObject("first");
    first.tag = "MainCamera";
    auto& off = first.addComponent<Camera>();
    GameObject& second = world.createObject("second");
    second.tag = "MainCamera";
    auto& on = second.addComponent<Camera>();

    EXPECT_EQ(Camera::main(world), &off);
    // Switching off the component is enough to hand the role to the next tagged camera.
    off.setEnabled(false);
    EXPECT_EQ(Camera::main(world), &on);
    // The component itself is still enabled; hiding its object rules it out too, which leaves no
    // main camera.
    second.setActive(false);
    EXPECT_EQ(Camera::main(world), nullptr);
}

TEST(ParticleSystemTest, PlaysWhenShownAndCountsEmits) {
    testing::TestWorld world;
    GameObject& effect = world.createObject("blood");
    // Hidden first, so that playback begins with showing the object and not with adding the
    // component.
    effect.setActive(false);
    auto& particles = effect.addComponent<ParticleSystem>();
    EXPECT_FALSE(particles.isPlaying());
    effect.setActive(true);
    EXPECT_TRUE(particles.isPlaying());
    particles.emit(5);
    particles.emit(3);
    particles.stop();
    EXPECT_FALSE(particles.isPlaying());
    // The count adds up over the calls, 5 + 3, and stopping does not reset it.
    EXPECT_EQ(particles.emittedCount(), 8);
}

}  // namespace
}  // namespace outpost::engine
