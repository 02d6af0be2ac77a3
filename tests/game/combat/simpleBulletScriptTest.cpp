/*
 * Flies a tracer towards the impact marker held by KitEffects and checks its step per frame, its
 * stop at the marker and its removal on the following frame.
 */
#include <gtest/gtest.h>

#include "game/combat/simpleBulletScript.hpp"
#include "game/kit/KitEffects.hpp"
#include "support/TestWorld.hpp"

namespace outpost::game::combat {
namespace {

TEST(simpleBulletScriptTest, ATracerFliesFourUnitsAFrameAndGoesOnArrival) {
    outpost::testing::TestWorld world;
    auto& effects = world.createObject("effects").addComponent<kit::KitEffects>();
    effects.impactObj->transform().setPosition({0.0f, 0.0f, 10.0f});
    engine::GameObject& tracer = world.createObject("tracer");
    tracer.addComponent<simpleBulletScript>();
    const auto kept = tracer.ref();
    // Whatever the frame's length: the step is the fixed physics step, 0.02 s.
    world.frames(1, 0.1f);
    EXPECT_NEAR(tracer.transform().position().z, 4.0f, 1e-5f);
    world.frames(2, 0.005f);
    // The second frame brings it to 8; a full third step would reach 12, so the last one is cut to
    // the 2 units left.
    EXPECT_NEAR(tracer.transform().position().z, 10.0f, 1e-5f);
    EXPECT_TRUE(kept);
    world.frames(1);
    EXPECT_FALSE(kept);
}

}  // namespace
}  // namespace outpost::game::combat
