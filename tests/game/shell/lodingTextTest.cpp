// The loading screen's percentage label.

#include <gtest/gtest.h>

#include <set>
#include <string>

#include "engine/core/NumberText.hpp"
#include "engine/ui/Text.hpp"
#include "game/shell/lodingText.hpp"
#include "support/TestWorld.hpp"

namespace outpost::game::shell {
namespace {

using testing::TestWorld;

constexpr float kFrame = 1.0f / 64.0f;

// The number a label shows before its "%", or -1 when it shows anything else.
int shownPercent(const std::string& text) {
    // The size is tested first because back() on an empty string is undefined; it also rejects a
    // lone "%".
    if (text.size() < 2 || text.back() != '%') return -1;
    return engine::parseInt(std::string_view(text).substr(0, text.size() - 1)).value_or(-1);
}

// Runs many seeds, since one run shows just one end value and may miss a step size.
TEST(lodingText, ClimbsInStepsOfOneToThreeAndEndsAt98To100WhateverTheSeed) {
    std::set<int> steps;
    std::set<int> ends;
    for (std::uint32_t seed = 0; seed < 40; ++seed) {
        TestWorld world({.seed = seed});
        engine::GameObject& object = world.createObject("loadingText");
        auto& label = object.addComponent<engine::Text>();
        auto& counter = object.addComponent<lodingText>();
        counter.txt = engine::makeRef(label);
        world.runFor(0.09, kFrame);
        EXPECT_EQ(label.text, "") << "seed " << seed;
        int last = 0;
        // 400 frames of 1/64 s are 6.25 s, enough for the count to reach its end.
        for (int frame = 0; frame < 400; ++frame) {
            world.runFrame(kFrame);
            if (label.text.empty()) continue;
            const int shown = shownPercent(label.text);
            ASSERT_LE(shown, 100) << "seed " << seed << ": " << label.text;
            // Also catches malformed text: that reads as -1, while last starts at 0.
            ASSERT_GE(shown, last) << "seed " << seed;
            if (shown > last) steps.insert(shown - last);
            last = shown;
        }
        EXPECT_EQ(counter.t, last);
        EXPECT_GE(last, 98) << "seed " << seed;
        ends.insert(last);
    }
    // The sets are gathered over the 40 seeds, so each step size and each end must have occurred
    // at least once. From 97, steps of 1, 2 and 3 land on 98, 99 and 100.
    EXPECT_EQ(steps, (std::set<int>{1, 2, 3}));
    EXPECT_EQ(ends, (std::set<int>{98, 99, 100}));
}

}  // namespace
}  // namespace outpost::game::shell
