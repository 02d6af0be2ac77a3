#include <gtest/gtest.h>

#include <vector>

#include "engine/scene/GameObject.hpp"
#include "lab/navigation/lookAt.hpp"
#include "lab/navigation/lookatTarget.hpp"
#include "support/TestWorld.hpp"

namespace outpost::lab::navigation {
namespace {

using engine::GameObject;
using engine::Quat;
using engine::Vec3;

// A viewpoint and a target at (0, 0, 10); lookat and lookAt share the way they face it.
class lookAtTest : public ::testing::Test {
protected:
    outpost::testing::TestWorld world;
    GameObject& goal = world.createObject("target");
    GameObject& eye = world.createObject("viewpoint");

    void SetUp() override { goal.transform().setPosition({0.0f, 0.0f, 10.0f}); }
    lookAt& viewpoint(std::vector<Vec3> positions, int indx = 0) {
        auto& component = eye.addComponent<lookAt>();
        component.target = goal.ref();
        component.positions = std::move(positions);
        component.indx = indx;
        return component;
    }
    void pressC() {
        world.input().setKey(lookAt::kNextKey, true);
        world.frames(1);
        world.input().setKey(lookAt::kNextKey, false);
        world.frames(1);
    }
    void expectFacingTheTarget() const {
        const Vec3 toGoal = (goal.transform().position() - eye.transform().position()).normalized();
        EXPECT_NEAR(Vec3::distance(eye.transform().forward(), toGoal), 0.0f, 1e-5f);
    }
};

const std::vector<Vec3> kThree{{1.0f, 0.0f, 0.0f}, {2.0f, 0.0f, 0.0f}, {3.0f, 0.0f, 0.0f}};

TEST_F(lookAtTest, TheCKeyStepsRoundThePositionsFacingTheTargetThroughout) {
    lookAt& component = viewpoint(kThree, 1);
    world.frames(1);
    EXPECT_EQ(eye.transform().position(), kThree[1]);
    expectFacingTheTarget();
    for (const int expected : {2, 0, 1}) {
        pressC();
        EXPECT_EQ(component.indx, expected);
        EXPECT_EQ(eye.transform().position(), kThree[static_cast<std::size_t>(expected)]);
        expectFacingTheTarget();
    }
}

struct WrapCase {
    const char* name;
    int indx;
    int expected;
};

class lookAtWraps : public lookAtTest, public ::testing::WithParamInterface<WrapCase> {};

TEST_P(lookAtWraps, AnIndexBeyondThePositionsIsTakenRoundThem) {
    lookAt& component = viewpoint(kThree, GetParam().indx);
    world.frames(1);
    EXPECT_EQ(component.indx, GetParam().expected);
    EXPECT_EQ(eye.transform().position(), kThree[static_cast<std::size_t>(GetParam().expected)]);
}

INSTANTIATE_TEST_SUITE_P(Indices, lookAtWraps,
                         ::testing::Values(WrapCase{"Last", 2, 2}, WrapCase{"OnePast", 3, 0}, WrapCase{"FarPast", 7, 1},
                                           WrapCase{"Negative", -1, 2}),
                         [](const ::testing::TestParamInfo<WrapCase>& info) { return std::string(info.param.name); });

TEST_F(lookAtTest, WithoutPositionsItHoldsWhereItStartedAndCyclesOverThatOne) {
    eye.transform().setPosition({4.0f, 1.0f, 0.0f});
    lookAt& component = viewpoint({}, 5);
    world.frames(1);
    ASSERT_EQ(component.positions.size(), 1u);
    EXPECT_EQ(component.positions[0], (Vec3{4.0f, 1.0f, 0.0f}));
    pressC();
    EXPECT_EQ(component.indx, 0);
    EXPECT_EQ(eye.transform().position(), (Vec3{4.0f, 1.0f, 0.0f}));
    expectFacingTheTarget();
}

TEST_F(lookAtTest, ATargetOnTheViewpointKeepsThePreviousRotation) {
    lookAt& component = viewpoint(kThree);
    world.frames(1);
    const Quat before = eye.transform().rotation();
    goal.transform().setPosition(kThree[0]);
    world.frames(2);
    EXPECT_EQ(eye.transform().rotation(), before);
    EXPECT_EQ(component.indx, 0);
}

TEST_F(lookAtTest, lookatTurnsToTheTargetAndKeepsItsRotationWhenTheTargetIsOnIt) {
    auto& component = eye.addComponent<lookat>();
    component.target = goal.ref();
    eye.transform().setPosition({10.0f, 0.0f, 10.0f});
    world.frames(1);
    expectFacingTheTarget();
    const Quat before = eye.transform().rotation();
    goal.transform().setPosition(eye.transform().position());
    world.frames(1);
    EXPECT_EQ(eye.transform().rotation(), before);
}

}  // namespace
}  // namespace outpost::lab::navigation
