// The component that holds the global time scale.

#include <gtest/gtest.h>

#include "game/shell/timescale.hpp"
#include "support/CaseNames.hpp"
#include "support/TestWorld.hpp"

namespace outpost::game::shell {
namespace {

using testing::TestWorld;

// Sets the time scale during the frame, as a pause panel or a bullet camera would.
class OtherSetter : public engine::Component {
public:
    // Writes the scale again in each frame, so a holder that set it just once would lose it on the
    // next frame.
    void update() override { time().timeScale = 0.3f; }
};

struct Hold {
    const char* name;
    // A plain function pointer is enough because the lambdas below capture nothing; each gets the
    // holder it is to set up.
    void (*choose)(timescale&);
    float scale;
};

class timescaleHolds : public ::testing::TestWithParam<Hold> {};

TEST_P(timescaleHolds, ItsScaleAtTheEndOfEveryFrame) {
    TestWorld world;
    world.createObject("other").addComponent<OtherSetter>();
    auto& holder = world.createObject("timescale").addComponent<timescale>();
    // The choice is made once, before the first frame, and must then last through the whole loop.
    GetParam().choose(holder);
    for (int frame = 0; frame < 3; ++frame) {
        world.runFrame(1.0f / 60.0f);
        // Read after the frame has ended, so the holder must have the last word over the 0.3
        // written during it.
        EXPECT_FLOAT_EQ(world.time().timeScale, GetParam().scale);
    }
}

// With no call the result equals that of timeScaleZero, so a new holder starts with its zero flag
// set. That zero is a scale of 0.005, not a full stop. In NoFlag the other component's 0.3 comes
// through.
INSTANTIATE_TEST_SUITE_P(Calls, timescaleHolds,
                         ::testing::Values(Hold{"NoCall", [](timescale&) {}, 0.005f},
                                           Hold{"Zero", [](timescale& h) { h.timeScaleZero(); }, 0.005f},
                                           Hold{"Half", [](timescale& h) { h.timeScalehalf(); }, 0.5f},
                                           Hold{"One", [](timescale& h) { h.timeScaleOne(); }, 1.0f},
                                           Hold{"OneThenHalf",
                                                [](timescale& h) {
                                                    // Two calls in a row test that a later choice
                                                    // replaces the earlier one: 0.5 must win over 1.0
                                                    // here.
                                                    h.timeScaleOne();
                                                    h.timeScalehalf();
                                                },
                                                0.5f},
                                           Hold{"HalfThenZero",
                                                [](timescale& h) {
                                                    // The same in the other direction: the 0.5 chosen
                                                    // first must give way to 0.005.
                                                    h.timeScalehalf();
                                                    h.timeScaleZero();
                                                },
                                                0.005f},
                                           // With no flag set the holder leaves the scale to whoever set it.
                                           Hold{"NoFlag", [](timescale& h) { h.isZero = false; }, 0.3f}),
                         testing::caseName);

}  // namespace
}  // namespace outpost::game::shell
