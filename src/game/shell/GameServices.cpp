/*
 * Forwards video requests and events to the world's gateway, which is looked up on every call, so
 * one that appears or goes away later is respected. Without a gateway, video queries answer false,
 * show requests do nothing and events go directly to sendEvent.
 */
#include "game/shell/GameServices.hpp"

#include <exception>
#include <string>

#include "engine/scene/World.hpp"
#include "game/shell/SharedState.hpp"
#include "game/shell/VideoGateway.hpp"

namespace outpost::game::shell {

VideoGateway* GameServices::gateway() const { return world().findObjectOfType<VideoGateway>(); }

bool GameServices::videoReady() const {
    const VideoGateway* videos = gateway();
    return videos && videos->videoReady();
}

bool GameServices::videoShowing() const {
    const VideoGateway* videos = gateway();
    return videos && videos->videoShowing();
}

void GameServices::showVideo() {
    if (VideoGateway* videos = gateway()) videos->showVideo();
}

void GameServices::showSecondNetworkVideo() {
    if (VideoGateway* videos = gateway()) videos->showSecondNetworkVideo();
}

void GameServices::logEvent(std::string_view name) {
    if (VideoGateway* videos = gateway()) {
        videos->logEvent(name);
    } else {
        sendEvent(name, true);
    }
}

// Without an analytics service the event is dropped. A standard exception stops here, and is
// logged only when reportFailure is set.
void GameServices::sendEvent(std::string_view name, bool reportFailure) {
    if (!analytics) return;
    try {
        analytics->logEvent(name);
    } catch (const std::exception& e) {
        if (reportFailure) logError(std::string("Exception Generated") + e.what());
    }
}

GameServices& GameServices::of(engine::World& world) {
    if (auto* services = world.findObjectOfType<GameServices>()) return *services;
    // The shared state is created first if need be, and its persistent object then carries the
    // services across scene changes.
    return SharedState::of(world).gameObject().addComponent<GameServices>();
}

}  // namespace outpost::game::shell
