/*
 * Keeps a table of scene builders and at most one pending load. A request only records the index,
 * replacing an earlier one; endOfFrame() later clears the world and runs the builder, so the code
 * that asked for the load is not cut off mid-frame.
 */
#include "engine/scene/SceneManager.hpp"

#include <string>

#include "engine/scene/World.hpp"

namespace outpost::engine {

void SceneManager::registerScene(int index, std::string name, SceneBuilder builder) {
    // Registering an index again replaces its entry.
    scenes_[index] = {std::move(name), std::move(builder)};
}

std::optional<int> SceneManager::indexOf(std::string_view name) const {
    // The map is ordered by index, so of scenes sharing a name the lowest index is found.
    for (const auto& [index, entry] : scenes_) {
        if (entry.name == name) {
            return index;
        }
    }
    return std::nullopt;
}

void SceneManager::loadScene(int index) { request(index, 0); }

void SceneManager::loadScene(std::string_view name) {
    if (auto index = indexOf(name)) {
        request(*index, 0);
    } else {
        world_.log().error("Scene '" + std::string(name) + "' couldn't be loaded because it is not registered");
    }
}

void SceneManager::loadSceneAsync(std::string_view name) {
    if (auto index = indexOf(name)) {
        request(*index, 1);
    } else {
        world_.log().error("Scene '" + std::string(name) + "' couldn't be loaded because it is not registered");
    }
}

void SceneManager::request(int index, int framesToWait) {
    if (!scenes_.contains(index)) {
        world_.log().error("Scene with build index " + std::to_string(index) +
                           " couldn't be loaded because it is not registered");
        return;
    }
    pending_ = Pending{index, framesToWait};
}

void SceneManager::endOfFrame() {
    if (!pending_) {
        return;
    }
    if (pending_->framesToWait > 0) {
        // An asynchronous load starts at 1: the first end of frame lowers it to 0 and the second
        // one loads.
        --pending_->framesToWait;
        return;
    }
    int index = pending_->index;
    // Cleared before loading, so a load requested while the new scene is being built stays pending
    // for a later frame.
    pending_.reset();
    loadSceneNow(index);
}

void SceneManager::loadSceneNow(int index) {
    auto it = scenes_.find(index);
    if (it == scenes_.end()) {
        world_.log().error("Scene with build index " + std::to_string(index) +
                           " couldn't be loaded because it is not registered");
        return;
    }
    world_.clearScene();
    // Set before the builder runs, so code in it sees the new scene as active.
    active_ = {index, it->second.name};
    World::BuildScope scope(world_);
    it->second.builder(world_);
}

}  // namespace outpost::engine
