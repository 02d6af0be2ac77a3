/*
 * A request to play a video enters through ShowRewardedVideoAd and its outcome returns later
 * through network callbacks, so the two halves meet in shared state: isRewardedVideoAdLoaded,
 * isVideoCompleted and videoShowing_ here, and the routing flags in SharedState. A video earned on
 * either network ends in GrantRewards, which reads those flags a frame later; a skipped or failed
 * one ends in clearRouting. Before any of that, awake settles which copy survives and initializes
 * the networks, then start connects the events and requests the first video.
 */
#include "game/arsenal/adsManager.hpp"

#include <chrono>
#include <exception>

#include "engine/core/NumberText.hpp"
#include "engine/scene/World.hpp"
#include "engine/services/RewardedAdNetwork.hpp"
#include "game/arsenal/weaponStore.hpp"
#include "game/shell/CashVideoOffer.hpp"
#include "game/shell/GameServices.hpp"
#include "game/shell/SharedState.hpp"
#include "game/shell/StoredKeys.hpp"
#include "game/shell/gamePlayManager.hpp"

namespace outpost::game::arsenal {

namespace {

shell::GameServices& servicesOf(engine::World& world) { return shell::GameServices::of(world); }

}  // namespace

void adsManager::awake() {
    // A second copy leaves here, before it can register itself or initialize the networks again.
    if (Instance() && Instance().get() != this) {
        world().destroy(gameObject());
        return;
    }
    Instance() = engine::makeRef(*this);
    world().keepAcrossScenes(gameObject());
    // The swap has to come before the initialize calls below, which take AppId and OrragameId as
    // they stand; RewardedVideoAdID is read afresh at each load.
    if (IsShowTestAds) {
        AppId = kTestAppId;
        RewardedVideoAdID = kTestRewardedVideoAdId;
        OrragameId = kTestOrragameId;
    }
    shell::GameServices& services = servicesOf(world());
    if (services.rewardedVideos) services.rewardedVideos->initialize(AppId);
    if (services.placementVideos) services.placementVideos->initialize(OrragameId, false);
}

void adsManager::start() {
    // A copy on its way out does nothing more.
    if (Instance().get() != this) return;
    // A standard exception from the analytics setup ends in a log line, so the video events and
    // the first request below still go ahead.
    try {
        SkylogInitilization();
    } catch (const std::exception& e) {
        debugLog(std::string("Exception Generated") + e.what());
    }
    // The handlers go in before the first request, so that its loaded or failed event finds them.
    InItrewardVideoEvents();
    RequestRewardedVideoAd();
}

void adsManager::InItrewardVideoEvents() {
    engine::RewardedAdNetwork* network = servicesOf(world()).rewardedVideos.get();
    if (!network) return;
    // Turns a member handler into a callback that holds a Ref and looks the object up at each
    // event; once the Ref yields null, the event is dropped.
    auto on = [self = engine::makeRef(*this)](auto handler) {
        return [self, handler](auto&&... args) {
            if (adsManager* ads = self.get()) (ads->*handler)(args...);
        };
    };
    network->setEvents({.loaded = on(&adsManager::HandleRewardBasedVideoLoaded),
                        .failedToLoad = on(&adsManager::HandleRewardBasedVideoFailedToLoad),
                        .opened = on(&adsManager::HandleRewardBasedVideoOpened),
                        .started = on(&adsManager::HandleRewardBasedVideoStarted),
                        .rewarded = on(&adsManager::HandleRewardBasedVideoRewarded),
                        .closed = on(&adsManager::HandleRewardBasedVideoClosed),
                        .leftApplication = on(&adsManager::HandleRewardBasedVideoLeftApplication)});
}

void adsManager::RequestRewardedVideoAd() {
    // No video counts as ready from here until the loaded event arrives; without a network the
    // flag stays false and ShowRewardedVideoAd takes the second network.
    isRewardedVideoAdLoaded = false;
    if (engine::RewardedAdNetwork* network = servicesOf(world()).rewardedVideos.get())
        network->load(engine::AdRequest{}, RewardedVideoAdID);
    log("Requested Rewarded Video Ad");
}

void adsManager::ShowRewardedVideoAd() {
    // The closed handler tells a watched video from a skipped one by this flag; a true left from
    // the previous video would hide a skip.
    isVideoCompleted = false;
    engine::RewardedAdNetwork* network = servicesOf(world()).rewardedVideos.get();
    if (isRewardedVideoAdLoaded && network) {
        videoShowing_ = true;
        network->show();
        return;
    }
    // The second network covers this showing while the first is asked again, so a later call may
    // find its video loaded.
    showOrraRewardedVideo();
    RequestRewardedVideoAd();
}

void adsManager::showOrraRewardedVideo() {
    engine::PlacementAdNetwork* network = servicesOf(world()).placementVideos.get();
    if (!network) {
        // An absent network takes the same path as a failed showing, so the routing is cleared
        // here too.
        onSecondNetworkResult(engine::ShowResult::Failed);
        return;
    }
    // Raised before show, so that a result delivered from inside the call is not overwritten and
    // the flag left up.
    videoShowing_ = true;
    network->show(kPlacement, [self = engine::makeRef(*this)](engine::ShowResult result) {
        if (adsManager* ads = self.get()) ads->onSecondNetworkResult(result);
    });
}

void adsManager::onSecondNetworkResult(engine::ShowResult result) {
    videoShowing_ = false;
    const std::string name(engine::showResultName(result));
    log(name);
    if (result == engine::ShowResult::Finished) {
        log("Watched full Video . Result was :: " + name);
        startRoutine(GrantRewards());
        return;
    }
    log("No award given. Result was :: " + name);
    clearRouting();
}

void adsManager::HandleRewardBasedVideoLoaded() {
    isRewardedVideoAdLoaded = true;
    debugLog("HandleRewardBasedVideoLoaded event received");
}

void adsManager::HandleRewardBasedVideoFailedToLoad(const std::string& message) {
    isRewardedVideoAdLoaded = false;
    debugLog("HandleRewardBasedVideoFailedToLoad event received with message: " + message);
    // One wait at a time: further failures during the ten seconds start no second routine.
    if (!retrying_) startRoutine(retryAfterNoFill());
}

engine::Routine adsManager::retryAfterNoFill() {
    retrying_ = true;
    co_await engine::waitRealSeconds(kNoFillRetrySeconds);
    // Lowered before the request, so that its failure can start the next wait. A video loaded
    // meanwhile skips the request, which would otherwise clear its ready flag.
    retrying_ = false;
    if (!isRewardedVideoAdLoaded) RequestRewardedVideoAd();
}

void adsManager::HandleRewardBasedVideoOpened() { debugLog("HandleRewardBasedVideoOpened event received"); }

void adsManager::HandleRewardBasedVideoStarted() { debugLog("HandleRewardBasedVideoStarted event received"); }

// The network's amount and type are only logged; what is paid depends on the routing flags.
void adsManager::HandleRewardBasedVideoRewarded(double amount, const std::string& type) {
    debugLog("HandleRewardBasedVideoRewarded event received for " + engine::formatDouble(amount) + " " + type);
    isVideoCompleted = true;
    startRoutine(GrantRewards());
}

// Needs the rewarded event to come first: with isVideoCompleted still false the close counts as a
// skip and clears the routing. The video just shown is used up, so the next is requested at once.
void adsManager::HandleRewardBasedVideoClosed() {
    debugLog("HandleRewardBasedVideoClosed event received");
    videoShowing_ = false;
    isRewardedVideoAdLoaded = false;
    RequestRewardedVideoAd();
    if (!isVideoCompleted) OnRewardedVideoSkipped();
}

void adsManager::HandleRewardBasedVideoLeftApplication() {
    debugLog("HandleRewardBasedVideoLeftApplication event received");
}

void adsManager::OnRewardedVideoSkipped() {
    debugLog("On Rewarded Video Skipped");
    clearRouting();
}

// The reward effects run in the frame loop, a frame after the video said it was earned.
engine::Routine adsManager::GrantRewards() {
    co_await engine::nextFrame();
    shell::SharedState& state = shell::SharedState::of(world());
    // Cash wins if both flags are up; with neither, the video continues the mission.
    if (state.isAdforCash) {
        grantCash();
    } else if (state.IstryGun) {
        grantTrial();
    } else {
        continueMission();
    }
}

void adsManager::grantCash() {
    if (shell::CashVideoOffer* offer = world().findObjectOfType<shell::CashVideoOffer>()) {
        offer->payCashReward(kCashParticlesSeconds);
        return;
    }
    // With no offer object to pay through, the cash goes straight into the stored total and the
    // flag is lowered here.
    shell::addToStored(world().store(), shell::kCashKey, shell::CashVideoOffer::kCashReward);
    shell::SharedState::of(world()).isAdforCash = false;
}

// The trial starts its mission from the store; with the store gone there is nothing to lend.
void adsManager::grantTrial() {
    if (weaponStore* store = weaponStore::instance().get()) {
        // Called with IstryGun still up, because the store honours the weapon chosen at the
        // request only while that flag is set.
        store->tryGunOnVideo();
        return;
    }
    clearRouting();
}

// A video that ends after its mission has gone, failed or been won continues nothing.
void adsManager::continueMission() {
    shell::gamePlayManager* mission = shell::gamePlayManager::instance().get();
    if (!mission || mission->IsLevelFailed || mission->IsLevelComplete) {
        clearRouting();
        return;
    }
    mission->rewardedVideo();
}

// A video that earns nothing leaves no routing behind: no later start lends a weapon for
// free, and no later video pays the wrong reward.
void adsManager::clearRouting() {
    shell::SharedState& state = shell::SharedState::of(world());
    state.isAdforCash = false;
    state.IstryGun = false;
}

void adsManager::LogEvent(std::string_view name) {
    servicesOf(world()).sendEvent(name, ShowDebugLogs);
    debugLog("Logging an Event: " + std::string(name));
}

void adsManager::SkylogInitilization() {
    engine::AnalyticsService* analytics = servicesOf(world()).analytics.get();
    if (!analytics) return;
    analytics->checkAndFixDependencies([self = engine::makeRef(*this)](engine::DependencyStatus status) {
        if (adsManager* ads = self.get()) ads->onDependencies(status);
    });
}

// The status is recorded whatever it is, but collection, user properties and session limits are
// set only when it is Available and the service exists.
void adsManager::onDependencies(engine::DependencyStatus status) {
    dependencyStatus = status;
    engine::AnalyticsService* analytics = servicesOf(world()).analytics.get();
    if (status != engine::DependencyStatus::Available || !analytics) {
        logError("Could not resolve all analytics dependencies: " + std::string(engine::dependencyStatusName(status)));
        return;
    }
    log("Enabling data collection.");
    analytics->setCollectionEnabled(true);
    log("Set user properties.");
    analytics->setUserProperty("sign_up_method", SignUpMethod);
    analytics->setUserId(UserId);
    analytics->setMinimumSessionDuration(std::chrono::seconds(10));
    analytics->setSessionTimeout(std::chrono::minutes(30));
    log("RemoteConfig configured and ready!");
}

void adsManager::debugLog(const std::string& line) {
    if (ShowDebugLogs) log(line);
}

}  // namespace outpost::game::arsenal
