#include "game/scenes/Environments.hpp"

#include <cmath>
#include <string>

#include "engine/core/Mathf.hpp"
#include "engine/media/Light.hpp"
#include "engine/media/MeshRenderer.hpp"
#include "engine/media/ParticleSystem.hpp"
#include "engine/physics/BoxCollider.hpp"
#include "engine/scene/World.hpp"
#include "game/combat/EdgeClimbTriggerActivate.hpp"
#include "game/kit/KitEnemySpawner.hpp"
#include "game/scenes/LevelContent.hpp"
#include "game/scenes/NpcTemplates.hpp"
#include "game/scenes/SceneParts.hpp"
#include "game/shell/LevelCatalogue.hpp"
#include "game/shell/levelLoad.hpp"
#include "game/shell/levelThings.hpp"
#include "game/shell/selectLevel.hpp"

namespace outpost::game::scenes {

namespace {

using engine::GameObject;
using engine::Quat;
using engine::Vec3;
using engine::World;
using StartPoint = Environments::StartPoint;

constexpr float kGroundSize = 300.0f;
constexpr int kSpawnPoints = 10;
constexpr float kSpawnRadius = 45.0f;
constexpr float kPatrolRadius = 6.0f;
// High enough for the parachute to be seen coming down for several seconds.
constexpr float kDropHeight = 40.0f;
// Close enough to the player's starts to be reached at once, clear of the barrels.
constexpr float kDropRadius = 10.0f;
// A mode-2 level with this many enemies brings them in waves.
constexpr int kWaveLevelEnemies = 8;
// What the maps are painted in.
constexpr engine::Color kGrass{0.34f, 0.47f, 0.23f, 1.0f};
constexpr engine::Color kSnow{0.88f, 0.91f, 0.95f, 1.0f};
constexpr engine::Color kCrate{0.55f, 0.40f, 0.24f, 1.0f};
constexpr engine::Color kBarrel{0.62f, 0.16f, 0.12f, 1.0f};
constexpr engine::Color kTimber{0.45f, 0.33f, 0.2f, 1.0f};
constexpr float kTowerHeight = 7.0f;

struct OpenMapDef {
    std::string name;
    std::string spawnerName;
    std::vector<NpcDef> kinds;
    std::vector<StartPoint> starts;
    // Turns the ring of spawn points and the props, so the two maps differ.
    float turnDegrees;
    // Which of the gift's drop points lies over this map, and where.
    std::size_t dropPoint;
    Vec3 dropAt;
    engine::Color ground;
};

Vec3 onCircle(float radius, float degrees, float height = 0.0f) {
    const float radians = degrees * engine::Mathf::kDeg2Rad;
    return {radius * std::sin(radians), height, radius * std::cos(radians)};
}

// Faces the centre of the map from where it stands.
Quat facingCentre(Vec3 from) { return Quat::lookRotation(Vec3{-from.x, 0.0f, -from.z}); }

GameObject& box(World& world, const std::string& name, GameObject& parent, Vec3 position, Vec3 size,
                engine::Color color = {}) {
    GameObject& object = world.createObject(name, &parent);
    object.transform().setLocalPosition(position);
    object.addComponent<engine::BoxCollider>().size = size;
    object.addComponent<engine::MeshRenderer>().material.color = color;
    return object;
}

void addGround(World& world, GameObject& root, engine::Color color) {
    box(world, "ground", root, {0.0f, -0.5f, 0.0f}, {kGroundSize, 1.0f, kGroundSize}, color);
}

void addProps(World& world, GameObject& root, float turn) {
    for (int i = 0; i < 6; ++i) {
        box(world, "crate" + std::to_string(i), root,
            onCircle(18.0f + 4.0f * static_cast<float>(i % 3), turn + 60.0f * static_cast<float>(i), 1.0f),
            {2.0f, 2.0f, 2.0f}, kCrate);
    }
    for (int i = 0; i < 3; ++i) {
        GameObject& barrel =
            box(world, "barrel" + std::to_string(i), root,
                onCircle(12.0f, turn + 30.0f + 120.0f * static_cast<float>(i), 0.6f), {0.8f, 1.2f, 0.8f}, kBarrel);
        barrel.tag = "barrel";
        GameObject& fire = world.createObject("barrelFire", &barrel);
        fire.addComponent<engine::ParticleSystem>();
        fire.setActive(false);
    }
}

// A lookout tower at the edge of the fight: whoever comes to its foot switches on the sensor of
// its top edge, where a climb would take hold.
void addTower(World& world, GameObject& root, float turn) {
    const Vec3 at = onCircle(28.0f, turn + 150.0f, kTowerHeight / 2.0f);
    GameObject& tower = box(world, "tower", root, at, {2.5f, kTowerHeight, 2.5f}, kTimber);
    GameObject& edge = world.createObject("edgeClimb", &tower);
    edge.transform().setLocalPosition({0.0f, kTowerHeight / 2.0f, 0.0f});
    auto& top = edge.addComponent<engine::BoxCollider>();
    top.isTrigger = true;
    top.size = {3.0f, 0.6f, 3.0f};
    top.setEnabled(false);
    GameObject& foot = world.createObject("climbTrigger", &tower);
    foot.transform().setLocalPosition({0.0f, 1.0f - kTowerHeight / 2.0f, 0.0f});
    auto& sensor = foot.addComponent<engine::BoxCollider>();
    sensor.isTrigger = true;
    sensor.size = {4.5f, 2.0f, 4.5f};
    foot.addComponent<combat::EdgeClimbTriggerActivate>().triggerToActivate = engine::makeRef(top);
}

// A level-record view the spawner reads while it spawns.
void hookSpawnerToRecord(kit::KitEnemySpawner& spawner) {
    spawner.npcHitPoints = [] {
        const shell::levelLoad* loader = shell::levelLoad::instance().get();
        return loader ? static_cast<float>(loader->powerofenemies) : 100.0f;
    };
    spawner.levelDrops = [] {
        const shell::selectLevel* record = shell::selectLevel::instance().get();
        if (!record) return kit::KitEnemySpawner::Drops{};
        return kit::KitEnemySpawner::Drops{record->healthPickup, record->gunPickup, record->ammoPickup};
    };
    spawner.levelNumber = [] {
        const shell::selectLevel* record = shell::selectLevel::instance().get();
        return record ? record->selectedLevel : 0;
    };
}

GameObject& addSpawner(World& world, GameObject& root, const OpenMapDef& def) {
    GameObject& manager = world.createObject(def.spawnerName, &root);
    auto& spawner = manager.addComponent<kit::KitEnemySpawner>();
    for (const NpcDef& kind : def.kinds)
        spawner.npcTemplates.push_back(makeNpcTemplate(kind));
    for (int i = 0; i < kSpawnPoints; ++i) {
        const float degrees = def.turnDegrees + 360.0f * static_cast<float>(i) / kSpawnPoints;
        GameObject& point = world.createObject("spawnPoint" + std::to_string(i), &manager);
        const Vec3 at = onCircle(kSpawnRadius, degrees);
        point.transform().setPositionAndRotation(at, facingCentre(at));
        for (int stop = 0; stop < 3; ++stop) {
            GameObject& patrol = world.createObject("patrol" + std::to_string(stop), &point);
            patrol.transform().setPosition(at + onCircle(kPatrolRadius, degrees + 120.0f * static_cast<float>(stop)));
        }
        spawner.spawnPoints.push_back(point.ref());
    }
    spawner.gunDrops = makeGunDrops();
    spawner.healthDrop = makeHealthDrop();
    spawner.fallbackDrop = makeFallbackDrop();
    hookSpawnerToRecord(spawner);
    return manager;
}

Environments::Object addDropPoint(World& world, GameObject& root, std::size_t index, Vec3 at) {
    GameObject& point = world.createObject(element("ParasoutPositions", index), &root);
    point.transform().setPosition(at);
    return point.ref();
}

GameObject& buildOpenMap(World& world, const OpenMapDef& def, Environments& built, Environments::Object& spawnerField) {
    GameObject& root = world.createObject(def.name);
    addGround(world, root, def.ground);
    addProps(world, root, def.turnDegrees);
    addTower(world, root, def.turnDegrees);
    spawnerField = addSpawner(world, root, def).ref();
    built.ParasoutPositions[def.dropPoint] = addDropPoint(world, root, def.dropPoint, def.dropAt);
    root.setActive(false);
    return root;
}

std::vector<StartPoint> centreStarts(float turn) {
    std::vector<StartPoint> starts;
    for (int i = 0; i < 4; ++i) {
        const Vec3 at = onCircle(5.0f, turn + 90.0f * static_cast<float>(i));
        starts.push_back({at, Quat::euler(0.0f, turn + 90.0f * static_cast<float>(i), 0.0f)});
    }
    return starts;
}

// Ground markings only: nothing here stands in anyone's way.
GameObject& modeExtras(World& world, const std::string& name, const std::string& prop) {
    GameObject& extras = world.createObject(name);
    GameObject& marking = world.createObject(prop, &extras);
    marking.transform().setLocalPosition({0.0f, 0.01f, -8.0f});
    marking.addComponent<engine::MeshRenderer>();
    extras.setActive(false);
    return extras;
}

// How many enemies of a mode-2 level come in each of its waves: all at once below
// kWaveLevelEnemies; else the first half or more stand ready and two equal waves follow, each
// shown once as many enemies are left as are still to come.
std::vector<int> waveSizes(int count) {
    if (count < kWaveLevelEnemies) return {count};
    const int later = count / 4;
    return {count - 2 * later, later, later};
}

// The waves of a level, each an object under its content; the first is there from the start.
std::vector<Environments::Object> addWaves(World& world, GameObject& content, const std::vector<int>& sizes) {
    std::vector<Environments::Object> waves;
    for (std::size_t i = 0; i < sizes.size(); ++i)
        waves.push_back(node(world, element("waves", i), content, i == 0).ref());
    if (waves.size() < 2) return waves;
    auto& things = content.addComponent<shell::levelThings>();
    things.isWave = true;
    things.waves = waves;
    int toCome = 0;
    for (const int size : sizes)
        toCome += size;
    for (std::size_t i = 0; i + 1 < sizes.size(); ++i) {
        toCome -= sizes[i];
        things.wavepointNumber.push_back(toCome);
    }
    return waves;
}

// Enemies of one mode-2 level stand in an arc ahead of the player's start, soldiers and
// dogs by turns; the level's number of enemies comes from its catalogue row. The soldiers of
// a later wave come down under parachutes onto their places.
GameObject& buildModeTwoLevel(World& world, GameObject& parent, int index, StartPoint& start) {
    GameObject& content = world.createObject(element("M2levels", static_cast<std::size_t>(index)), &parent);
    const float turn = 18.0f * static_cast<float>(index);
    start = {onCircle(30.0f, turn + 180.0f), Quat::euler(0.0f, turn, 0.0f)};
    auto& placer = content.addComponent<LevelContent>();
    placer.healthDrop = makeHealthDrop();
    placer.gunDrops = makeGunDrops();
    const engine::Template soldier = makeNpcTemplate(NpcDef::soldier());
    const engine::Template dog = makeNpcTemplate(NpcDef::dog());
    const engine::Template paratrooper = makeParatrooperTemplate(NpcDef::soldier());
    const int count = shell::levelRow(shell::firstLevelOfMode(2) + index)->npctoSpawn;
    const std::vector<int> sizes = waveSizes(count);
    const std::vector<Environments::Object> waves = addWaves(world, content, sizes);
    std::size_t wave = 0;
    int leftInWave = sizes[0];
    for (int i = 0; i < count; ++i) {
        while (leftInWave == 0)
            leftInWave = sizes[++wave];
        --leftInWave;
        const float spread = count > 1 ? -50.0f + 100.0f * static_cast<float>(i) / static_cast<float>(count - 1) : 0.0f;
        const Vec3 at = start.position + onCircle(28.0f + 3.0f * static_cast<float>(i % 3), turn + spread);
        const engine::Template& kind = wave > 0 ? paratrooper : i % 3 == 2 ? dog : soldier;
        placer.enemies.push_back({kind, at, facingCentre(at - start.position), waves[wave]});
    }
    box(world, "cover", content, start.position + onCircle(8.0f, turn), {3.0f, 1.5f, 1.0f}, kCrate);
    content.setActive(false);
    return content;
}

GameObject& buildModeTwo(World& world, Environments& built) {
    GameObject& root = world.createObject("modes[1]");
    addGround(world, root, kGrass);
    for (int i = 0; i < shell::kLevelsPerMode; ++i) {
        const auto slot = static_cast<std::size_t>(i);
        built.M2levels[slot] = buildModeTwoLevel(world, root, i, built.playerPosM2[slot]).ref();
    }
    // The levels' starts ring the centre at one distance, so the centre is as near to each.
    built.ParasoutPositions[2] = addDropPoint(world, root, 2, {0.0f, kDropHeight, 0.0f});
    root.setActive(false);
    return root;
}

void addSpotLight(World& world) {
    GameObject& light = world.createObject("Spot Light");
    light.transform().setPosition({0.0f, 12.0f, 0.0f});
    light.transform().setEulerAngles({90.0f, 0.0f, 0.0f});
    auto& spot = light.addComponent<engine::Light>();
    spot.intensity = 2.0f;
    // Wide and far enough to light the player's start below it.
    spot.type = engine::Light::Type::Spot;
    spot.range = 30.0f;
    spot.spotAngle = 80.0f;
}

}  // namespace

void Environments::wire(shell::levelLoad& loader) const {
    loader.SpawnpointsManager1 = SpawnpointsManager1;
    loader.SpawnpointsManager3 = SpawnpointsManager3;
    loader.playerPosM1 = playerPosM1;
    loader.playerPosM3 = playerPosM3;
    loader.playerPosM2 = playerPosM2;
    loader.M2levels = M2levels;
    loader.modes = modes;
    loader.Mod1 = Mod1;
    loader.Mod3 = Mod3;
}

Environments buildEnvironments(World& world) {
    const OpenMapDef forest{"modes[0]",
                            "SpawnpointsManager1",
                            {NpcDef::soldier(), NpcDef::commando()},
                            centreStarts(0.0f),
                            0.0f,
                            0,
                            onCircle(kDropRadius, 90.0f, kDropHeight),
                            kGrass};
    const OpenMapDef snow{"modes[2]",
                          "SpawnpointsManager3",
                          {NpcDef::wolf()},
                          centreStarts(45.0f),
                          18.0f,
                          1,
                          onCircle(kDropRadius, 135.0f, kDropHeight),
                          kSnow};
    Environments built;
    built.modes[0] = buildOpenMap(world, forest, built, built.SpawnpointsManager1).ref();
    built.modes[1] = buildModeTwo(world, built).ref();
    built.modes[2] = buildOpenMap(world, snow, built, built.SpawnpointsManager3).ref();
    built.playerPosM1 = forest.starts;
    built.playerPosM3 = snow.starts;
    built.Mod1 = modeExtras(world, "Mod1", "helipad").ref();
    built.Mod3 = modeExtras(world, "Mod3", "campfire").ref();
    addSpotLight(world);
    return built;
}

}  // namespace outpost::game::scenes
