/*
 * Runs a timed loop over a few counters: start finds the player and fetches the drop counts,
 * update checks the limits, and spawnOne picks a point and a template, creates the NPC and has
 * configure set its route, hit points and drop. The handles kept in spawned_ feed activeCount,
 * which holds back further spawns, and the chosen point carries over from one spawn to the next.
 */
#include "game/kit/KitEnemySpawner.hpp"

#include <algorithm>

#include "engine/scene/World.hpp"
#include "game/kit/KitNpcAi.hpp"
#include "game/kit/KitNpcDamage.hpp"
#include "game/kit/KitPlayer.hpp"

namespace outpost::game::kit {

namespace {
bool within(int level, int first, int last) { return level >= first && level <= last; }
}  // namespace

void KitEnemySpawner::start() {
    if (engine::GameObject* found = world().findWithTag(KitPlayer::kTag)) player_ = found->ref();
    if (levelDrops) {
        const Drops drops = levelDrops();
        healthPickups = drops.health;
        gunPickups = drops.gun;
        ammoPickups = drops.ammo;
    }
    // Counts the interval as already elapsed, so the first spawn does not wait for it.
    sinceSpawn_ = spawnInterval;
}

void KitEnemySpawner::update() {
    sinceSpawn_ += time().deltaTime;
    if (spawnedCount_ >= NpcsToSpawn || activeCount() >= maxActiveNpcs || sinceSpawn_ < spawnInterval) return;
    if (npcTemplates.empty() || spawnPoints.empty()) return;
    spawnOne();
    // Also reset when spawnOne found no point, so the next try comes a full interval later.
    sinceSpawn_ = 0.0f;
}

// A removed NPC's handle reads as empty, so both a removed NPC and a dead one still in the scene
// free a place.
int KitEnemySpawner::activeCount() const {
    return static_cast<int>(std::count_if(spawned_.begin(), spawned_.end(),
                                          [](const engine::Ref<KitNpcDamage>& npc) { return npc && !npc->dead(); }));
}

std::vector<KitNpcDamage*> KitEnemySpawner::spawned() const {
    std::vector<KitNpcDamage*> alive;
    for (const engine::Ref<KitNpcDamage>& npc : spawned_) {
        if (npc) alive.push_back(npc.get());
    }
    return alive;
}

void KitEnemySpawner::spawnOne() {
    // Draws for the first spawn, or when the kept point has since been destroyed.
    if (spawnPoint_ < 0 || !spawnPoints[static_cast<std::size_t>(spawnPoint_)]) drawSpawnPoint();
    if (spawnPoint_ < 0) return;
    const engine::GameObject& point = *spawnPoints[static_cast<std::size_t>(spawnPoint_)];
    const engine::Template& npcTemplate = drawTemplate();
    engine::GameObject& npc =
        world().instantiate(npcTemplate, point.transform().position(), point.transform().rotation());
    configure(npc, point);
    ++spawnedCount_;
    // The next point is chosen now, by where the player stands at this spawn, not when it is used.
    if (maxActiveNpcs > 1) drawSpawnPoint();
}

void KitEnemySpawner::drawSpawnPoint() {
    const engine::Vec3 playerAt = player_ ? player_->transform().position() : engine::Vec3{};
    std::vector<int> far;
    int farthest = -1;
    float farthestDistance = -1.0f;
    for (int i = 0; i < static_cast<int>(spawnPoints.size()); ++i) {
        const engine::GameObject* point = spawnPoints[static_cast<std::size_t>(i)].get();
        if (!point) continue;
        const float distance = engine::Vec3::distance(point->transform().position(), playerAt);
        // With points 8, 15 and 30 units away only the last qualifies; with 8 and 15 none does and
        // the one at 15 is taken. Without a player every existing point qualifies.
        if (!player_ || distance > kMinPlayerDistance) far.push_back(i);
        if (distance > farthestDistance) {
            farthest = i;
            farthestDistance = distance;
        }
    }
    // When no point exists this stores -1, which spawnOne takes as nothing to do.
    spawnPoint_ =
        far.empty() ? farthest : far[static_cast<std::size_t>(random().range(0, static_cast<int>(far.size())))];
}

const engine::Template& KitEnemySpawner::drawTemplate() {
    if (npcTemplates.size() == 1) return npcTemplates.front();
    return npcTemplates[static_cast<std::size_t>(random().range(0, static_cast<int>(npcTemplates.size())))];
}

// The choices do not stand in for each other: a gun draw with no guns left gives fallbackDrop even
// while health pickups remain.
const engine::Template* KitEnemySpawner::drawDrop() {
    const bool gunChoice = random().range(0, 2) == 0;
    if (gunChoice && gunPickups > 0) {
        --gunPickups;
        return gunDrop();
    }
    if (!gunChoice && healthPickups > 0) {
        --healthPickups;
        return &healthDrop;
    }
    return &fallbackDrop;
}

const engine::Template* KitEnemySpawner::gunDrop() {
    // With two gunDrops at a level that allows three kinds, only those two are drawn from.
    const int kinds = std::min(gunKindCount(), static_cast<int>(gunDrops.size()));
    if (kinds <= 0) return nullptr;
    const int kind = kinds == 1 ? 0 : random().range(0, kinds);
    return &gunDrops[static_cast<std::size_t>(kind)];
}

int KitEnemySpawner::gunKindCount() const {
    const int level = levelNumber ? levelNumber() : 0;
    if (within(level, 1, 5) || within(level, 22, 25) || within(level, 32, 35)) return 1;
    if (within(level, 6, 10) || within(level, 26, 30) || within(level, 36, 40)) return 2;
    return 3;
}

void KitEnemySpawner::configure(engine::GameObject& npc, const engine::GameObject& point) {
    if (auto* ai = npc.getComponent<KitNpcAi>()) {
        ai->huntPlayer = huntPlayer;
        // Drops any route from the template; a point without children leaves the route empty.
        ai->patrolRoute.clear();
        for (const engine::Transform* stop : point.transform().children())
            ai->patrolRoute.push_back(stop->position());
    }
    if (auto* damage = npc.getComponent<KitNpcDamage>()) {
        if (npcHitPoints) damage->hitPoints = npcHitPoints();
        // A null drop, from an empty gunDrops, keeps the one the template carries.
        if (const engine::Template* carried = drawDrop()) damage->drop = *carried;
        spawned_.push_back(engine::makeRef(*damage));
    }
}

}  // namespace outpost::game::kit
