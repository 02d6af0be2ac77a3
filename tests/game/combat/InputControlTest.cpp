/*
 * Tests how stick, touch buttons, named buttons and the sensitivity slider become the input state
 * that the player reads. In each frame a stick rule sets the sprint and forward latches first, and
 * a poll of the named buttons follows unless the player is restarting. Touch calls set latches
 * that last until their stop call, apart from run(), which the next frame's stick rule overwrites.
 * The sensitivity passes between slider, settings store and camera, and the last test carries it
 * across two worlds sharing one settings file.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <filesystem>
#include <memory>
#include <string>

#include "PlayLevel.hpp"
#include "engine/store/SqliteSettingsStore.hpp"
#include "engine/ui/Slider.hpp"
#include "game/kit/KitCamera.hpp"
#include "game/kit/KitPlayerRig.hpp"
#include "game/kit/OnScreenStick.hpp"
#include "game/shell/StoredKeys.hpp"
#include "support/CaseNames.hpp"

namespace outpost::game::combat::testing {
namespace {

using shell::kSenstivityKey;

class InputControlTest : public PlayLevel {
protected:
    void SetUp() override { play(21); }

    // Puts the stick's handle at h, v of its travel and runs one frame.
    void stick(float h, float v) {
        // The drag is given in the stick's own units, so scaling by the radius lets tests write
        // positions from -1 to 1.
        kit::OnScreenStick& s = *input().joystick;
        s.drag(h * s.radius, v * s.radius);
        world.runFrame(kFrame);
    }
};

TEST_F(InputControlTest, AStickAtRestSprintsAndLeavesForwardToTheForwardButton) {
    stick(0.0f, 0.0f);
    EXPECT_TRUE(input().sprintHold);
    EXPECT_FALSE(input().forwardHold);
    world.input().setButton("Forward", true);
    world.runFrame(kFrame);
    EXPECT_TRUE(input().forwardHold);
}

// Restarting stops the poll, which would otherwise overwrite forwardHold with the state of the
// Forward button. That leaves the stick rule's own result visible: both latches on at rest, both
// off when pushed back and left.
TEST_F(InputControlTest, TheStickRuleSetsBothLatchesBeforeThePoll) {
    player().restarting = true;
    stick(0.0f, 0.0f);
    EXPECT_TRUE(input().sprintHold);
    EXPECT_TRUE(input().forwardHold);
    stick(-0.5f, -0.5f);
    EXPECT_FALSE(input().sprintHold);
    EXPECT_FALSE(input().forwardHold);
}

struct StickCase {
    float h, v;
    bool sprint;
};

class InputControlStickTest : public InputControlTest, public ::testing::WithParamInterface<StickCase> {};

// Sprint stops only when both axes are below zero. Straight left at (-1, 0) still sprints, while a
// slight push to (-0.1, -0.1) does not.
TEST_P(InputControlStickTest, OnlyTheBackLeftQuarterStopsTheSprint) {
    stick(GetParam().h, GetParam().v);
    EXPECT_EQ(input().sprintHold, GetParam().sprint);
}

INSTANTIATE_TEST_SUITE_P(Pushes, InputControlStickTest,
                         ::testing::Values(StickCase{-0.5f, -0.5f, false}, StickCase{-1.0f, 0.0f, true},
                                           StickCase{0.0f, -1.0f, true}, StickCase{0.7f, -0.7f, true},
                                           StickCase{-0.7f, 0.7f, true}, StickCase{-0.1f, -0.1f, false}),
                         [](const auto& info) {
                             using outpost::testing::caseNumber;
                             const StickCase& c = info.param;
                             std::string name;
                             // Test names allow no minus sign or point, so the sign becomes a word
                             // and only the size goes to caseNumber().
                             if (c.h != 0.0f) name += (c.h < 0.0f ? "Left" : "Right") + caseNumber(std::abs(c.h));
                             if (c.v != 0.0f) name += (c.v < 0.0f ? "Back" : "Forward") + caseNumber(std::abs(c.v));
                             return name.empty() ? std::string("AtRest") : name;
                         });

// A stick pushed right would normally sprint, but a complete mission holds the latch off. run()
// sets it directly, and the next frame's rule clears it again.
TEST_F(InputControlTest, AFinishedMissionNeverSprintsAndRunLastsOneFrame) {
    input().IsComplete = true;
    stick(1.0f, 0.0f);
    EXPECT_FALSE(input().sprintHold);
    input().run();
    EXPECT_TRUE(input().sprintHold);
    world.runFrame(kFrame);
    EXPECT_FALSE(input().sprintHold);
}

// The offset 0.5 plus a full stick gives 1.5, cut to 1. Then 0.5 - 0.25 gives 0.25 on x, and y
// takes its 0.5 from the offset alone. lookY stays 0, so the offset moves the player without
// turning the view.
TEST_F(InputControlTest, MoveAxesAddTheExtraOffsetAndStayWithinOne) {
    input().moveInput.x = 0.5f;
    stick(1.0f, 0.0f);
    EXPECT_FLOAT_EQ(input().moveX, 1.0f);
    EXPECT_FLOAT_EQ(input().lookX, 1.0f);
    input().moveInput = {-0.25f, 0.5f};
    stick(0.5f, 0.0f);
    EXPECT_FLOAT_EQ(input().moveX, 0.25f);
    EXPECT_FLOAT_EQ(input().moveY, 0.5f);
    EXPECT_FLOAT_EQ(input().lookY, 0.0f);
}

TEST_F(InputControlTest, TogglesReturnToTheirFirstValueAfterTwoTaps) {
    // The starting value is read rather than assumed, so the test holds whichever way the toggle
    // begins.
    const bool zoom = input().zoomHold;
    input().zoom();
    input().zoom();
    EXPECT_EQ(input().zoomHold, zoom);
    const bool use = input().useHold;
    input().use();
    input().use();
    EXPECT_EQ(input().useHold, use);
}

TEST_F(InputControlTest, HeldTouchLatchesKeepTheirValueUntilReleased) {
    input().fire();
    input().nextWeapon();
    input().crounch();
    // Half a second of polling runs with no named button down, and must not clear what the touch
    // calls set.
    world.runFor(0.5, kFrame);
    EXPECT_TRUE(input().fireHold);
    EXPECT_TRUE(input().selectNextPress);
    EXPECT_TRUE(input().crouchHold);
    input().stop_fire();
    input().stop_nextWeapon();
    input().stop_crounch();
    EXPECT_FALSE(input().fireHold || input().selectNextPress || input().crouchHold);
}

// Hold latches follow the button, while press latches last one frame: in the second frame jumpHold
// is still on and jumpPress is off. Left and Right held together cancel out, -1 + 1 = 0.
TEST_F(InputControlTest, NamedButtonsArePolledIntoTheirLatches) {
    world.input().setButton("Left", true);
    world.input().setButton("Jump", true);
    world.input().setButton("Select Weapon 0", true);
    world.runFrame(kFrame);
    EXPECT_TRUE(input().leftHold);
    EXPECT_FLOAT_EQ(input().moveXButton, -1.0f);
    EXPECT_TRUE(input().jumpHold);
    EXPECT_TRUE(input().jumpPress);
    EXPECT_TRUE(input().selectWeap0Press);
    world.input().setButton("Right", true);
    world.runFrame(kFrame);
    EXPECT_FLOAT_EQ(input().moveXButton, 0.0f);
    EXPECT_TRUE(input().jumpHold);
    EXPECT_FALSE(input().jumpPress);
    EXPECT_FALSE(input().selectWeap0Press);
}

// Stick and Left button are both active, yet neither reaches the movement values, because those
// belong to the poll.
TEST_F(InputControlTest, ARestartingPlayerPausesThePollButNotTheSprintRule) {
    player().restarting = true;
    world.input().setButton("Left", true);
    stick(0.5f, 0.0f);
    EXPECT_FALSE(input().leftHold);
    EXPECT_FLOAT_EQ(input().moveX, 0.0f);
    EXPECT_TRUE(input().sprintHold);
}

TEST_F(InputControlTest, TheFirstRunStoresTheSlidersSceneValueAsTheSensitivity) {
    EXPECT_TRUE(world.store().hasKey(kSenstivityKey));
    EXPECT_FLOAT_EQ(world.store().getFloat(kSenstivityKey), input().sliderSenstivity->value());
}

TEST_F(InputControlTest, MovingTheSliderStoresTheValueAndTurnsTheCameraLookWithIt) {
    input().sliderSenstivity->setValue(0.7f);
    EXPECT_FLOAT_EQ(world.store().getFloat(kSenstivityKey), 0.7f);
    auto* look = player().gameObject().getComponentInChildren<kit::KitCamera>();
    EXPECT_FLOAT_EQ(look->sensitivity, 0.7f);
    // The slider is set from the stored value in each frame, so this shows that the change was
    // stored and is not undone.
    world.runFrame(kFrame);
    EXPECT_FLOAT_EQ(input().sliderSenstivity->value(), 0.7f);
}

// The opposite direction to the test above: a value written to the store reaches the slider and
// the camera without anyone moving the slider.
TEST_F(InputControlTest, TheSliderFollowsTheStoredValueEachFrame) {
    world.store().setFloat(kSenstivityKey, 0.4f);
    world.runFrame(kFrame);
    EXPECT_FLOAT_EQ(input().sliderSenstivity->value(), 0.4f);
    EXPECT_FLOAT_EQ(player().gameObject().getComponentInChildren<kit::KitCamera>()->sensitivity, 0.4f);
}

// The slider's scene value is not the camera's own sensitivity, and setting the slider to the
// stored value on the first frame changes nothing, so no change event tells the camera.
TEST(InputControlStartTest, TheCameraTurnsWithTheStoredSensitivityFromTheFirstFrame) {
    outpost::testing::TestWorld world;
    engine::GameObject& root = world.instantiate(kit::KitPlayerRig{}.makeTemplate());
    auto& input = root.addComponent<InputControl>();
    auto& slider = world.createObject("sliderSenstivity").addComponent<engine::Slider>();
    slider.setValueWithoutNotify(0.6f);
    input.sliderSenstivity = engine::makeRef(slider);
    const auto& look = *root.getComponentInChildren<kit::KitCamera>();
    // If the camera already had this value, the last check would pass without anything being
    // copied.
    ASSERT_NE(look.sensitivity, 0.6f);
    world.frames(1);
    EXPECT_FLOAT_EQ(world.store().getFloat(kSenstivityKey), 0.6f);
    EXPECT_FLOAT_EQ(look.sensitivity, 0.6f);
}

// Two runs of the game on one settings file.
TEST(InputControlRunsTest, AChangedSensitivityPersistsAcrossRuns) {
    const std::filesystem::path folder =
        std::filesystem::temp_directory_path() / ("outpost-senstivity-" + std::to_string(::getpid()));
    std::filesystem::create_directories(folder);
    const std::filesystem::path file = folder / "settings.db";
    float sceneValue = 0.0f;
    for (int run = 0; run < 2; ++run) {
        // The world lives inside the loop body, so the first run and its store are gone before the
        // second opens the same file.
        outpost::testing::TestWorld world;
        // The file has to be in place before the level starts, because the input reads the
        // sensitivity in its first frames.
        world.setStore(std::make_unique<engine::SqliteSettingsStore>(file, world.log()));
        scenes::registerPlayScene(world);
        ASSERT_TRUE(shell::startLevel(world, 21));
        world.frames(3);
        InputControl& input = *InputControl::instance();
        if (run == 0) {
            sceneValue = input.sliderSenstivity->value();
            EXPECT_FLOAT_EQ(world.store().getFloat(kSenstivityKey), sceneValue);
            input.sliderSenstivity->setValue(0.9f);
        } else {
            // Makes sure 0.9 differs from the slider's scene value, so that finding it in the
            // second run can only come from the file.
            EXPECT_NE(sceneValue, 0.9f);
            EXPECT_FLOAT_EQ(input.sliderSenstivity->value(), 0.9f);
        }
    }
    std::filesystem::remove_all(folder);
}

}  // namespace
}  // namespace outpost::game::combat::testing
