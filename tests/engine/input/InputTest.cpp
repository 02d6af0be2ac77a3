/*
 * Checks how input set from outside a frame, or in the middle of one, reaches components. Changes
 * to buttons and keys wait until the next frame begins, and for that one frame they also read as a
 * down or up edge, so every component sees the same picture whatever its update order. A watcher
 * component records that picture once per update, and most tests compare its record frame by
 * frame. Axes have no edges and simply keep their value.
 */
#include "engine/input/Input.hpp"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "support/TestWorld.hpp"

namespace outpost::engine {
namespace {

// Records, each frame, what a component sees of the "Fire" button and the "Escape" key.
class Watcher : public Component {
public:
    // The default comparison lets a whole history be checked at once, and an empty {} stands for a
    // frame with everything idle.
    struct Seen {
        bool held, down, up, key, keyDown, keyUp;
        bool operator==(const Seen&) const = default;
    };

    void update() override {
        const Input& in = world().input();
        seen.push_back({in.getButton("Fire"), in.getButtonDown("Fire"), in.getButtonUp("Fire"), in.getKey("Escape"),
                        in.getKeyDown("Escape"), in.getKeyUp("Escape")});
    }

    std::vector<Watcher::Seen> seen;
};

// Presses "Fire" from inside a frame, as a touch widget would.
class Presser : public Component {
public:
    void update() override {
        // Presses once only, so any later down edge would be a fault of the input and not a second
        // press.
        if (time().frameCount == 2) world().input().setButton("Fire", true);
    }
};

using Seen = Watcher::Seen;

TEST(InputTest, DownAndUpLastExactlyOneFrame) {
    testing::TestWorld world;
    auto& watcher = world.createObject("watcher").addComponent<Watcher>();
    Input& input = world.input();

    input.setButton("Fire", true);
    input.setKey("Escape", true);
    world.frames(2);
    input.setButton("Fire", false);
    input.setKey("Escape", false);
    world.frames(2);

    // The edges show in the first and third frames only, while held stays true through the second.
    EXPECT_EQ(watcher.seen, (std::vector<Seen>{{true, true, false, true, true, false},
                                               {true, false, false, true, false, false},
                                               {false, false, true, false, false, true},
                                               {false, false, false, false, false, false}}));
}

TEST(InputTest, TapBetweenFramesShowsBothEdgesOnce) {
    testing::TestWorld world;
    auto& watcher = world.createObject("watcher").addComponent<Watcher>();
    world.input().setButton("Fire", true);
    world.input().setButton("Fire", false);
    world.frames(2);
    // The release came before the frame began, so the button never reads as held, yet both edges
    // are reported. A quick tap is therefore not lost.
    EXPECT_EQ(watcher.seen, (std::vector<Seen>{{false, true, true, false, false, false}, {}}));
}

TEST(InputTest, PressDuringAFrameIsSeenByEveryComponentInTheNextFrame) {
    testing::TestWorld world;
    auto& before = world.createObject("before").addComponent<Watcher>();
    world.createObject("presser").addComponent<Presser>();
    auto& after = world.createObject("after").addComponent<Watcher>();
    // The press comes between the updates of the two watchers. Were it visible at once, they could
    // disagree about the frame it belongs to; both must report it in the third.
    world.frames(4);
    for (const Watcher* w : {&before, &after}) {
        std::vector<bool> downs;
        for (const Seen& s : w->seen)
            downs.push_back(s.down);
        EXPECT_EQ(downs, (std::vector<bool>{false, false, true, false}));
    }
}

TEST(InputTest, RepeatedSetIsNoChangeAndUnknownNamesReadIdle) {
    testing::TestWorld world;
    auto& watcher = world.createObject("watcher").addComponent<Watcher>();
    world.input().setButton("Fire", true);
    world.frames(1);
    // The button is already held, so setting it again must not raise a second down edge.
    world.input().setButton("Fire", true);
    world.frames(1);
    EXPECT_FALSE(watcher.seen.back().down);
    EXPECT_FALSE(world.input().getButton("Jump"));
    EXPECT_FALSE(world.input().getKeyDown("Space"));
}

// A button found before it is ever set, or after, reads as its name does in every frame.
TEST(InputTest, AFoundButtonReadsAsItsName) {
    testing::TestWorld world;
    Input& input = world.input();
    // Taken before the name has been set even once, so the handle must stay good when the button
    // gets its first value.
    const Input::Button early = input.button("Fire");
    EXPECT_FALSE(input.getButton("Fire") || input.getButtonDown("Fire") || input.getButtonUp("Fire"));
    // Covers a press, a hold, a release, an idle frame and a second press.
    for (const bool held : {true, true, false, false, true}) {
        input.setButton("Fire", held);
        const Input::Button late = input.button("Fire");
        // The change shows only after a frame has begun, so the comparison has to follow it.
        world.frames(1);
        for (const Input::Button found : {early, late}) {
            EXPECT_EQ(input.getButton(found), input.getButton("Fire"));
            EXPECT_EQ(input.getButtonDown(found), input.getButtonDown("Fire"));
            EXPECT_EQ(input.getButtonUp(found), input.getButtonUp("Fire"));
        }
    }
    EXPECT_FALSE(input.getButton(input.button("Jump")));
}

TEST(InputTest, AxesKeepTheirLastValue) {
    // No world drives this input, so the test begins the frame itself.
    Input input;
    EXPECT_EQ(input.getAxis("Horizontal"), 0.0f);
    input.setAxis("Horizontal", -0.75f);
    input.beginFrame();
    EXPECT_EQ(input.getAxis("Horizontal"), -0.75f);
}

TEST(InputTest, WorldsDoNotShareInput) {
    testing::TestWorld a;
    testing::TestWorld b;
    a.input().setKey("Escape", true);
    EXPECT_FALSE(b.input().getKey("Escape"));
}

}  // namespace
}  // namespace outpost::engine
