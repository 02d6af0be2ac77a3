/*
 * Checks what the player's view ray does to the HUD: over an NPC's body it colours the crosshair
 * by whether the NPC lives, and over a usable object it shows the pick-up button. The fixture puts
 * targets on the view's axis and runs single frames, then changes a tag, the hit points or the
 * view's direction. A ray that hits nothing leaves both as they were.
 */
#include <gtest/gtest.h>

#include "engine/physics/BoxCollider.hpp"
#include "engine/ui/Image.hpp"
#include "game/combat/animalDetector.hpp"
#include "game/kit/KitNpcDamage.hpp"
#include "support/TestWorld.hpp"

namespace outpost::game::combat {
namespace {

using engine::Color;
using engine::GameObject;
using engine::Vec3;

// The view at the origin looking along +z, with a crosshair and a pick-up button.
class animalDetectorTest : public ::testing::Test {
protected:
    outpost::testing::TestWorld world;
    GameObject& eye = world.createObject("eye");
    GameObject& cross = world.createObject("crossHair");
    GameObject& pick = world.createObject("pickButton");
    animalDetector& detector = eye.addComponent<animalDetector>();

    // The detector is added before its references are set, so they must be filled in here, before
    // a test runs the first frame. Green is neither of the colours used over an NPC, so a
    // crosshair still green has not been touched.
    void SetUp() override {
        cross.addComponent<engine::Image>().color = Color::green();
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
        object.addComponent<engine::BoxCollider>();
        return object;
    }
    // An NPC whose body part, nested a level down as level content nests it, is Flesh.
    kit::KitNpcDamage& npc(float z, float hitPoints) {
        // The tagged collider sits two levels below the object with KitNpcDamage, and that object
        // is itself under content. The detector therefore has to get from the collider it hits to
        // the right ancestor, not to the parent or the topmost object.
        GameObject& content = world.createObject("content");
        GameObject& root = world.createObject("npc", &content);
        auto& damage = root.addComponent<kit::KitNpcDamage>();
        damage.hitPoints = hitPoints;
        GameObject& model = world.createObject("model", &root);
        target(animalDetector::kFleshTag, z, &model);
        return damage;
    }
    [[nodiscard]] Color crossColor() const { return cross.getComponent<engine::Image>()->color; }
};

TEST_F(animalDetectorTest, TheCrosshairIsRedOverALiveNpcAndWhiteOverADeadOneAndStaysSoWhenTheRayMisses) {
    kit::KitNpcDamage& live = npc(5.0f, 100.0f);
    world.frames(1);
    EXPECT_EQ(crossColor(), Color::red());
    live.hitPoints = 0.0f;
    world.frames(1);
    EXPECT_EQ(crossColor(), Color::white());
    // Turns the view from +z to straight up, away from the target, so the ray hits nothing.
    eye.transform().setRotation(engine::Quat::lookRotation(Vec3::up()));
    world.frames(1);
    EXPECT_EQ(crossColor(), Color::white());
}

TEST_F(animalDetectorTest, ThePickButtonShowsExactlyOverAUsableTarget) {
    GameObject& usable = target(animalDetector::kUsableTag, 4.0f);
    world.frames(1);
    EXPECT_TRUE(pick.activeSelf());
    EXPECT_EQ(crossColor(), Color::green());
    // The object is still hit but is no longer usable, and that hides the button; a miss, tested
    // below, does not.
    usable.tag = "Untagged";
    world.frames(1);
    EXPECT_FALSE(pick.activeSelf());
    usable.tag = animalDetector::kUsableTag;
    world.frames(1);
    EXPECT_TRUE(pick.activeSelf());
    // Nothing hit: the button keeps its last state.
    eye.transform().setRotation(engine::Quat::lookRotation(Vec3::up()));
    world.frames(1);
    EXPECT_TRUE(pick.activeSelf());
}

TEST_F(animalDetectorTest, ATargetBeyond200UnitsIsNotSeen) {
    // The NPC is alive and would turn the crosshair red if the ray reached it.
    npc(201.0f, 100.0f);
    world.frames(1);
    EXPECT_EQ(crossColor(), Color::green());
}

}  // namespace
}  // namespace outpost::game::combat
