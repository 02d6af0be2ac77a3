// The supply crate under its parachute: the extra pull while it falls, and its landing.

#include "game/arsenal/upForce.hpp"

#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/Rigidbody.hpp"
#include "game/kit/KitPickup.hpp"
#include "game/scenes/AirDropCrate.hpp"
#include "support/TestWorld.hpp"

namespace outpost::game::arsenal {
namespace {

using engine::GameObject;
using engine::Rigidbody;
using testing::TestWorld;

class Crate : public ::testing::Test {
protected:
    void SetUp() override {
        GameObject& ground = world.createObject("ground");
        ground.transform().setPosition({0.0f, -0.5f, 0.0f});
        ground.addComponent<engine::BoxCollider>().size = {200.0f, 1.0f, 200.0f};
    }

    // The crate's child of that name.
    [[nodiscard]] GameObject& part(const char* name) const { return crate->transform().find(name)->gameObject(); }
    [[nodiscard]] Rigidbody& body() const { return *crate->getComponent<Rigidbody>(); }
    // Physics steps of 0.02 s, one per frame.
    void steps(int n) { world.frames(n, 0.02f); }

    const scenes::AirDropCrateDef def{};
    TestWorld world;
    GameObject* crate = &world.instantiate(scenes::makeAirDropCrate(def), {0.0f, 40.0f, 0.0f});
};

TEST_F(Crate, FallsFasterThanABodyUnderGravityAloneByOneUnitPerSecondSquared) {
    GameObject& plain = world.createObject("plain");
    plain.transform().setPosition({20.0f, 40.0f, 0.0f});
    plain.addComponent<engine::BoxCollider>();
    auto& reference = plain.addComponent<Rigidbody>();
    reference.setMass(def.mass);
    reference.setDrag(def.drag);

    constexpr int kSteps = 50;
    steps(kSteps);
    // The extra pull is damped by the drag as gravity is: each step adds 1 × dt to the
    // difference of the speeds, and the drag then divides it by 1 + drag × dt.
    const float dt = world.time().fixedDeltaTime;
    float expected = 0.0f;
    for (int i = 0; i < kSteps; ++i)
        expected = (expected + upForce::kExtraPull * dt) / (1.0f + def.drag * dt);
    EXPECT_NEAR(reference.velocity().y - body().velocity().y, expected, 1e-3f);
    EXPECT_LT(crate->transform().position().y, plain.transform().position().y);
    EXPECT_EQ(world.log().count("here"), static_cast<std::size_t>(kSteps));
    EXPECT_TRUE(part("parasout").activeSelf());
    EXPECT_TRUE(part("nightSmoke").activeSelf());
    EXPECT_FALSE(part("smokeParticles").activeSelf());
}

TEST_F(Crate, OnLandingDropsItsParachuteShowsItsSmokeAndStops) {
    int falling = 0;
    while (!crate->getComponent<kit::KitPickup>()->airdropGrounded && falling < 2000) {
        steps(1);
        ++falling;
    }
    ASSERT_LT(falling, 2000);
    steps(1);
    EXPECT_FALSE(part("parasout").activeSelf());
    EXPECT_TRUE(part("smokeParticles").activeSelf());
    EXPECT_FALSE(part("nightSmoke").activeSelf());
    EXPECT_TRUE(body().isKinematic());
    const std::size_t heres = world.log().count("here");
    EXPECT_EQ(heres, static_cast<std::size_t>(falling));
    const engine::Vec3 landed = crate->transform().position();
    EXPECT_NEAR(landed.y, def.size / 2.0f, 0.1f);
    steps(100);
    EXPECT_EQ(crate->transform().position(), landed);
    EXPECT_EQ(world.log().count("here"), heres);
}

}  // namespace
}  // namespace outpost::game::arsenal
