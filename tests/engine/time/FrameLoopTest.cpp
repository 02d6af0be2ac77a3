/*
 * Runs a TestWorld frame by frame and checks what each frame lets happen: fixed steps, delayed
 * calls, coroutine routines and work posted from another thread. Small components count what
 * reaches them, and each test sets the time scale, starts something, runs a number of frames and
 * reads the counters. Frames last a sixtieth of a second unless a length is given, so counts are
 * chosen just short of and just past the moment something is due.
 */
#include <gtest/gtest.h>

#include <thread>

#include "support/CaseNames.hpp"
#include "support/TestWorld.hpp"

namespace outpost::engine {
namespace {

using testing::TestWorld;

class StepCounter : public Component {
public:
    void fixedUpdate() override {
        ++steps;
        // Inside a fixed step deltaTime must read as the fixed step length, not the frame's, so
        // movement code can use the same field in both places.
        EXPECT_FLOAT_EQ(time().deltaTime, time().fixedDeltaTime);
    }
    int steps = 0;
};

struct ScaleCase {
    const char* name;
    float timeScale;
    int expectedSteps;
};

class FixedSteps : public ::testing::TestWithParam<ScaleCase> {};

TEST_P(FixedSteps, Over600FramesOfOneSixtieth) {
    TestWorld world;
    world.time().timeScale = GetParam().timeScale;
    auto& counter = world.createObject("c").addComponent<StepCounter>();
    // At scale 0.005 the ten seconds shrink to 0.05 s of game time, which holds two whole steps of
    // 0.02 s; the 0.01 s left over runs no step.
    world.frames(600);
    EXPECT_EQ(counter.steps, GetParam().expectedSteps);
}

// 10 s of real time is 500 steps of 0.02 s at full speed.
INSTANTIATE_TEST_SUITE_P(TimeScales, FixedSteps,
                         ::testing::Values(ScaleCase{"Full", 1.0f, 500}, ScaleCase{"Half", 0.5f, 250},
                                           ScaleCase{"BulletCamera", 0.005f, 2}, ScaleCase{"Frozen", 0.0f, 0}),
                         outpost::testing::caseName);

TEST(FrameLoop, LongFramesAreClampedToAThirdOfASecond) {
    TestWorld world;
    world.runFrame(5.0f);
    EXPECT_FLOAT_EQ(world.time().unscaledDeltaTime, 1.0f / 3.0f);
}

class Caller : public Component {
public:
    void ping() {
        ++pings;
        firedAtReal = time().unscaledTime;
    }
    void tick() { ++ticks; }
    int pings = 0;
    int ticks = 0;
    // Negative until ping runs, a value the real time of a call cannot take here.
    double firedAtReal = -1.0;
};

TEST(DelayedCalls, FiveSecondsAtHalfSpeedFireAfterTenRealSeconds) {
    TestWorld world;
    world.time().timeScale = 0.5f;
    auto& caller = world.createObject("c").addComponent<Caller>();
    caller.invoke(&Caller::ping, 5.0f);
    // 598 frames are about 9.97 real seconds, or 4.98 scaled ones, just short of the delay. Four
    // more reach 10.03 real seconds, which leaves room for rounding on both sides.
    world.frames(598);
    EXPECT_EQ(caller.pings, 0);
    world.frames(4);
    EXPECT_EQ(caller.pings, 1);
    // Calls fire during a frame, so the moment may be off by one frame, plus a little for
    // rounding.
    EXPECT_NEAR(caller.firedAtReal, 10.0, 1.0 / 60.0 + 1e-6);
    // Another ten real seconds would bring a second ping if the call repeated.
    world.frames(600);
    EXPECT_EQ(caller.pings, 1);
}

TEST(DelayedCalls, RepeatingCountAndCancel) {
    TestWorld world;
    auto& caller = world.createObject("c").addComponent<Caller>();
    caller.invokeRepeating(&Caller::tick, 1.0f, 0.5f);
    world.frames(60 * 3 + 1);  // fires at 1.0, 1.5, 2.0, 2.5, 3.0
    EXPECT_EQ(caller.ticks, 5);
    EXPECT_TRUE(caller.isInvoking(&Caller::tick));
    caller.cancelInvoke(&Caller::tick);
    // Two more seconds would hold four more ticks at this interval if the cancel had not worked.
    world.frames(120);
    EXPECT_EQ(caller.ticks, 5);
    EXPECT_FALSE(caller.isInvoking(&Caller::tick));
}

TEST(DelayedCalls, EndWithTheirComponent) {
    TestWorld world;
    GameObject& object = world.createObject("c");
    auto& caller = object.addComponent<Caller>();
    caller.invoke(&Caller::ping, 0.5f);
    // The component goes before its call is due, and the frames then run past the 0.5 s mark. From
    // here on caller dangles, so the test asks the scheduler instead of reading the counter.
    world.destroy(object);
    world.frames(60);
    EXPECT_EQ(world.scheduler().pendingCalls(), 0u);
}

class Stager : public Component {
public:
    Routine waitReal(double seconds) {
        co_await waitRealSeconds(seconds);
        done = true;
    }
    Routine waitScaled(double seconds) {
        co_await waitSeconds(seconds);
        done = true;
    }
    Routine countFrames() {
        // The loop has no exit of its own, so the routine ends only when it is dropped from
        // outside.
        for (;;) {
            ++frames;
            co_await nextFrame();
        }
    }
    bool done = false;
    int frames = 0;
};

TEST(Routines, RealTimeWaitProgressesWhileTimeIsFrozen) {
    TestWorld world;
    world.time().timeScale = 0.0f;
    auto& stager = world.createObject("s").addComponent<Stager>();
    stager.startRoutine(stager.waitReal(2.0));
    // 119 frames are about 1.98 s and 121 about 2.02 s, one frame either side of the wait.
    world.frames(119);
    EXPECT_FALSE(stager.done);
    world.frames(2);
    EXPECT_TRUE(stager.done);
}

TEST(Routines, ScaledWaitDoesNotProgressWhileTimeIsFrozen) {
    TestWorld world;
    world.time().timeScale = 0.0f;
    auto& stager = world.createObject("s").addComponent<Stager>();
    stager.startRoutine(stager.waitScaled(0.5));
    world.frames(300);
    EXPECT_FALSE(stager.done);
    world.time().timeScale = 1.0f;
    // 31 frames give about 0.52 s, enough only if the wait still needed its full half second and
    // no more after the frozen frames.
    world.frames(31);
    EXPECT_TRUE(stager.done);
}

TEST(Routines, NextFrameResumesOncePerFrameAndEndsWhenObjectDeactivates) {
    TestWorld world;
    GameObject& object = world.createObject("s");
    auto& stager = object.addComponent<Stager>();
    stager.startRoutine(stager.countFrames());
    EXPECT_EQ(stager.frames, 1);  // runs at once up to its first wait
    world.frames(3);
    EXPECT_EQ(stager.frames, 4);
    object.setActive(false);
    world.frames(3);
    // Turning the object on again does not revive the routine: the count stays at 4 and none is
    // left alive.
    object.setActive(true);
    world.frames(3);
    EXPECT_EQ(stager.frames, 4);
    EXPECT_EQ(world.scheduler().liveRoutines(), 0u);
}

TEST(Posting, WorkFromAnotherThreadRunsOnTheWorldsThreadAtNextFrame) {
    TestWorld world;
    std::thread::id ranOn;
    std::thread poster([&] { world.post([&] { ranOn = std::this_thread::get_id(); }); });
    // Joining first means the post is complete and ranOn is not shared between running threads; a
    // default id then shows that nothing has run yet.
    poster.join();
    EXPECT_EQ(ranOn, std::thread::id{});
    // A frame of no length is enough to run posted work.
    world.runFrame(0.0f);
    EXPECT_EQ(ranOn, std::this_thread::get_id());
}

}  // namespace
}  // namespace outpost::engine
