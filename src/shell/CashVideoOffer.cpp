/*
 * Takes the cash offer from the button to the reward. In developer mode the reward is paid at
 * once; otherwise the shared state is marked for a cash reward and a video is started. Paying
 * clears that mark again.
 */
#include "shell/CashVideoOffer.hpp"

#include "platform/scene/SceneObjects.hpp"
#include "platform/scene/World.hpp"
#include "shell/GameServices.hpp"
#include "shell/SharedState.hpp"
#include "shell/StoredKeys.hpp"

namespace outpost::shell {

using platform::setShown;

void CashVideoOffer::addCashVideo() {
    if (world().developerMode()) {
        payCashReward(kEditorParticlesSeconds);
        return;
    }
    GameServices& services = GameServices::of(world());
    // Without a ready video nothing changes: no event is logged and both flags keep their values.
    if (!services.videoReady()) return;
    services.logEvent(kOpenedEvent);
    SharedState& state = SharedState::of(world());
    // Both flags are set before the video starts, so a reward that arrives while showVideo is
    // still running already finds them.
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
    invoke(&CashVideoOffer::offRewardParticles, particlesSeconds);
}

}  // namespace outpost::shell
