/*
 * Spawns the placed enemies under its own object and hands out the level's pickups in placement
 * order. Health goes first and guns follow, so an enemy takes at most one of them. An enemy
 * without KitNpcDamage uses up no pickup.
 */
#include "scenes/LevelContent.hpp"

#include "platform/kit/KitNpcAi.hpp"
#include "platform/kit/KitNpcDamage.hpp"
#include "platform/scene/World.hpp"
#include "shell/levelLoad.hpp"
#include "shell/selectLevel.hpp"

namespace outpost::scenes {

void LevelContent::start() {
    const shell::selectLevel* record = shell::selectLevel::instance().get();
    const shell::levelLoad* loader = shell::levelLoad::instance().get();
    int healthLeft = record ? record->healthPickup : 0;
    int gunsLeft = record ? record->gunPickup : 0;
    for (const Placement& placement : enemies) {
        platform::GameObject& npc =
            world().instantiate(placement.npc, placement.position, placement.rotation, &gameObject());
        if (auto* ai = npc.getComponent<platform::KitNpcAi>(); ai && record) ai->huntPlayer = record->HuntPlayer;
        auto* damage = npc.getComponent<platform::KitNpcDamage>();
        if (!damage) continue;
        if (loader) damage->hitPoints = static_cast<float>(loader->powerofenemies);
        if (healthLeft > 0) {
            --healthLeft;
            damage->drop = healthDrop;
        } else if (gunsLeft > 0 && !gunDrops.empty()) {
            --gunsLeft;
            // The count drops before it serves as index: two guns and three templates give
            // gunDrops[1], then gunDrops[0].
            damage->drop = gunDrops[static_cast<std::size_t>(gunsLeft) % gunDrops.size()];
        }
    }
}

}  // namespace outpost::scenes
