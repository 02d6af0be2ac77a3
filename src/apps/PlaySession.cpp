/*
 * Builds the world that a command-line run plays in and takes it down in a safe order. The
 * constructor sets the clock, opens the data folder and its store, installs analytics and two
 * simulated video networks, and registers the scenes last. If the folder cannot be made it stops
 * early, so callers must check ready() before they start a level or the start-up scene.
 */
#include "apps/PlaySession.hpp"

#include <string>

#include "apps/RecordingAnalytics.hpp"
#include "platform/services/LocalAnalytics.hpp"
#include "platform/services/SimulatedPlacementAdNetwork.hpp"
#include "platform/services/SimulatedRewardedAdNetwork.hpp"
#include "platform/store/DataFolder.hpp"
#include "platform/store/SqliteSettingsStore.hpp"
#include "scenes/GameSceneSet.hpp"
#include "scenes/StartupScene.hpp"
#include "shell/GameScenes.hpp"
#include "shell/GameServices.hpp"
#include "shell/LevelStart.hpp"
#include "shell/SharedState.hpp"

namespace outpost::apps {

namespace {

constexpr std::uint32_t kSecondNetworkSeed = 0x9e3779b9u;

}  // namespace

PlaySession::PlaySession(const PlayOptions& options)
    : world_(std::make_unique<platform::World>(platform::WorldOptions{options.seed, true, false})), current_(*world_) {
    if (options.clockStart) world_->clock().set(*options.clockStart);
    const platform::DataFolder folder = platform::DataFolder::resolve(options.dataDir);
    ready_ = folder.ensureExists(world_->log());
    // Leaves analytics_ null and no scenes registered, so nothing but ready() is of use
    // afterwards.
    if (!ready_) return;
    world_->setStore(std::make_unique<platform::SqliteSettingsStore>(folder.settingsFile(), world_->log()));
    if (!world_->store().writable()) world_->log().warning("play: progress will not be saved in this run");

    shell::GameServices& services = shell::GameServices::of(*world_);
    auto analytics = std::make_unique<RecordingAnalytics>(std::make_unique<platform::LocalAnalytics>(*world_, folder));
    // The plain pointer is taken before ownership moves to the services; it stays good until the
    // destructor resets them.
    analytics_ = analytics.get();
    services.analytics = std::move(analytics);
    platform::SimulatedAdSettings videos = options.ads;
    videos.seed = options.seed;
    services.rewardedVideos = std::make_unique<platform::SimulatedRewardedAdNetwork>(*world_, videos);
    // The second network draws from its own generator, so its answers never mirror the first's.
    videos.seed = options.seed ^ kSecondNetworkSeed;
    services.placementVideos = std::make_unique<platform::SimulatedPlacementAdNetwork>(*world_, videos);
    scenes::registerGameScenes(*world_);
}

PlaySession::~PlaySession() {
    // The services hand work to the world from their own threads; they must stop before the
    // world's queue goes.
    if (ready_) {
        // Looked up only when the constructor got as far as installing the services.
        shell::GameServices& services = shell::GameServices::of(*world_);
        services.rewardedVideos.reset();
        services.placementVideos.reset();
        services.analytics.reset();
    }
}

bool PlaySession::startLevel(int level) {
    // Without the start-up scene, the mission still needs its video gateway.
    scenes::addAdsManager(*world_);
    return shell::startLevel(*world_, level);
}

void PlaySession::startAtStartup() { world_->scenes().loadSceneNow(shell::kStartupSceneIndex); }

}  // namespace outpost::apps
