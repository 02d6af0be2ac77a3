/*
 * Checks the helpers that show, fill, enable and find scene objects through references, including
 * empty ones. Visibility depends on the whole chain of parents, while the object's own flag stays
 * separate.
 */
#include "engine/scene/SceneObjects.hpp"

#include <gtest/gtest.h>

#include "support/TestWorld.hpp"

namespace outpost::engine {
namespace {

using testing::TestWorld;

TEST(SceneObjects, AMissingReferenceIsNeitherShownNorChanged) {
    const Ref<GameObject> none;
    // These three calls have no result to check; the test passes if they return normally on an
    // empty reference.
    setShown(none, true);
    setText(Ref<Text>(), "ignored");
    enableComponent<Text>(none);
    EXPECT_FALSE(isShown(none));
}

TEST(SceneObjects, ShownReadsTheObjectAndItsParents) {
    TestWorld world;
    GameObject& panel = world.createObject("panel");
    GameObject& label = world.createObject("label", &panel);
    setShown(panel.ref(), false);
    EXPECT_FALSE(isShown(label.ref()));
    // Hiding the panel leaves the label's own flag set, so showing the panel again is enough to
    // bring the label back.
    EXPECT_TRUE(label.activeSelf());
    setShown(panel.ref(), true);
    EXPECT_TRUE(isShown(label.ref()));
}

TEST(SceneObjects, TextAndComponentsReachTheirTargets) {
    TestWorld world;
    GameObject& label = world.createObject("label");
    Text& text = label.addComponent<Text>();
    text.setEnabled(false);
    setText(makeRef(text), "HEADSHOT");
    enableComponent<Text>(label.ref());
    EXPECT_EQ(text.text, "HEADSHOT");
    EXPECT_TRUE(text.enabled());
}

TEST(SceneObjects, FindAnyObjectFindsHiddenChildrenByName) {
    TestWorld world;
    GameObject& hud = world.createObject("hud");
    GameObject& banner = world.createObject("banner", &world.createObject("group", &hud));
    hud.setActive(false);
    EXPECT_EQ(world.find("banner"), nullptr);
    // Unlike the world's own find, this search reaches below the inactive "hud".
    EXPECT_EQ(findAnyObject(world, "banner"), &banner);
    EXPECT_EQ(findAnyObject(world, "absent"), nullptr);
}

}  // namespace
}  // namespace outpost::engine
