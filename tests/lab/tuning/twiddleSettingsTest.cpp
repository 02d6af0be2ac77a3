// The twiddle search's experiment time: a step more with every gene trial, held at its cap.

#include <gtest/gtest.h>

#include <string>

#include "lab/tuning/twiddleSettings.hpp"
#include "support/TestWorld.hpp"

namespace outpost::lab::tuning::test {
namespace {

struct ScheduleCase {
    int trials;
    float seconds;
};

class TwiddleTimeLimitSchedule : public ::testing::TestWithParam<ScheduleCase> {};

// Steps of 0.25 are exact in binary, so plain float equality holds here: 3 + 107 x 0.25 = 29.75,
// and trial 108 lands on 30 exactly. Trials 109 and 500 then show that the cap holds.
TEST_P(TwiddleTimeLimitSchedule, GrowsByAQuarterSecondPerTrialUpToThirtySeconds) {
    testing::TestWorld world;
    // Reading the limit first gives the case of zero trials a value to compare, since its loop
    // never runs.
    float last = twiddleSettings::timelimit();
    for (int k = 0; k < GetParam().trials; ++k)
        last = twiddleSettings::increaseTimeLimit();
    EXPECT_EQ(last, GetParam().seconds);
    EXPECT_EQ(twiddleSettings::timelimit(), GetParam().seconds);
}

INSTANTIATE_TEST_SUITE_P(Cases, TwiddleTimeLimitSchedule,
                         ::testing::Values(ScheduleCase{0, 3.0f}, ScheduleCase{1, 3.25f}, ScheduleCase{2, 3.5f},
                                           ScheduleCase{107, 29.75f}, ScheduleCase{108, 30.0f},
                                           ScheduleCase{109, 30.0f}, ScheduleCase{500, 30.0f}),
                         [](const auto& info) { return "After" + std::to_string(info.param.trials) + "Trials"; });

TEST(twiddleSettings, AStepPastTheCapStopsAtTheCap) {
    testing::TestWorld world;
    // The accessor hands out the stored value itself, so a test can set it. From 29.9 a full step
    // would give 30.15.
    twiddleSettings::timelimit() = 29.9f;
    EXPECT_EQ(twiddleSettings::increaseTimeLimit(), 30.0f);
}

}  // namespace
}  // namespace outpost::lab::tuning::test
