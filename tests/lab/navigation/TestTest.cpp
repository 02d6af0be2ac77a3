/*
 * Runs the Test component for one frame on a small hierarchy of skinned meshes and compares the
 * two warnings it logs: a greeting, then one text listing the meshes found, parents before
 * children.
 */
#include <gtest/gtest.h>

#include "engine/core/Log.hpp"
#include "engine/media/SkinnedMeshRenderer.hpp"
#include "engine/scene/GameObject.hpp"
#include "lab/navigation/Test.hpp"
#include "support/TestWorld.hpp"

namespace outpost::lab::navigation {
namespace {

using engine::GameObject;
using engine::LogLevel;

engine::SkinnedMeshRenderer& skin(GameObject& object, std::string mesh, std::vector<std::string> shapes) {
    auto& renderer = object.addComponent<engine::SkinnedMeshRenderer>();
    renderer.meshName = std::move(mesh);
    renderer.blendShapes = std::move(shapes);
    return renderer;
}

TEST(TestTest, GreetsThenListsEverySkinnedMeshWithItsBlendShapesIndented) {
    outpost::testing::TestWorld world;
    GameObject& model = world.createObject("model");
    skin(model, "Body", {"Smile", "Blink"});
    GameObject& head = world.createObject("head", &model);
    // A mesh without blend shapes still gets its own line.
    skin(head, "Hair", {});
    skin(world.createObject("eyes", &head), "Eyes", {"Wide"});
    // This object is outside the model's hierarchy, so its mesh must not be listed.
    world.createObject("elsewhere").addComponent<engine::SkinnedMeshRenderer>().meshName = "Other";
    model.addComponent<navigation::Test>();
    // Discards what set-up logged, so that the count of two covers the frame alone.
    world.log().takeNew();
    world.frames(1);
    const auto lines = world.log().takeNew();
    ASSERT_EQ(lines.size(), 2u);
    EXPECT_EQ(lines[0].level, LogLevel::Warning);
    EXPECT_EQ(lines[0].text, "hello");
    EXPECT_EQ(lines[1].level, LogLevel::Warning);
    EXPECT_EQ(lines[1].text, "Body\n    Smile\n    Blink\nHair\nEyes\n    Wide\n");
}

}  // namespace
}  // namespace outpost::lab::navigation
