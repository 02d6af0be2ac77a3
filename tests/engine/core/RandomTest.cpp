/*
 * Fixes the random generator's output and the edges of its ranges, since seeded results depend on
 * both. Each test builds its own generators from set seeds, so even the statistical limits give
 * the same outcome on every run.
 */
#include "engine/core/Random.hpp"

#include <gtest/gtest.h>

#include <algorithm>
#include <array>
#include <cstdint>
#include <vector>

namespace outpost::engine {
namespace {

TEST(RandomTest, RecordedSequence) {
    // Recorded from this implementation; a change here changes every seeded world.
    Random r(42);
    EXPECT_EQ(r.nextUInt(), 3900408612u);
    EXPECT_EQ(r.nextUInt(), 3041846442u);
    EXPECT_EQ(r.nextUInt(), 3457494728u);
    Random z;
    EXPECT_EQ(z.nextUInt(), 1900725608u);
    EXPECT_EQ(z.nextUInt(), 1900725064u);
    EXPECT_EQ(z.nextUInt(), 559296695u);
}

TEST(RandomTest, SameSeedSameSequenceAndCopyable) {
    Random a(1234);
    Random b(1234);
    for (int i = 0; i < 100; ++i)
        EXPECT_EQ(a.nextUInt(), b.nextUInt());
    // Copied after 100 draws, so the copy must carry the current position in the sequence and not
    // just the seed.
    Random c = a;
    for (int i = 0; i < 10; ++i)
        EXPECT_EQ(a.value(), c.value());
    b.initState(1234);
    Random fresh(1234);
    EXPECT_EQ(b.nextUInt(), fresh.nextUInt());
}

TEST(RandomTest, DifferentSeedsDiffer) {
    for (std::uint32_t seed : {0u, 1u, 2u, 99u}) {
        Random a(seed);
        Random b(seed + 1);
        int same = 0;
        for (int i = 0; i < 20; ++i)
            same += a.nextUInt() == b.nextUInt() ? 1 : 0;
        // One chance match in twenty draws is tolerated.
        EXPECT_LT(same, 2) << seed;
    }
}

TEST(RandomTest, IntRangeCoversAndExcludesMax) {
    Random r(7);
    std::array<int, 6> counts{};
    for (int i = 0; i < 6000; ++i) {
        int v = r.range(-2, 4);
        ASSERT_GE(v, -2);
        ASSERT_LT(v, 4);
        ++counts[static_cast<std::size_t>(v + 2)];
    }
    // Six values share 6000 draws, about 1000 each, so 800 leaves room for ordinary scatter.
    for (int c : counts)
        EXPECT_GT(c, 800);
    // An empty or reversed range returns its lower bound.
    EXPECT_EQ(r.range(5, 5), 5);
    EXPECT_EQ(r.range(5, 3), 5);
    for (int i = 0; i < 100; ++i)
        EXPECT_EQ(r.range(9, 10), 9);
}

TEST(RandomTest, FloatRangeStaysInside) {
    Random r(11);
    float lo = 1.0f, hi = -1.0f;
    for (int i = 0; i < 10000; ++i) {
        float v = r.range(-0.3f, 0.7f);
        ASSERT_GE(v, -0.3f);
        ASSERT_LE(v, 0.7f);
        lo = std::min(lo, v);
        hi = std::max(hi, v);
        float u = r.value();
        ASSERT_GE(u, 0.0f);
        ASSERT_LE(u, 1.0f);
    }
    EXPECT_LT(lo, -0.29f);
    EXPECT_GT(hi, 0.69f);
    EXPECT_EQ(r.range(2.0f, 2.0f), 2.0f);
}

TEST(RandomTest, UnitValueIsTheExactQuotientOfEveryDraw) {
    // Walks through all 2^23 values of the low bits. Dividing by 8388607, the largest of them,
    // makes both 0 and 1 reachable.
    for (std::uint32_t bits = 0; bits <= 0x7FFFFFu; ++bits) {
        ASSERT_EQ(Random::unitFromBits(bits), static_cast<float>(bits) / 8388607.0f) << bits;
    }
    // The upper nine bits are ignored: here they are all set and the result is still 0.
    EXPECT_EQ(Random::unitFromBits(0xFF800000u), 0.0f);
    EXPECT_EQ(Random::unitFromBits(0xFFFFFFFFu), 1.0f);
}

}  // namespace
}  // namespace outpost::engine
