/*
 * Checks the bullet camera that replays a level's winning shot, at two scales. One fixture builds
 * by hand the few objects the bullet switches and launches it at an impact marker, which gives
 * exact frame counts. The other plays real levels and fires the held weapon, so the kill itself
 * has to start the replay. In both, a replay runs from the bullet's creation through a slow flight
 * to an arrival at half speed, and ends when the bullet's static instance is empty again.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <string>

#include "PlayLevel.hpp"
#include "engine/media/Animator.hpp"
#include "engine/media/AudioSource.hpp"
#include "engine/media/Camera.hpp"
#include "engine/media/ParticleSystem.hpp"
#include "engine/media/Renderer.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/scene/SceneObjects.hpp"
#include "game/combat/actionBulletScript.hpp"
#include "game/kit/KitEffects.hpp"
#include "game/kit/KitWeapon.hpp"
#include "game/kit/KitWeaponSet.hpp"
#include "game/scenes/BulletCamera.hpp"
#include "game/scenes/NpcTemplates.hpp"
#include "game/shell/ropeOff.hpp"

namespace outpost::game::combat::testing {
namespace {

using engine::GameObject;
using engine::Vec3;

// The hand-built fixture does not derive from PlayLevel and needs its own frame length; in the
// fixtures that do, the inherited member of the same name hides this one.
constexpr float kFrame = 1.0f / 60.0f;

// A bullet camera alone: the impact marker, the two HUD canvases and the player's two cameras
// it switches, and the bullet launched at the origin.
class BulletAlone : public ::testing::Test {
protected:
    // Members are initialised in declaration order, so the world must stay first: the initialisers
    // below create their objects in it. The references point to objects the world holds.
    outpost::testing::TestWorld world;
    kit::KitEffects& effects = world.createObject("effects").addComponent<kit::KitEffects>();
    GameObject& canvas = tagged("canvasUi", actionBulletScript::kMainCanvasTag);
    GameObject& canvas1 = tagged("canvasMap", actionBulletScript::kUiCanvasTag);
    engine::Camera& mainCamera = camera("Main Camera", actionBulletScript::kMainCameraTag);
    engine::Camera& weaponCamera = camera("weaponCam", actionBulletScript::kWeaponCameraTag);

    GameObject& tagged(const std::string& name, std::string_view tag) {
        GameObject& object = world.createObject(name);
        object.tag = tag;
        return object;
    }
    engine::Camera& camera(const std::string& name, std::string_view tag) {
        return tagged(name, tag).addComponent<engine::Camera>();
    }
    // The marker is moved before the bullet is instantiated, so that it is already in place during
    // the bullet's creation. Callers choose the flight through the distance: 0.01 units is reached
    // in one frame, 100000 is not reached in 400.
    actionBulletScript& launch(Vec3 impact) {
        effects.impactObj->transform().setPosition(impact);
        return *world.instantiate(scenes::makeActionBulletTemplate()).getComponent<actionBulletScript>();
    }
    [[nodiscard]] bool running() const { return static_cast<bool>(actionBulletScript::instance()); }
};

// No frame is run here: the hiding, the switched-off cameras and the first animator state must all
// be in place as soon as instantiate returns.
TEST_F(BulletAlone, AtCreationHidesTheHudAndSwitchesOffThePlayersCameras) {
    actionBulletScript& bullet = launch({0.0f, 0.0f, 1000.0f});
    EXPECT_EQ(actionBulletScript::instance().get(), &bullet);
    EXPECT_FALSE(canvas.activeSelf());
    EXPECT_FALSE(canvas1.activeSelf());
    EXPECT_FALSE(mainCamera.enabled());
    EXPECT_FALSE(weaponCamera.enabled());
    EXPECT_EQ(bullet.actionCam->getComponent<engine::Animator>()->currentState(), "actionCam");
    EXPECT_FALSE(bullet.mySource->mute);
}

TEST_F(BulletAlone, TheSpeedGrowsPerFrameAndStopsAt7011) {
    actionBulletScript& bullet = launch({0.0f, 0.0f, 100000.0f});
    // Speed gains 1 a frame up to 11, then 20 a frame. Frame 360 gives 11 + 20 * 349 = 6991, and
    // frame 361 reaches 7011, where it stays.
    const std::pair<int, float> checks[] = {{1, 1.0f},      {10, 10.0f},    {11, 11.0f},   {12, 31.0f},
                                            {360, 6991.0f}, {361, 7011.0f}, {400, 7011.0f}};
    int done = 0;
    for (const auto& [frame, speed] : checks) {
        // Frames add up across the checks, so only the difference is run, such as 9 frames between
        // the checks at 1 and 10.
        world.frames(frame - done, kFrame);
        done = frame;
        EXPECT_FLOAT_EQ(bullet.speed, speed) << "after " << frame << " frames";
    }
}

TEST_F(BulletAlone, InFlightTimeRunsAtFiveThousandthsWhateverElseSetsIt) {
    launch({0.0f, 0.0f, 1000.0f});
    for (int i = 0; i < 5; ++i) {
        // Setting normal speed before every frame shows that the bullet writes its time scale each
        // frame; a scale set only at launch would fail on the first pass.
        world.time().timeScale = 1.0f;
        world.frames(1, kFrame);
        EXPECT_FLOAT_EQ(world.time().timeScale, actionBulletScript::kFlightTimeScale);
    }
}

TEST_F(BulletAlone, AStoredMusicSettingMutesTheBulletsSound) {
    // The setting must be stored before the launch, because the mute is checked right after
    // creation with no frame in between.
    world.store().setInt("music", 1);
    EXPECT_TRUE(launch({0.0f, 0.0f, 1000.0f}).mySource->mute);
}

TEST_F(BulletAlone, WithoutAnImpactMarkerTheReplayEndsAtOnceAndTimeRunsAgain) {
    launch({0.0f, 0.0f, 1000.0f});
    world.frames(3, kFrame);
    // The marker is taken away in mid-flight, after three frames. The next frame must end the
    // replay and restore canvas, cameras and time scale, or play would go on without a view.
    effects.impactObj.reset();
    world.frames(1, kFrame);
    EXPECT_FALSE(running());
    EXPECT_FLOAT_EQ(world.time().timeScale, 1.0f);
    EXPECT_TRUE(canvas.activeSelf());
    EXPECT_TRUE(mainCamera.enabled());
    EXPECT_TRUE(weaponCamera.enabled());
}

TEST_F(BulletAlone, OnArrivalTheEndIsScheduledOnceAndComes1Point7ScaledSecondsLater) {
    actionBulletScript& bullet = launch({0.0f, 0.0f, 0.01f});
    world.frames(1, kFrame);
    EXPECT_TRUE(bullet.ending());
    EXPECT_FLOAT_EQ(world.time().timeScale, actionBulletScript::kArrivalTimeScale);
    EXPECT_FALSE(bullet.transform().child(0).gameObject().activeSelf());
    EXPECT_EQ(bullet.actionCam->getComponent<engine::Animator>()->currentState(), "actionCam2");
    // The bullet stays at its target after arriving, so an end scheduled on each frame would raise
    // this count during the next ten frames.
    const std::size_t pending = world.scheduler().pendingCalls();
    world.frames(10, kFrame);
    EXPECT_EQ(world.scheduler().pendingCalls(), pending);
    // 1.7 s at half speed is 204 frames of 1/60 s; the first of them ran the arrival.
    world.frames(192, kFrame);
    // So far 1 + 10 + 192 = 203 frames have run, just short of the end; two more go past it.
    EXPECT_TRUE(running());
    world.frames(2, kFrame);
    EXPECT_FALSE(running());
    EXPECT_TRUE(canvas.activeSelf() && canvas1.activeSelf());
    EXPECT_TRUE(mainCamera.enabled() && weaponCamera.enabled());
}

// The real play scene, with shots delivered by the player's held weapon.
class BulletCameraInPlay : public PlayLevel {
protected:
    kit::KitWeapon& weapon() const { return *mission().weaponSet->current(); }
    // A shot of the held weapon at the part from distance units away.
    void fire(LocationDamage& part, float damage = 1000.0f, float distance = 5.0f) const {
        // With the default distance of 5 the shot starts at the part's position plus 5 on z and
        // flies along -z, and the surface normal points back at the shooter. Unlike shoot, which
        // calls ApplyDamage directly, this goes through the weapon.
        const Vec3 at = part.transform().position();
        const Vec3 direction{0.0f, 0.0f, -1.0f};
        weapon().deliverShot(*part.getComponent<engine::Collider>(), at, -direction, at - direction * distance,
                             direction, damage);
    }
    [[nodiscard]] bool running() const { return static_cast<bool>(actionBulletScript::instance()); }
    // Runs frames while the bullet flies; false if it never arrived.
    bool flyToArrival() {
        // Gives up after 3600 frames, and also returns false when the bullet disappears before
        // isOnce1 is set. The time scale is not checked on the first pass, since no frame has been
        // run here yet.
        for (int i = 0; i < 60 * 60; ++i) {
            const actionBulletScript* bullet = actionBulletScript::instance().get();
            if (!bullet) return false;
            if (bullet->isOnce1) return true;
            if (i > 0) {
                EXPECT_FLOAT_EQ(world.time().timeScale, actionBulletScript::kFlightTimeScale);
            }
            world.runFrame(kFrame);
        }
        return false;
    }
    [[nodiscard]] GameObject* found(std::string_view name) const { return engine::findAnyObject(world, name); }
    [[nodiscard]] bool cameraOn(std::string_view name) const {
        return found(name)->getComponent<engine::Camera>()->enabled();
    }
    [[nodiscard]] int clipPlays(std::string_view clip) {
        // Counts recorded sounds, so recordSounds must be on beforehand; clearing the list first
        // limits the count to what follows.
        return static_cast<int>(std::count_if(world.media().soundsPlayed.begin(), world.media().soundsPlayed.end(),
                                              [clip](const auto& sound) { return sound.clip == clip; }));
    }
    [[nodiscard]] static const engine::Renderer& bodyMesh(const kit::KitNpcDamage& npc) {
        // This path and the one in xrayShown rely on child order in the NPC template: the mesh is
        // the second child of the root's first child, the x-ray model the root's second child.
        return *npc.transform().child(0).child(1).gameObject().getComponent<engine::Renderer>();
    }
    [[nodiscard]] static bool xrayShown(const kit::KitNpcDamage& npc) {
        return npc.transform().child(1).gameObject().activeSelf();
    }
};

TEST_F(BulletCameraInPlay, LevelOneWonByTwoHeadShotsPaysTheFirstAndReplaysTheSecond) {
    play(1);
    world.media().recordSounds = true;
    const int cash = world.store().getInt(shell::kCashKey);
    // The first kill does not win the level, so it starts no camera and its head shot is paid at
    // once.
    fire(part(*aliveNpcs(1)[0], true));
    EXPECT_FALSE(running());
    EXPECT_EQ(headReward(), LocationDamage::kHeadShotReward);
    kit::KitNpcDamage& last = *aliveNpcs(1)[0];
    // Its first frame, on which it finds the player it fights.
    world.runFrame(kFrame);
    fire(part(last, true));
    ASSERT_TRUE(running());
    EXPECT_FALSE(found("canvasUi")->activeSelf());
    EXPECT_FALSE(found("canvasMap")->activeSelf());
    EXPECT_FALSE(cameraOn("Main Camera"));
    EXPECT_FALSE(cameraOn("weaponCam"));
    // The winning head shot adds nothing: the stored reward is still that of one head shot, and
    // the final cash also contains it once.
    EXPECT_EQ(headReward(), LocationDamage::kHeadShotReward);

    // Drops the sounds of the shots, so that the counts of 1 below cover only the flight and
    // arrival.
    world.media().soundsPlayed.clear();
    ASSERT_TRUE(flyToArrival());
    world.runFrame(kFrame);
    EXPECT_FLOAT_EQ(world.time().timeScale, actionBulletScript::kArrivalTimeScale);
    const GameObject& blood = *mission().imapctBlood;
    EXPECT_TRUE(blood.activeSelf());
    ASSERT_GT(blood.transform().childCount(), 0);
    EXPECT_GT(blood.transform().child(0).gameObject().getComponent<engine::ParticleSystem>()->emittedCount(), 0);
    EXPECT_EQ(clipPlays("headshot"), 1);
    EXPECT_EQ(clipPlays("soldierDie"), 1);
    EXPECT_EQ(bodyMesh(last).material.shader, LocationDamage::kXrayShader);
    EXPECT_TRUE(xrayShown(last));
    const auto& rig = *actionBulletScript::instance()->actionCam->getComponent<engine::Animator>();
    EXPECT_EQ(rig.playedStates(), (std::vector<std::string>{"actionCam", "actionCam2"}));

    // The end is timed in scaled seconds, so at half speed it takes twice kEndSeconds of frames.
    world.runFor(2 * actionBulletScript::kEndSeconds, kFrame);
    EXPECT_FALSE(running());
    EXPECT_TRUE(found("canvasUi")->activeSelf());
    EXPECT_TRUE(cameraOn("Main Camera"));
    EXPECT_TRUE(cameraOn("weaponCam"));
    // After a win the end of the replay leaves the time scale at the arrival value, unlike the
    // replay that loses its marker, which returns it to 1.
    EXPECT_FLOAT_EQ(world.time().timeScale, actionBulletScript::kArrivalTimeScale);
    world.runFor(10.0, kFrame);
    EXPECT_TRUE(engine::isShown(mission().levelComplete));
    EXPECT_EQ(world.store().getInt(shell::kCashKey), cash + 500 + LocationDamage::kHeadShotReward);
}

TEST_F(BulletCameraInPlay, ALastKillOnAnExplosiveBarrelStartsNoCamera) {
    play(1);
    mission().remainingEnemies = 1;
    weapon().barrelHit = true;
    // Uses shoot because it bypasses deliverShot, so no weapon code runs between setting barrelHit
    // and the hit. The level is still won; only the replay is left out.
    shoot(part(*aliveNpcs(1)[0], true), 1000.0f, 5.0f);
    EXPECT_FALSE(running());
    EXPECT_TRUE(mission().IsLevelComplete);
}

TEST_F(BulletCameraInPlay, TheXrayLookFindsAnNpcNestedInItsLevelContent) {
    play(1);
    GameObject& content = world.createObject("levelContent");
    // The NPC is a child of the content object instead of a root, so a search that stops at root
    // objects would miss it.
    GameObject& npcObject =
        world.instantiate(scenes::makeNpcTemplate(scenes::NpcDef::soldier()),
                          player().transform().position() + Vec3{0.0f, 0.0f, 8.0f}, engine::Quat::identity(), &content);
    world.runFrame(kFrame);
    // With one enemy remaining, this kill wins whatever other NPCs the level has, and a winning
    // kill is what starts the camera.
    mission().remainingEnemies = 1;
    auto& npc = *npcObject.getComponent<kit::KitNpcDamage>();
    fire(part(npc, true));
    ASSERT_TRUE(flyToArrival());
    world.runFrame(kFrame);
    EXPECT_EQ(bodyMesh(npc).material.shader, LocationDamage::kXrayShader);
    EXPECT_TRUE(xrayShown(npc));
}

// One death that must not win: hitPoints is the player's health, remaining the mission's enemy
// count before the kill. With 2 remaining an enemy is left over; with 1 the count would be enough,
// but the player is down to 10 hit points.
struct Unwon {
    const char* name;
    float hitPoints;
    int remaining;
};

class BulletCameraUnwon : public BulletCameraInPlay, public ::testing::WithParamInterface<Unwon> {};

TEST_P(BulletCameraUnwon, ADeathThatDoesNotWinNeverLeavesHalfSpeedBehind) {
    play(1);
    const Unwon u = GetParam();
    mission().remainingEnemies = u.remaining;
    player().hitPoints = u.hitPoints;
    fire(part(*aliveNpcs(1)[0], true));
    EXPECT_FALSE(mission().IsLevelComplete);
    // A second death while the camera runs starts no other one.
    const auto cameras = world.findObjectsOfType<actionBulletScript>().size();
    EXPECT_LE(cameras, 1u);
    // Allows up to 1200 frames for a replay to finish and stops at once if none started. Either
    // way half speed must not remain, since no level end follows.
    for (int i = 0; i < 60 * 20 && running(); ++i)
        world.runFrame(kFrame);
    EXPECT_FALSE(running());
    EXPECT_NE(world.time().timeScale, actionBulletScript::kArrivalTimeScale);
}

INSTANTIATE_TEST_SUITE_P(Deaths, BulletCameraUnwon,
                         ::testing::Values(Unwon{"EnemiesLeft", 300.0f, 2}, Unwon{"PlayerAtTenHitPoints", 10.0f, 1}),
                         [](const auto& info) { return std::string(info.param.name); });

}  // namespace
}  // namespace outpost::game::combat::testing
