/*
 * Checks that a gun model keeps its light child active only when the mission's IsLightOn is set,
 * both on the first frame and when wait is called directly.
 */
#include <gtest/gtest.h>

#include "PlayLevel.hpp"
#include "game/combat/lightofgun.hpp"

namespace outpost::game::combat::testing {
namespace {

class lightofgunTest : public PlayLevel, public ::testing::WithParamInterface<bool> {
protected:
    // A gun model with its light as the fifth child.
    engine::GameObject& gun() {
        engine::GameObject& model = world.createObject("gunModel");
        // Runs up to and including kLightChild, so the light is the last child and the ones before
        // it show that nothing else is switched off. They must exist before the component's first
        // frame.
        for (int i = 0; i <= lightofgun::kLightChild; ++i)
            world.createObject("part" + std::to_string(i), &model);
        model.addComponent<lightofgun>();
        return model;
    }
};

TEST_P(lightofgunTest, TheGunsLightStaysOnlyOnANightMission) {
    play(1);
    mission().IsLightOn = GetParam();
    engine::GameObject& model = gun();
    world.runFrame(kFrame);
    for (int i = 0; i < lightofgun::kLightChild; ++i)
        EXPECT_TRUE(model.transform().child(i).gameObject().activeSelf());
    EXPECT_EQ(model.transform().child(lightofgun::kLightChild).gameObject().activeSelf(), GetParam());
}

INSTANTIATE_TEST_SUITE_P(Missions, lightofgunTest, ::testing::Bool(),
                         [](const auto& info) { return info.param ? "Night" : "Day"; });

// A plain TEST_F has no parameter, so GetParam must not be called here and the flag is set by
// hand. The light survives the first frame, then goes off within the wait call, without another
// frame.
TEST_F(lightofgunTest, WaitRepeatsTheCheck) {
    play(1);
    mission().IsLightOn = true;
    engine::GameObject& model = gun();
    world.runFrame(kFrame);
    mission().IsLightOn = false;
    model.getComponent<lightofgun>()->wait();
    EXPECT_FALSE(model.transform().child(lightofgun::kLightChild).gameObject().activeSelf());
}

}  // namespace
}  // namespace outpost::game::combat::testing
