/*
 * Checks when a PID samples its error, what its output is made of and how controllers are
 * numbered. Time passed to getU gathers in an accumulator; once that exceeds a period of 0.05 s,
 * the call uses up one period and computes a new output, and until then the previous output is
 * returned. Most tests therefore pass 0.06, which makes the first call a sample. A world has to
 * exist before a PID is made, because the numbering belongs to the world.
 */
#include <gtest/gtest.h>

#include <vector>

#include "lab/flight/PID.hpp"
#include "support/CaseNames.hpp"
#include "support/TestWorld.hpp"

namespace outpost::lab::flight {
namespace {

// A PID takes its number from the world it is made in.
class InWorld : public ::testing::Test {
protected:
    testing::TestWorld world;
};
using PIDOutput = InWorld;
using PIDCounter = InWorld;

// With kP = 1 and nothing else, a sample returns the error passed in, so feeding a new error
// on every call shows which calls sampled and which returned the held output.
struct ClockCase {
    const char* name;
    std::vector<float> steps;
    std::vector<bool> sampled;
    // Time left over after the last call, less one period for each sample taken.
    float accumulator;
};

class SampleClock : public ::testing::TestWithParam<ClockCase> {
protected:
    testing::TestWorld world;
};

TEST_P(SampleClock, SamplesOnePeriodPerCall) {
    const ClockCase& c = GetParam();
    PID pid(1.0f, 0.0f, 0.0f, 1.0f);
    // Before its first sample a PID returns 0, so that is the first held value.
    float held = 0.0f;
    for (std::size_t i = 0; i < c.steps.size(); ++i) {
        // Errors count up from 1, so no sample can be mistaken for a held output or for the
        // initial 0.
        const float err = static_cast<float>(i + 1);
        const float u = pid.getU(err, c.steps[i]);
        EXPECT_EQ(u, c.sampled[i] ? err : held) << "call " << i;
        held = u;
    }
    EXPECT_NEAR(pid.accDTime, c.accumulator, 1e-7f);
}

// The comparison is strict: 0.05 alone does not sample, and a second 0.05 makes 0.10, which
// samples and leaves 0.05. Steps of 0.02 add up to 0.06 on the third call and leave 0.01.
INSTANTIATE_TEST_SUITE_P(Steps, SampleClock,
                         ::testing::Values(ClockCase{"OnePeriodIsNotEnough", {0.05f, 0.05f}, {false, true}, 0.05f},
                                           ClockCase{
                                               "PhysicsSteps", {0.02f, 0.02f, 0.02f}, {false, false, true}, 0.01f},
                                           // 0.2 leaves 0.15, 0.1 and about 0.05000001 for the calls with no time,
                                           // and the last of those still exceeds 0.05 in 32-bit arithmetic.
                                           ClockCase{"LongStepSamplesOnLaterCalls",
                                                     {0.2f, 0.0f, 0.0f, 0.0f, 0.0f},
                                                     {true, true, true, true, false},
                                                     0.0f}),
                         outpost::testing::caseName);

TEST_F(SampleClock, OnePeriodStaysInTheAccumulatorExactly) {
    PID pid(1.0f, 0.0f, 0.0f, 1.0f);
    pid.getU(1.0f, 0.05f);
    pid.getU(1.0f, 0.05f);
    // Exact equality is right here: doubling a float loses nothing, so taking one period off 0.05
    // + 0.05 gives back the same 0.05.
    EXPECT_EQ(pid.accDTime, 0.05f);
}

TEST_F(PIDOutput, ProportionalIsScaledByKU) {
    PID pid(1.0f, 0.0f, 0.0f, 0.5f);
    EXPECT_EQ(pid.getU(2.0f, 0.06f), 1.0f);
}

TEST_F(PIDOutput, FirstDerivativeIsAgainstZero) {
    PID pid(0.0f, 0.0f, 1.0f, 1.0f);
    // The change from 0 to 1 is divided by the period, not by the time passed in: 1 / 0.05 = 20,
    // where 0.06 would give about 16.7.
    EXPECT_FLOAT_EQ(pid.getU(1.0f, 0.06f), 20.0f);
    EXPECT_EQ(pid.getU(1.0f, 0.06f), 0.0f);
}

TEST_F(PIDOutput, IntegralIsTheSumOfSamplesTimesThePeriod) {
    PID pid(0.0f, 2.0f, 0.0f, 1.0f);
    pid.getU(1.0f, 0.06f);
    // The samples 1 and 3 sum to 4, and 4 * 0.05 * 2 = 0.4.
    EXPECT_FLOAT_EQ(pid.getU(3.0f, 0.06f), 4.0f * 0.05f * 2.0f);
}

TEST_F(PIDOutput, HeldOutputLeavesTheStateAlone) {
    PID pid(1.0f, 1.0f, 1.0f, 1.0f);
    const float u = pid.getU(2.0f, 0.06f);
    // The first call left 0.01, and 0.01 more makes 0.02, below the period, so the error of -5 is
    // ignored.
    EXPECT_EQ(pid.getU(-5.0f, 0.01f), u);
    EXPECT_EQ(pid.lastErr, 2.0f);
    EXPECT_EQ(pid.totErr, 2.0f);
    EXPECT_EQ(pid.getTotError(), 2.0f);
}

TEST_F(PIDOutput, TermBufferGetsTheFourTerms) {
    PID pid(1.0f, 2.0f, 3.0f, 0.5f);
    std::array<float, 4> terms{};
    const float u = pid.getU(2.0f, 0.06f, terms);
    EXPECT_EQ(terms[0], 2.0f);
    // The integral and derivative terms come without the period: 2 * 2 = 4 and 3 * (2 - 0) = 6.
    EXPECT_EQ(terms[1], 4.0f);
    EXPECT_EQ(terms[2], 6.0f);
    EXPECT_EQ(terms[3], u * 0.5f);
}

TEST_F(PIDOutput, AbsoluteErrorAddsUpOverSamples) {
    PID pid(1.0f, 0.0f, 0.0f, 1.0f);
    pid.getU(-2.0f, 0.06f);
    pid.getU(3.0f, 0.06f);
    // Magnitudes are summed: 2 + 3 = 5, where a signed sum would give 1.
    EXPECT_EQ(pid.getTotError(), 5.0f);
}

TEST_F(PIDCounter, EachPIDTakesTheNextNumberOfItsWorld) {
    const PID first(0.0f, 0.0f, 0.0f, 0.0f);
    const PID second(0.0f, 0.0f, 0.0f, 0.0f);
    EXPECT_EQ(first.myId, 0);
    EXPECT_EQ(second.myId, 1);
    EXPECT_EQ(PID::id(), 2);
    // From here new PIDs count in this second world, starting again at 0, while the first world's
    // counter stays at 2.
    testing::TestWorld other;
    EXPECT_EQ(PID(0.0f, 0.0f, 0.0f, 0.0f).myId, 0);
    EXPECT_EQ(PID::id.in(world), 2);
}

}  // namespace
}  // namespace outpost::lab::flight
