/*
 * Passes video and event calls on to whichever services are installed; while one is absent, its
 * calls do nothing and no video counts as ready.
 */
#include "shell/GameServices.hpp"

#include <exception>
#include <string>

#include "platform/scene/World.hpp"
#include "shell/SharedState.hpp"

namespace outpost::shell {

bool GameServices::videoReady() const { return rewardedVideos && rewardedVideos->isLoaded(); }

void GameServices::showVideo() {
    if (rewardedVideos) rewardedVideos->show();
}

void GameServices::logEvent(std::string_view name) {
    if (!analytics) return;
    try {
        analytics->logEvent(name);
    } catch (const std::exception& e) {
        logError(std::string("Exception Generated") + e.what());
    }
}

GameServices& GameServices::of(platform::World& world) {
    // Looks for an existing component first, so installed services are kept; one added here starts
    // with both pointers null.
    if (auto* services = world.findObjectOfType<GameServices>()) return *services;
    return SharedState::of(world).gameObject().addComponent<GameServices>();
}

}  // namespace outpost::shell
