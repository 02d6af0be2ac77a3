/*
 * Covers small interface parts that need few tests each: an image's fill, a scrollbar, the event
 * type and colours. The widgets are built in a TestWorld, while events and colours stand alone.
 */
#include <gtest/gtest.h>

#include <vector>

#include "engine/ui/Color.hpp"
#include "engine/ui/Event.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/Scrollbar.hpp"
#include "support/TestWorld.hpp"

namespace outpost::engine {
namespace {

TEST(ImageTest, FillAmountClampsToUnitRange) {
    testing::TestWorld world;
    auto& image = world.createObject("bar").addComponent<Image>();
    image.type = Image::Type::Filled;
    // A new image starts completely filled.
    EXPECT_EQ(image.fillAmount(), 1.0f);
    struct Case {
        float in, out;
    };
    for (Case c : {Case{0.25f, 0.25f}, Case{-0.5f, 0.0f}, Case{1.5f, 1.0f}, Case{0.0f, 0.0f}}) {
        image.setFillAmount(c.in);
        EXPECT_EQ(image.fillAmount(), c.out) << c.in;
    }
}

TEST(ScrollbarTest, ValueAndSizeClampAndChangesAreHeard) {
    testing::TestWorld world;
    auto& bar = world.createObject("scroll").addComponent<Scrollbar>();
    std::vector<float> heard;
    bar.onValueChanged.addListener([&](float v) { heard.push_back(v); });
    bar.setValue(0.3f);
    bar.setValue(0.3f);
    bar.setValue(4.0f);
    // The size is clamped to 0 without an event, so heard holds only the two value changes.
    bar.setSize(-1.0f);
    EXPECT_EQ(bar.value(), 1.0f);
    EXPECT_EQ(bar.size(), 0.0f);
    EXPECT_EQ(heard, (std::vector<float>{0.3f, 1.0f}));
}

TEST(EventTest, ListenersChangedDuringACallTakeEffectOnTheNextCall) {
    Event<int> event;
    std::vector<int> calls;
    event.addListener([&](int v) {
        calls.push_back(v);
        event.removeAllListeners();
        event.addListener([&](int w) { calls.push_back(w * 10); });
    });
    event.addListener([&](int v) { calls.push_back(v + 1); });
    // The first call gives 1 and then 2, as the second listener still runs though already removed,
    // and the new one waits. The second call reaches only the new listener, giving 2 * 10 = 20.
    event.invoke(1);
    event.invoke(2);
    EXPECT_EQ(calls, (std::vector<int>{1, 2, 20}));
    EXPECT_EQ(event.listenerCount(), 1u);
}

TEST(ColorTest, EqualityAndNamedColours) {
    // A default colour is white, so leaving a colour unset does not make it transparent.
    EXPECT_EQ(Color{}, Color::white());
    EXPECT_EQ((Color{0.0f, 0.0f, 0.0f, 1.0f}), Color::black());
    EXPECT_NE(Color::black(), Color::clear());
}

}  // namespace
}  // namespace outpost::engine
