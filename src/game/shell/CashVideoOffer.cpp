/*
 * Sends a request for a cash video down one of two paths: developer mode pays at once, otherwise
 * the shared state is marked for a cash reward and a video is shown. payCashReward does the
 * paying, clears that mark and schedules the end of its own particles.
 */
#include "game/shell/CashVideoOffer.hpp"

#include "engine/scene/SceneObjects.hpp"
#include "engine/scene/World.hpp"
#include "game/shell/GameServices.hpp"
#include "game/shell/SharedState.hpp"
#include "game/shell/StoredKeys.hpp"

namespace outpost::game::shell {

using engine::setShown;

void CashVideoOffer::addCashVideo() {
    if (world().developerMode()) {
        payCashReward(kEditorParticlesSeconds);
        return;
    }
    GameServices& services = GameServices::of(world());
    // Leaving here keeps the routing flags untouched and logs no opening.
    if (!services.videoReady()) return;
    services.logEvent(kOpenedEvent);
    SharedState& state = SharedState::of(world());
    // Both flags are set before the video starts, so its reward has a single destination.
    state.isAdforCash = true;
    state.IstryGun = false;
    services.showVideo();
}

void CashVideoOffer::orraTestRewarded() {
    SharedState& state = SharedState::of(world());
    state.isAdforCash = true;
    state.IstryGun = false;
    GameServices::of(world()).showSecondNetworkVideo();
}

void CashVideoOffer::closeRewardPanel() { setShown(rewardPanel, false); }

void CashVideoOffer::offRewardParticles() { setShown(getRewardedCashParticles, false); }

void CashVideoOffer::payCashReward(float particlesSeconds) {
    addToStored(world().store(), kCashKey, kCashReward);
    SharedState::of(world()).isAdforCash = false;
    setShown(getRewardedCashParticles, true);
    setShown(rewardPanel, true);
    // Only the particles are timed; the panel stays until closeRewardPanel.
    invoke(&CashVideoOffer::offRewardParticles, particlesSeconds);
}

}  // namespace outpost::game::shell
