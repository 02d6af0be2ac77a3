#pragma once
// Brings a level's NPCs into play from templates, at spawn points away from the player.
// It spawns until NpcsToSpawn NPCs have been spawned, never while maxActiveNpcs of them are
// alive, at most one every spawnInterval seconds. Each NPC's template is drawn at random
// from npcTemplates (a single template needs no draw). Its spawn point is drawn at random
// among the spawnPoints more than kMinPlayerDistance units from the player (the farthest
// point when none is), once, and drawn again after each spawn when maxActiveNpcs is above
// 1. The children of a spawn point, in order, are the patrol route of the NPCs spawned
// there. With huntPlayer every NPC is set to hunt the player at once; without it, it
// patrols. Each NPC starts with npcHitPoints() hit points (its template's when unset).
//
// Drops: on its first frame the spawner copies levelDrops() into its counters. For each NPC
// it draws one of two choices with equal odds (world.random()): a gun, if gunPickups remain
// (one of gunDrops by levelNumber(): levels 1..5, 22..25 and 32..35 the first kind;
// 6..10, 26..30 and 36..40 the first or second at random; any other level any of the first
// three at random), else fallbackDrop; or health, if healthPickups remain (healthDrop),
// else fallbackDrop. A drawn gun or health drop uses up one of its count.

#include <functional>
#include <vector>

#include "engine/core/Ref.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/Template.hpp"

namespace outpost::engine {
class GameObject;
}  // namespace outpost::engine

namespace outpost::game::kit {

class KitNpcDamage;

class KitEnemySpawner : public engine::Component {
public:
    static constexpr float kMinPlayerDistance = 20.0f;  // m

    struct Drops {
        int health = 0;  // pickups
        int gun = 0;     // pickups
        int ammo = 0;    // pickups
    };

    int NpcsToSpawn = 0;    // NPCs in all
    int maxActiveNpcs = 1;  // NPCs alive at once
    bool huntPlayer = false;
    float spawnInterval = 1.0f;  // s (scaled)

    std::vector<engine::Template> npcTemplates;
    std::vector<engine::Ref<engine::GameObject>> spawnPoints;
    std::vector<engine::Template> gunDrops;
    engine::Template healthDrop;
    engine::Template fallbackDrop;

    // What the game hands the spawner; each may be left unset.
    std::function<float()> npcHitPoints;
    std::function<Drops()> levelDrops;
    std::function<int()> levelNumber;

    // The drop counters, from levelDrops() on the first frame.
    int healthPickups = 0;
    int gunPickups = 0;
    int ammoPickups = 0;

    void start() override;
    void update() override;

    [[nodiscard]] int spawnedCount() const { return spawnedCount_; }
    [[nodiscard]] int activeCount() const;
    // The NPCs spawned so far that still exist, alive or dead.
    [[nodiscard]] std::vector<KitNpcDamage*> spawned() const;

private:
    void spawnOne();
    void drawSpawnPoint();
    [[nodiscard]] const engine::Template& drawTemplate();
    [[nodiscard]] const engine::Template* drawDrop();
    [[nodiscard]] const engine::Template* gunDrop();
    [[nodiscard]] int gunKindCount() const;
    void configure(engine::GameObject& npc, const engine::GameObject& point);

    engine::Ref<engine::GameObject> player_;
    std::vector<engine::Ref<KitNpcDamage>> spawned_;
    int spawnedCount_ = 0;
    int spawnPoint_ = -1;
    float sinceSpawn_ = 0.0f;
};

}  // namespace outpost::game::kit
