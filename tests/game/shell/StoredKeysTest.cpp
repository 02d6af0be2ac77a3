// The first-run defaults the menu writes on its first frame.

#include <gtest/gtest.h>

#include <limits>

#include "engine/store/MemorySettingsStore.hpp"
#include "game/shell/StoredKeys.hpp"

namespace {

using outpost::engine::MemorySettingsStore;
using outpost::game::shell::applyFirstRunDefaults;

TEST(FirstRunDefaults, WriteTheUnlockCountersSoundAndCashAndNothingElse) {
    MemorySettingsStore store;
    applyFirstRunDefaults(store);
    // Three counters, sound and cash make five; the size check catches an extra key that the value
    // checks below would miss.
    EXPECT_EQ(store.entries().size(), 5u);
    for (const char* counter : {"mode1levels", "mode2levels", "mode3levels"}) {
        EXPECT_EQ(store.getInt(counter), 1) << counter;
    }
    EXPECT_EQ(store.getInt("IsSoundOn"), 1);
    EXPECT_EQ(store.getInt("cash"), 100);
}

TEST(FirstRunDefaults, KeepWhatALaterRunFinds) {
    MemorySettingsStore store;
    store.setInt("mode2levels", 7);
    store.setInt("IsSoundOn", 0);
    // A stored zero is still a stored value. The default of 100 must go by whether the key is
    // present, or a player who spent everything would get cash back at the next start.
    store.setInt("cash", 0);
    applyFirstRunDefaults(store);
    // Defaults are decided key by key: this missing counter is filled in although other keys were
    // found.
    EXPECT_EQ(store.getInt("mode1levels"), 1);
    EXPECT_EQ(store.getInt("mode2levels"), 7);
    EXPECT_EQ(store.getInt("IsSoundOn"), 0);
    EXPECT_EQ(store.getInt("cash"), 0);
}

TEST(StoredAmounts, GrowAndShrinkButHoldAtTheIntRangesEnds) {
    struct Case {
        int before;
        int added;
        int after;
    };
    constexpr int kMax = std::numeric_limits<int>::max();
    constexpr int kMin = std::numeric_limits<int>::min();
    // 2147483600 + 500 would be 2147484100, above the largest int 2147483647, so it holds there.
    // The last case mixes signs, where no overflow is possible: the largest plus the smallest int
    // is exactly -1.
    const Case cases[] = {{100, 500, 600}, {2147483600, 500, kMax}, {kMax, 1, kMax},
                          {-5, -10, -15},  {kMin, -1, kMin},        {kMax, kMin, -1}};
    for (const Case& c : cases) {
        MemorySettingsStore store;
        store.setInt("cash", c.before);
        outpost::game::shell::addToStored(store, "cash", c.added);
        EXPECT_EQ(store.getInt("cash"), c.after) << c.before << " + " << c.added;
        // The stored sum and the bare function must agree, so both are held to the same expected
        // value.
        EXPECT_EQ(outpost::game::shell::saturatingAdd(c.before, c.added), c.after);
    }
}

}  // namespace
