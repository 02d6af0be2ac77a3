// The combat layer's small components where the play scene places them, each seen at work in a
// played level: the enemies' health packs, the pick-up button over what can be taken, the
// shots' tracers, the guns' lights, the parachuting enemies of a level's later waves and the
// lookout tower's climbing sensor.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/media/MediaState.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/scene/SceneObjects.hpp"
#include "engine/scene/World.hpp"
#include "game/combat/HealthPickup.hpp"
#include "game/combat/InputControl.hpp"
#include "game/combat/animalDetector.hpp"
#include "game/combat/parasoutOnoff.hpp"
#include "game/kit/KitNpcDamage.hpp"
#include "game/kit/KitPickup.hpp"
#include "game/kit/KitWeapon.hpp"
#include "game/kit/KitWeaponSet.hpp"
#include "game/scenes/AirDropCrate.hpp"
#include "game/shell/levelThings.hpp"
#include "support/game/PlaySceneFixture.hpp"

namespace outpost::testing {
namespace {

using engine::GameObject;
using engine::Vec3;

class Placements : public PlaySceneTest {
protected:
    [[nodiscard]] std::vector<game::kit::KitNpcDamage*> alive() const {
        std::vector<game::kit::KitNpcDamage*> found;
        for (auto* npc : world->findObjectsOfType<game::kit::KitNpcDamage>())
            if (!npc->dead()) found.push_back(npc);
        return found;
    }
    // Kills enemies as they come, far off and in the body, so no head shot or finishing shot
    // takes over; stops once an object of that name lies in the level.
    void killUntil(std::string_view dropped, int most) {
        for (int kills = 0; kills < most && !engine::findAnyObject(*world, dropped); ++kills) {
            for (int wait = 0; wait < 10 * 60 && alive().empty(); ++wait)
                frames(1);
            if (alive().empty()) break;
            shoot(*alive().front(), "body", 1.0e4f, 20.0f);
            frames(1);
        }
    }
    [[nodiscard]] GameObject* found(std::string_view name) const { return engine::findAnyObject(*world, name); }
    [[nodiscard]] Vec3 eye() const { return object("Main Camera").transform().position(); }
    [[nodiscard]] Vec3 ahead(float distance) const {
        const engine::Transform& view = object("Main Camera").transform();
        return view.position() + view.forward() * distance;
    }
};

// Level 3 gives two of its four enemies a health pack: the combat layer's, 25 hit points.
TEST_F(Placements, AnEnemyDropsAHealthPackThatHealsTwentyFiveUpToThreeHundred) {
    start(3);
    killUntil("healthPickup", 4);
    GameObject* pack = found("healthPickup");
    ASSERT_NE(pack, nullptr);
    ASSERT_NE(pack->getComponent<game::combat::HealthPickup>(), nullptr);
    EXPECT_EQ(pack->tag, game::combat::animalDetector::kUsableTag);
    EXPECT_FLOAT_EQ(pack->getComponent<game::combat::HealthPickup>()->healthToAdd, 25.0f);

    player().hitPoints = 290.0f;
    pack->transform().setPosition(player().transform().position() + Vec3{0.0f, 0.5f, 0.0f});
    frames(4);
    EXPECT_FLOAT_EQ(player().hitPoints, 300.0f);
    EXPECT_EQ(found("healthPickup"), nullptr);
    EXPECT_TRUE(shown("healthParticle"));
}

TEST_F(Placements, AnUntakenHealthPackVanishesTenSecondsAfterItFell) {
    start(3);
    killUntil("healthPickup", 4);
    ASSERT_NE(found("healthPickup"), nullptr);
    frames(9 * 60);
    EXPECT_NE(found("healthPickup"), nullptr);
    frames(2 * 60);
    EXPECT_EQ(found("healthPickup"), nullptr);
}

// Whatever can be taken brings up the pick-up button once the aim ray finds it.
class UsableDrop : public Placements, public ::testing::WithParamInterface<std::string> {};

// Level 4's five enemies drop two packs and two carbines among them.
TEST_P(UsableDrop, BringsUpThePickUpButtonUnderTheAim) {
    start(4);
    ASSERT_FALSE(shown("use"));
    killUntil(GetParam(), 4);
    GameObject* drop = found(GetParam());
    ASSERT_NE(drop, nullptr);
    EXPECT_EQ(drop->tag, game::combat::animalDetector::kUsableTag);
    // Lifted into the aim ray, nearer than any enemy and than the three units a pack is seen
    // from, yet beyond the reach of the player's feet.
    drop->transform().setPosition(ahead(1.0f) - Vec3{0.0f, 0.3f, 0.0f});
    frames(2);
    EXPECT_TRUE(shown("use"));
}

INSTANTIATE_TEST_SUITE_P(Drops, UsableDrop, ::testing::Values("healthPickup", "gunPickup3"),
                         [](const auto& info) { return info.param; });

TEST_F(Placements, AShotSendsATracerFromTheMuzzleThatEndsWhereItStruck) {
    start(2);
    GameObject& ground = object("ground");
    game::kit::KitWeapon& weapon = *mission().weaponSet->current();
    const Vec3 point = ahead(20.0f) - Vec3{0.0f, eye().y, 0.0f};
    weapon.deliverShot(*ground.getComponent<engine::Collider>(), point, Vec3::up(), eye(), point - eye(), 1.0f);
    GameObject* tracer = found("simpleBullet");
    ASSERT_NE(tracer, nullptr);
    EXPECT_LT(Vec3::distance(tracer->transform().position(), weapon.bulletPos->transform().position()), 1e-4f);
    frames(1);
    EXPECT_LT(Vec3::distance(tracer->transform().position(), point), 20.0f);
    frames(10);
    EXPECT_EQ(found("simpleBullet"), nullptr);
}

// Every shot and every reload is heard from the weapon itself.
TEST_F(Placements, TheHeldGunSoundsItsShotsAndItsReloads) {
    start(2);
    world->media().recordSounds = true;
    auto& input = *game::combat::InputControl::instance();
    input.fire();
    frames(3);
    input.stop_fire();
    input.reload();
    frames(2);
    input.stop_reload();
    std::vector<std::string> heard;
    for (const engine::SoundPlay& sound : world->media().soundsPlayed)
        if (sound.source == mission().weaponSet->current()->gameObject().name) heard.push_back(sound.clip);
    ASSERT_FALSE(heard.empty());
    EXPECT_EQ(heard.front(), "shot");
    EXPECT_EQ(heard.back(), "reload");
}

// The gun's light follows the mission's lighting: a night mission of mode 1 lights it, a day
// mission hides it. The seeds draw the lighting; among the first ones are both.
TEST_F(Placements, TheHeldGunsLightShinesOnlyOnNightMissions) {
    bool night = false;
    bool day = false;
    for (std::uint32_t seed = 1; seed <= 12 && !(night && day); ++seed) {
        start(5, seed);
        frames(1);
        const GameObject& gun = mission().weaponSet->current()->gameObject();
        ASSERT_GT(gun.transform().childCount(), 4);
        const GameObject& light = gun.transform().child(4).gameObject();
        EXPECT_EQ(light.name, "gunLight");
        EXPECT_EQ(light.activeInHierarchy(), mission().IsLightOn) << seed;
        (mission().IsLightOn ? night : day) = true;
    }
    EXPECT_TRUE(night);
    EXPECT_TRUE(day);
}

// Level 27 brings its twelve enemies in three waves: six at once, then three by parachute as
// six are left, and the last three as three are left.
TEST_F(Placements, ALaterWaveComesDownByParachuteOnceItsPointIsReached) {
    start(27);
    auto* waves = loader().M2levels[6]->getComponent<game::shell::levelThings>();
    ASSERT_NE(waves, nullptr);
    EXPECT_TRUE(waves->isWave);
    EXPECT_EQ(waves->wavepointNumber, (std::vector<int>{6, 3}));
    EXPECT_EQ(alive().size(), 6U);
    for (int kill = 0; kill < 5; ++kill) {
        shoot(*alive().front(), "body", 1.0e4f, 20.0f);
        frames(1);
    }
    EXPECT_FALSE(waves->waves[1]->activeInHierarchy());
    shoot(*alive().front(), "body", 1.0e4f, 20.0f);
    frames(2);
    ASSERT_TRUE(waves->waves[1]->activeInHierarchy());
    EXPECT_FALSE(waves->waves[2]->activeInHierarchy());
    const auto chutes = waves->waves[1]->getComponentsInChildren<game::combat::parasoutOnoff>();
    ASSERT_EQ(chutes.size(), 3U);
    EXPECT_TRUE(chutes.front()->parasout->activeInHierarchy());
    EXPECT_FALSE(chutes.front()->enemy->activeInHierarchy());
    EXPECT_GT(chutes.front()->transform().position().y, 10.0f);

    frames(10 * 60);
    EXPECT_FALSE(chutes.front()->parasout->activeInHierarchy());
    GameObject& landed = *chutes.front()->enemy;
    EXPECT_TRUE(landed.activeInHierarchy());
    EXPECT_EQ(landed.transform().parent(), nullptr);
    EXPECT_LT(landed.transform().position().y, 0.5f);
    EXPECT_EQ(alive().size(), 3U);
}

TEST_F(Placements, ComingToTheTowersFootSwitchesOnItsTopEdge) {
    start(2);
    GameObject& tower = object("tower");
    auto* edge = object("edgeClimb").getComponent<engine::BoxCollider>();
    ASSERT_NE(edge, nullptr);
    EXPECT_FALSE(edge->enabled());
    frames(5);
    EXPECT_FALSE(edge->enabled());
    const Vec3 foot = tower.transform().position();
    player().transform().setPosition({foot.x + 1.8f, 0.0f, foot.z});
    frames(3);
    EXPECT_TRUE(edge->enabled());
}

TEST_F(Placements, TheGiftsCrateCanBeTaken) {
    start(5);
    GameObject& crate = world->instantiate(game::scenes::makeAirDropCrate());
    EXPECT_EQ(crate.tag, game::combat::animalDetector::kUsableTag);
}

}  // namespace
}  // namespace outpost::testing
