/*
 * Runs the detector through whole world frames and reads its effect on two objects: the colour of
 * the crosshair's image and whether the pick-up button is active. Each test puts tagged colliders
 * on the z axis, runs a frame, and may then change hit points, a tag or the view's rotation and
 * run another. Both results carry over from one frame to the next, so the order of steps within a
 * test matters.
 */
#include <gtest/gtest.h>

#include "combat/animalDetector.hpp"
#include "platform/kit/KitNpcDamage.hpp"
#include "platform/physics/BoxCollider.hpp"
#include "platform/ui/Image.hpp"
#include "support/TestWorld.hpp"

namespace outpost::combat {
namespace {

using platform::Color;
using platform::GameObject;
using platform::Vec3;

// The view at the origin looking along +z, with a crosshair and a pick-up button.
class animalDetectorTest : public ::testing::Test {
protected:
    // Must stay the first member: members are initialised in declaration order, and the references
    // below come from this world, with detector needing eye as well.
    outpost::testing::TestWorld world;
    GameObject& eye = world.createObject("eye");
    GameObject& cross = world.createObject("crossHair");
    GameObject& pick = world.createObject("pickButton");
    animalDetector& detector = eye.addComponent<animalDetector>();

    void SetUp() override {
        // Green is neither of the colours expected over an NPC, so reading green later shows that
        // the detector left the crosshair alone.
        cross.addComponent<platform::Image>().color = Color::green();
        detector.rayCastPos = eye.ref();
        detector.crossHair = cross.ref();
        detector.pickButton = pick.ref();
        pick.setActive(false);
    }
    // A collider with the tag at z on the view's axis.
    GameObject& target(std::string_view tag, float z, GameObject* parent = nullptr) {
        GameObject& object = world.createObject("target", parent);
        object.tag = tag;
        object.transform().setPosition({0.0f, 0.0f, z});
        object.addComponent<platform::BoxCollider>();
        return object;
    }
    // An NPC whose body part, nested a level down as level content nests it, is Flesh.
    platform::KitNpcDamage& npc(float z, float hitPoints) {
        GameObject& content = world.createObject("content");
        GameObject& root = world.createObject("npc", &content);
        auto& damage = root.addComponent<platform::KitNpcDamage>();
        damage.hitPoints = hitPoints;
        GameObject& model = world.createObject("model", &root);
        // The hit part lies two levels below the object that holds the hit points, so the detector
        // has to get from the collider to a component higher up.
        target(animalDetector::kFleshTag, z, &model);
        return damage;
    }
    [[nodiscard]] Color crossColor() const { return cross.getComponent<platform::Image>()->color; }
};

TEST_F(animalDetectorTest, TheCrosshairIsRedOverALiveNpcAndWhiteOverADeadOneAndStaysSoWhenTheRayMisses) {
    platform::KitNpcDamage& live = npc(5.0f, 100.0f);
    world.frames(1);
    EXPECT_EQ(crossColor(), Color::red());
    live.hitPoints = 0.0f;
    world.frames(1);
    EXPECT_EQ(crossColor(), Color::white());
    eye.transform().setRotation(platform::Quat::lookRotation(Vec3::up()));
    world.frames(1);
    EXPECT_EQ(crossColor(), Color::white());
}

TEST_F(animalDetectorTest, ThePickButtonShowsExactlyOverAUsableTarget) {
    GameObject& usable = target(animalDetector::kUsableTag, 4.0f);
    world.frames(1);
    EXPECT_TRUE(pick.activeSelf());
    EXPECT_EQ(crossColor(), Color::green());
    // The collider stays in the ray's path and only its tag changes. Hitting something unusable
    // hides the button, whereas hitting nothing leaves it as it was.
    usable.tag = "Untagged";
    world.frames(1);
    EXPECT_FALSE(pick.activeSelf());
    usable.tag = animalDetector::kUsableTag;
    world.frames(1);
    EXPECT_TRUE(pick.activeSelf());
    // Nothing hit: the button keeps its last state.
    eye.transform().setRotation(platform::Quat::lookRotation(Vec3::up()));
    world.frames(1);
    EXPECT_TRUE(pick.activeSelf());
}

TEST_F(animalDetectorTest, ATargetBeyond200UnitsIsNotSeen) {
    // One unit past the limit. The NPC is alive, so if the ray reached it the crosshair would turn
    // red.
    npc(201.0f, 100.0f);
    world.frames(1);
    EXPECT_EQ(crossColor(), Color::green());
}

}  // namespace
}  // namespace outpost::combat
