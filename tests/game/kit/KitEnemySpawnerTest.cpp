/*
 * Runs a KitEnemySpawner in a small world and checks how many NPCs it makes, where they stand,
 * which template and hit points they get and what they drop. The fixture supplies the NPC template
 * and drop templates that count into dropped; a test then adds spawn points, sets the limits and
 * advances the frames. Kills are made by hand through KitNpcDamage, which frees room under the
 * active limit and brings on the drops. Template, point and drop choices are random, so those
 * tests use many draws and wide bounds.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <utility>

#include "KitTestSupport.hpp"
#include "game/kit/KitEnemySpawner.hpp"

namespace outpost::game::kit {
namespace {

using kittest::makePlayer;
using kittest::npcTemplate;
using kittest::PlayerRig;
using kittest::TestWorld;

class KitEnemySpawnerTest : public ::testing::Test {
protected:
    TestWorld world;
    PlayerRig rig = makePlayer(world);
    KitEnemySpawner& spawner = world.createObject("SpawnpointsManager").addComponent<KitEnemySpawner>();
    std::map<std::string, int> dropped;

    // A drop template that counts what it makes under its name.
    engine::Template marker(const std::string& name) {
        // The name is captured by copy because the string passed in is gone by the time a drop is
        // made.
        return
            [this, name](engine::World& w, engine::Vec3 p, engine::Quat, engine::GameObject*) -> engine::GameObject& {
                ++dropped[name];
                engine::GameObject& object = w.createObject(name);
                object.transform().setPosition(p);
                return object;
            };
    }

    void SetUp() override {
        spawner.npcTemplates = {npcTemplate()};
        spawner.gunDrops = {marker("gun0"), marker("gun1"), marker("gun2")};
        spawner.healthDrop = marker("health");
        spawner.fallbackDrop = marker("fallback");
    }
    engine::GameObject& point(engine::Vec3 position) {
        engine::GameObject& p = world.createObject("spawnpoint");
        p.transform().setPosition(position);
        spawner.spawnPoints.push_back(p.ref());
        return p;
    }
    void killAll() {
        for (KitNpcDamage* npc : spawner.spawned()) {
            // One such hit outweighs the hit points of the NPCs made here, and it counts as the
            // player's; those already dead are passed over.
            if (!npc->dead()) npc->applyDamage(1e6f, {0, 0, 1}, {}, nullptr, true, false, nullptr, 0.0f);
        }
    }
    // Kills each NPC as it comes until the spawner is done; the drops are counted in dropped.
    void spawnAndKill(int total) {
        spawner.NpcsToSpawn = total;
        spawner.spawnInterval = 0.0f;
        // At a zero interval a frame brings one NPC, so total frames would do and two are spare.
        // Killing after each frame keeps the active limit from holding up the next spawn.
        for (int i = 0; i < total + 2; ++i) {
            world.frames(1);
            killAll();
        }
    }
};

TEST_F(KitEnemySpawnerTest, SpawnsTheTotalNeverMoreAliveThanTheLimit) {
    point({0.0f, 0.0f, 30.0f});
    spawner.NpcsToSpawn = 5;
    spawner.maxActiveNpcs = 2;
    spawner.spawnInterval = 0.5f;
    // Three seconds would be enough for all five at 0.5 s apart, so it is the limit that stops the
    // count at 2.
    world.runFor(3.0);
    EXPECT_EQ(spawner.spawnedCount(), 2);
    EXPECT_EQ(spawner.activeCount(), 2);
    killAll();
    // 0.3 s is shorter than the interval, so a third NPC by now shows that the wait is not counted
    // afresh from the kill.
    world.runFor(0.3);
    EXPECT_EQ(spawner.spawnedCount(), 3);
    world.runFor(0.5);
    EXPECT_EQ(spawner.spawnedCount(), 4);
    killAll();
    world.runFor(3.0);
    EXPECT_EQ(spawner.spawnedCount(), 5);
    killAll();
    world.runFor(3.0);
    EXPECT_EQ(spawner.spawnedCount(), 5);
    EXPECT_EQ(spawner.activeCount(), 0);
}

TEST_F(KitEnemySpawnerTest, SpawnsOnlyAtPointsMoreThanTwentyUnitsFromThePlayer) {
    // The bound is strict and applies in every direction: exactly 20 ahead and 5 behind are
    // refused, while 20.5 to the side and 30 behind are used.
    point({0.0f, 0.0f, 20.0f});
    point({0.0f, 0.0f, -5.0f});
    point({20.5f, 0.0f, 0.0f});
    point({0.0f, 0.0f, -30.0f});
    std::set<std::pair<float, float>> used;
    spawner.npcTemplates = {
        [&used](engine::World& w, engine::Vec3 p, engine::Quat q, engine::GameObject* parent) -> engine::GameObject& {
            used.insert({p.x, p.z});
            return npcTemplate()(w, p, q, parent);
        }};
    // Nobody is killed here, so the active limit has to match the total. With 30 draws over two
    // usable points, it is next to impossible for one of them never to come up.
    spawner.NpcsToSpawn = 30;
    spawner.maxActiveNpcs = 30;
    spawner.spawnInterval = 0.0f;
    world.frames(32);
    ASSERT_EQ(spawner.spawnedCount(), 30);
    EXPECT_EQ(used, (std::set<std::pair<float, float>>{{20.5f, 0.0f}, {0.0f, -30.0f}}));
}

TEST_F(KitEnemySpawnerTest, WithOneActiveNpcThePointIsDrawnOnce) {
    // All six points are far enough away to be used. Were one drawn afresh for each NPC, six even
    // draws would agree only once in 6^5 = 7776 runs, so a single x shows that the first choice is
    // kept.
    for (int i = 0; i < 6; ++i)
        point({30.0f + static_cast<float>(i), 0.0f, 0.0f});
    spawner.NpcsToSpawn = 6;
    spawner.maxActiveNpcs = 1;
    spawner.spawnInterval = 0.0f;
    std::set<float> xs;
    for (int i = 0; i < 8; ++i) {
        world.frames(1);
        for (KitNpcDamage* npc : spawner.spawned())
            xs.insert(npc->transform().position().x);
        killAll();
    }
    EXPECT_EQ(spawner.spawnedCount(), 6);
    EXPECT_EQ(xs.size(), 1u);
}

TEST_F(KitEnemySpawnerTest, HuntersAreSentAtThePlayerAndPatrollersGetTheirPointsRoute) {
    engine::GameObject& p = point({0.0f, 0.0f, 40.0f});
    world.createObject("stop1", &p).transform().setLocalPosition({5.0f, 0.0f, 0.0f});
    world.createObject("stop2", &p).transform().setLocalPosition({5.0f, 0.0f, 5.0f});
    spawner.NpcsToSpawn = 2;
    spawner.maxActiveNpcs = 2;
    spawner.spawnInterval = 0.0f;
    world.frames(1);
    // The flag is taken over as an NPC spawns: the first stays a patroller and only the second is
    // sent hunting.
    spawner.huntPlayer = true;
    world.frames(1);
    const auto npcs = spawner.spawned();
    ASSERT_EQ(npcs.size(), 2u);
    const auto& patroller = *npcs[0]->getComponent<KitNpcAi>();
    EXPECT_FALSE(patroller.huntPlayer);
    ASSERT_EQ(patroller.patrolRoute.size(), 2u);
    // The route holds world positions: the point's z of 40 plus the stop's local 5. The spawn
    // point itself is not a stop, hence two entries.
    EXPECT_FLOAT_EQ(patroller.patrolRoute[1].z, 45.0f);
    EXPECT_TRUE(npcs[1]->getComponent<KitNpcAi>()->huntPlayer);
}

TEST_F(KitEnemySpawnerTest, DrawsEachNpcsTemplateAtRandomFromItsKinds) {
    point({0.0f, 0.0f, 30.0f});
    std::map<std::string, int> made;
    auto kind = [&made](const std::string& name) -> engine::Template {
        return [&made, name](engine::World& w, engine::Vec3 p, engine::Quat q,
                             engine::GameObject* parent) -> engine::GameObject& {
            ++made[name];
            return npcTemplate()(w, p, q, parent);
        };
    };
    spawner.npcTemplates = {kind("soldier"), kind("commando")};
    spawnAndKill(60);
    EXPECT_EQ(made["soldier"] + made["commando"], 60);
    // Even draws give about 30 of each kind with a standard deviation near 3.9, so falling to 15
    // by chance is very unlikely.
    EXPECT_GT(made["soldier"], 15);
    EXPECT_GT(made["commando"], 15);
}

TEST_F(KitEnemySpawnerTest, EachNpcStartsWithTheHitPointsTheGameHandsOver) {
    point({0.0f, 0.0f, 30.0f});
    float power = 85.0f;
    // Asked again for each NPC, and power is held by reference, so the change between the two
    // frames reaches only the second. Either value replaces the 100 that the template sets.
    spawner.npcHitPoints = [&power] { return power; };
    spawner.NpcsToSpawn = 2;
    spawner.maxActiveNpcs = 2;
    spawner.spawnInterval = 0.0f;
    world.frames(1);
    power = 150.0f;
    world.frames(1);
    const auto npcs = spawner.spawned();
    ASSERT_EQ(npcs.size(), 2u);
    EXPECT_FLOAT_EQ(npcs[0]->hitPoints, 85.0f);
    EXPECT_FLOAT_EQ(npcs[1]->hitPoints, 150.0f);
}

TEST_F(KitEnemySpawnerTest, DropsUseUpTheLevelsCountsThenFallBack) {
    point({0.0f, 0.0f, 30.0f});
    spawner.levelDrops = [] { return KitEnemySpawner::Drops{2, 3, 1}; };
    spawner.levelNumber = [] { return 1; };
    spawnAndKill(40);
    EXPECT_EQ(spawner.healthPickups, 0);
    EXPECT_EQ(spawner.gunPickups, 0);
    EXPECT_EQ(spawner.ammoPickups, 1);
    EXPECT_EQ(dropped["health"], 2);
    EXPECT_EQ(dropped["gun0"], 3);
    // 40 kills less 2 health and 3 guns leave 35. The ammo count stays at 1 because these drops do
    // not draw on it, and 40 kills are enough to use up the other two almost surely.
    EXPECT_EQ(dropped["fallback"], 35);
}

TEST_F(KitEnemySpawnerTest, AChoiceWithNothingLeftFallsBackEvenWhenTheOtherRemains) {
    point({0.0f, 0.0f, 30.0f});
    // 1000 guns cannot run out in 400 kills, so a fallback here stands for a draw of health that
    // was not turned into a gun.
    spawner.levelDrops = [] { return KitEnemySpawner::Drops{0, 1000, 0}; };
    spawnAndKill(400);
    const int guns = dropped["gun0"] + dropped["gun1"] + dropped["gun2"];
    EXPECT_EQ(guns + dropped["fallback"], 400);
    EXPECT_EQ(spawner.gunPickups, 1000 - guns);
    EXPECT_EQ(dropped["health"], 0);
    // About half the draws choose health, which has nothing left.
    EXPECT_GT(dropped["fallback"], 200 - 40);
    // 400 even draws have a standard deviation of 10, so the band reaches four of them to either
    // side.
    EXPECT_LT(dropped["fallback"], 200 + 40);
}

// One case: at this level exactly these gun templates must turn up, no more and no fewer.
struct GunKinds {
    int level;
    std::set<std::string> kinds;
};

class KitEnemySpawnerGunTest : public KitEnemySpawnerTest, public ::testing::WithParamInterface<GunKinds> {};

TEST_P(KitEnemySpawnerGunTest, TheLevelDecidesWhichGunKindsDrop) {
    point({0.0f, 0.0f, 30.0f});
    const int level = GetParam().level;
    // More guns than kills, so about 60 of the 120 drops are guns, enough for each allowed kind to
    // appear.
    spawner.levelDrops = [] { return KitEnemySpawner::Drops{0, 1000, 0}; };
    spawner.levelNumber = [level] { return level; };
    spawnAndKill(120);
    std::set<std::string> kinds;
    for (const auto& [name, count] : dropped) {
        if (name != "fallback" && count > 0) kinds.insert(name);
    }
    EXPECT_EQ(kinds, GetParam().kinds);
}

// The kinds do not simply grow with the level: 21 gives three, 22 only one, 30 two and 31 three
// again, so a change to the bands must keep these edges. The level forms the test's name, so it
// may not occur twice.
INSTANTIATE_TEST_SUITE_P(
    Levels, KitEnemySpawnerGunTest,
    ::testing::Values(GunKinds{1, {"gun0"}}, GunKinds{5, {"gun0"}}, GunKinds{22, {"gun0"}}, GunKinds{35, {"gun0"}},
                      GunKinds{6, {"gun0", "gun1"}}, GunKinds{30, {"gun0", "gun1"}}, GunKinds{40, {"gun0", "gun1"}},
                      GunKinds{11, {"gun0", "gun1", "gun2"}}, GunKinds{21, {"gun0", "gun1", "gun2"}},
                      GunKinds{31, {"gun0", "gun1", "gun2"}}, GunKinds{41, {"gun0", "gun1", "gun2"}}),
    [](const auto& info) { return "Level" + std::to_string(info.param.level); });

}  // namespace
}  // namespace outpost::game::kit
