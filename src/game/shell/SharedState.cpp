/*
 * Finds or builds the one persistent object that holds the shared state and the level record, and
 * gives access to both. Callers go through of, which creates the object on first use.
 */
#include "game/shell/SharedState.hpp"

#include "engine/scene/World.hpp"
#include "game/shell/GameScenes.hpp"
#include "game/shell/selectLevel.hpp"

namespace outpost::game::shell {

// Dereferenced unchecked: it relies on of having put the record on the same object.
selectLevel& SharedState::record() { return *gameObject().getComponent<selectLevel>(); }

int* SharedState::currentLevelOfMode(int mode) {
    switch (mode) {
        case 1:
            return &currentlevel;
        case 2:
            return &currentlevel1;
        case 3:
            return &currentlevel2;
        default:
            return nullptr;
    }
}

SharedState& SharedState::of(engine::World& world) {
    if (auto* state = world.findObjectOfType<SharedState>()) return *state;
    engine::GameObject& holder = world.createObject(kObjectName);
    world.keepAcrossScenes(holder);
    // Added before the state, so record() works as soon as of returns.
    holder.addComponent<selectLevel>();
    return holder.addComponent<SharedState>();
}

void SharedState::loadMenu(engine::World& world) {
    ++of(world).menuRequests;
    world.scenes().loadScene(kMenuSceneIndex);
}

}  // namespace outpost::game::shell
