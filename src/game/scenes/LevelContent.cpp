/*
 * Places a level's enemies and deals out its pickups. The hunting flag and the pickup counts come
 * from the selectLevel record and the hit points from the loader; without a record no pickups are
 * dealt, and without a loader the enemies keep their template's hit points.
 */
#include "game/scenes/LevelContent.hpp"

#include "engine/scene/World.hpp"
#include "game/kit/KitNpcAi.hpp"
#include "game/kit/KitNpcDamage.hpp"
#include "game/shell/levelLoad.hpp"
#include "game/shell/selectLevel.hpp"

namespace outpost::game::scenes {

void LevelContent::start() {
    const shell::selectLevel* record = shell::selectLevel::instance().get();
    const shell::levelLoad* loader = shell::levelLoad::instance().get();
    int healthLeft = record ? record->healthPickup : 0;
    int gunsLeft = record ? record->gunPickup : 0;
    for (const Placement& placement : enemies) {
        engine::GameObject* parent = placement.parent ? placement.parent.get() : &gameObject();
        engine::GameObject& npc = world().instantiate(placement.npc, placement.position, placement.rotation, parent);
        auto* ai = npc.getComponentInChildren<kit::KitNpcAi>(true);
        if (ai && record) ai->huntPlayer = record->HuntPlayer;
        auto* damage = npc.getComponentInChildren<kit::KitNpcDamage>(true);
        if (!damage) continue;
        if (loader) damage->hitPoints = static_cast<float>(loader->powerofenemies);
        if (healthLeft > 0) {
            --healthLeft;
            damage->drop = healthDrop;
        } else if (gunsLeft > 0 && !gunDrops.empty()) {
            // Counted down before use, so three pickups over two templates take indices 0, 1, 0.
            // An enemy without KitNpcDamage uses up no pickup.
            --gunsLeft;
            damage->drop = gunDrops[static_cast<std::size_t>(gunsLeft) % gunDrops.size()];
        }
    }
}

}  // namespace outpost::game::scenes
