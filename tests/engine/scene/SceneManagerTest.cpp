/*
 * Checks when scene loads take effect and that requests for unregistered scenes change nothing.
 * The fixture registers two scenes, each building one named object, and loads scene 0 at once, so
 * tests begin there, ask for another scene and step frames until the switch.
 */
#include <gtest/gtest.h>

#include "support/TestWorld.hpp"

namespace outpost::engine {
namespace {

using testing::TestWorld;

class Counter : public Component {
public:
    explicit Counter(int& destroyed) : destroyed_(destroyed) {}
    void onDestroy() override { ++destroyed_; }

private:
    int& destroyed_;
};

class SceneManagerTest : public ::testing::Test {
protected:
    void SetUp() override {
        world.scenes().registerScene(
            0, "first", [this](World& w) { w.createObject("fromFirst").addComponent<Counter>(destroyed); });
        world.scenes().registerScene(1, "second", [](World& w) { w.createObject("fromSecond"); });
        // Takes effect without a frame, so "fromFirst" exists before a test calls runFrame.
        world.scenes().loadSceneNow(0);
    }
    int destroyed = 0;  // outlives the world, whose teardown destroys what is left
    TestWorld world;
};

TEST_F(SceneManagerTest, LoadReplacesTheSceneAtEndOfFrameButKeepsPersistentObjects) {
    GameObject& kept = world.createObject("kept");
    world.keepAcrossScenes(kept);
    world.scenes().loadScene(1);
    EXPECT_NE(world.find("fromFirst"), nullptr);  // not before the frame ends
    world.runFrame(0.0f);
    EXPECT_EQ(world.find("fromFirst"), nullptr);
    EXPECT_NE(world.find("fromSecond"), nullptr);
    EXPECT_NE(world.find("kept"), nullptr);
    // The single Counter sat on "fromFirst", so 1 means the old scene's object was really
    // destroyed, and once only.
    EXPECT_EQ(destroyed, 1);
    EXPECT_EQ(world.scenes().activeScene().name, "second");
}

TEST_F(SceneManagerTest, AsyncLoadByNameCompletesAtEndOfNextFrame) {
    world.scenes().loadSceneAsync("second");
    world.runFrame(0.0f);
    // One frame is not enough here, unlike with loadScene, which switches at the end of the
    // current frame.
    EXPECT_EQ(world.scenes().activeScene().index, 0);
    world.runFrame(0.0f);
    EXPECT_EQ(world.scenes().activeScene().index, 1);
}

TEST_F(SceneManagerTest, UnknownSceneIsLoggedAndIgnored) {
    world.scenes().loadScene("nowhere");
    world.scenes().loadScene(9);
    world.runFrame(0.0f);
    EXPECT_EQ(world.scenes().activeScene().index, 0);
    EXPECT_TRUE(world.logged("Scene 'nowhere' couldn't be loaded because it is not registered"));
}

}  // namespace
}  // namespace outpost::engine
