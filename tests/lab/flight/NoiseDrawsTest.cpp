#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstddef>
#include <span>
#include <vector>

#include "engine/core/Random.hpp"
#include "lab/flight/NoiseDraws.hpp"

namespace outpost::lab::flight {
namespace {

// What a step drew ahead (which reads it marked used) and what its reads then did (true: took
// a value, false: skipped); the plan may be shorter than the reads, or mark them otherwise.
struct AheadRun {
    std::vector<bool> plan;
    std::vector<bool> reads;
};

class DrawnAhead : public ::testing::TestWithParam<AheadRun> {};

// Values drawn ahead, values drawn ahead but not formed, and values past the run all read as
// draws one by one read, and leave the generator in the same place.
TEST_P(DrawnAhead, ReadsAsDrawnOneByOne) {
    const AheadRun& run = GetParam();
    engine::Random aheadRandom(17);
    engine::Random oneByOneRandom(17);
    NoiseDraws ahead(aheadRandom);
    NoiseDraws oneByOne(oneByOneRandom);
    std::array<bool, NoiseDraws::kMaxAhead> plan{};
    std::copy(run.plan.begin(), run.plan.end(), plan.begin());
    for (int step = 0; step < 50; ++step) {
        ahead.drawAhead(std::span<const bool>(plan.data(), run.plan.size()));
        for (std::size_t i = 0; i < run.reads.size(); ++i) {
            if (run.reads[i]) {
                ASSERT_EQ(ahead.bounded(), oneByOne.bounded()) << "step " << step << ", read " << i;
            } else {
                ahead.skip();
                oneByOne.skip();
            }
        }
        ASSERT_TRUE(ahead.drained());
        ASSERT_EQ(aheadRandom.nextUInt(), oneByOneRandom.nextUInt()) << "step " << step;
    }
}

const std::vector<bool> kMixed{true, false, true, true, false, false, true};

INSTANTIATE_TEST_SUITE_P(Runs, DrawnAhead,
                         ::testing::Values(AheadRun{kMixed, kMixed}, AheadRun{{true, false, true}, kMixed},
                                           AheadRun{{false, false, false, false, false, false, false}, kMixed},
                                           AheadRun{{}, kMixed}));

}  // namespace
}  // namespace outpost::lab::flight
