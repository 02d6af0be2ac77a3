/*
 * Finds or builds the one persistent object that carries mode and level state across scenes, and
 * hands out pointers into it so callers can change a mode's current level in place.
 */
#include "shell/SharedState.hpp"

#include "platform/scene/World.hpp"
#include "shell/GameScenes.hpp"
#include "shell/selectLevel.hpp"

namespace outpost::shell {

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

SharedState& SharedState::of(platform::World& world) {
    if (auto* state = world.findObjectOfType<SharedState>()) return *state;
    platform::GameObject& holder = world.createObject(kObjectName);
    world.keepAcrossScenes(holder);
    // The record goes on with the state, because record() dereferences its lookup without a null
    // check.
    holder.addComponent<selectLevel>();
    return holder.addComponent<SharedState>();
}

void SharedState::loadMenu(platform::World& world) {
    ++of(world).menuRequests;
    world.scenes().loadScene(kMenuSceneIndex);
}

}  // namespace outpost::shell
