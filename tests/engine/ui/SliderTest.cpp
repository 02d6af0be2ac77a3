/*
 * Sets values and limits on a slider and checks what it stores and what it announces. The fixture
 * listens from the start and collects announced values in heard, so a test can compare the whole
 * sequence. Unless a test widens it, the range is 0 to 1.
 */
#include "engine/ui/Slider.hpp"

#include <gtest/gtest.h>

#include <vector>

#include "support/TestWorld.hpp"

namespace outpost::engine {
namespace {

class SliderTest : public ::testing::Test {
protected:
    SliderTest() : slider(world.createObject("slider").addComponent<Slider>()) {
        slider.onValueChanged.addListener([this](float v) { heard.push_back(v); });
    }

    // Must stay above slider: members are initialised in the order declared, and slider refers to
    // a component made in this world.
    testing::TestWorld world;
    Slider& slider;
    std::vector<float> heard;
};

TEST_F(SliderTest, ClampsToRange) {
    slider.setMinValue(-2.0f);
    slider.setMaxValue(3.0f);
    struct Case {
        float in, out;
    };
    for (Case c : {Case{1.5f, 1.5f}, Case{7.0f, 3.0f}, Case{-9.0f, -2.0f}, Case{3.0f, 3.0f}}) {
        slider.setValue(c.in);
        EXPECT_EQ(slider.value(), c.out) << c.in;
    }
}

TEST_F(SliderTest, WholeNumbersRoundHalfToEven) {
    slider.setMaxValue(10.0f);
    slider.setWholeNumbers(true);
    struct Case {
        float in, out;
    };
    // A half goes to the even neighbour, so 2.5 falls to 2 while 3.5 rises to 4; no result passes
    // the maximum of 10.
    for (Case c : {Case{2.4f, 2.0f}, Case{2.6f, 3.0f}, Case{2.5f, 2.0f}, Case{3.5f, 4.0f}, Case{9.7f, 10.0f},
                   Case{10.5f, 10.0f}}) {
        slider.setValue(c.in);
        EXPECT_EQ(slider.value(), c.out) << c.in;
    }
}

TEST_F(SliderTest, ChangeEventFiresOnlyOnChange) {
    slider.setValue(0.5f);
    slider.setValue(0.5f);
    slider.setValue(2.0f);  // clamped to 1
    slider.setValue(1.5f);  // still 1: no change
    EXPECT_EQ(heard, (std::vector<float>{0.5f, 1.0f}));
}

TEST_F(SliderTest, SetValueWithoutNotifyIsSilentButClamps) {
    slider.setValueWithoutNotify(4.0f);
    EXPECT_EQ(slider.value(), 1.0f);
    EXPECT_TRUE(heard.empty());
    // The silent call already stored 1, so setting 1 again is no change and stays unheard.
    slider.setValue(1.0f);
    EXPECT_TRUE(heard.empty());
}

TEST_F(SliderTest, NarrowingTheRangeReclampsAndNotifies) {
    slider.setMaxValue(100.0f);
    slider.setValue(80.0f);
    // The stored 80 no longer fits, so lowering the maximum moves it to 50 and announces that like
    // any other change.
    slider.setMaxValue(50.0f);
    EXPECT_EQ(slider.value(), 50.0f);
    EXPECT_EQ(heard, (std::vector<float>{80.0f, 50.0f}));
}

}  // namespace
}  // namespace outpost::engine
