/*
 * Builds a playable world and takes it down again. The constructor sets the clock, opens the
 * settings store in the data folder, installs analytics and two video networks, and registers the
 * scenes. When the folder cannot be made it stops early, so ready() has to be checked before
 * analytics() or either start method is used. A caller then picks startLevel or startAtStartup.
 */
#include "apps/play/PlaySession.hpp"

#include <string>

#include "apps/play/RecordingAnalytics.hpp"
#include "engine/services/LocalAnalytics.hpp"
#include "engine/services/SimulatedPlacementAdNetwork.hpp"
#include "engine/services/SimulatedRewardedAdNetwork.hpp"
#include "engine/store/DataFolder.hpp"
#include "engine/store/SqliteSettingsStore.hpp"
#include "game/scenes/GameSceneSet.hpp"
#include "game/scenes/StartupScene.hpp"
#include "game/shell/GameScenes.hpp"
#include "game/shell/GameServices.hpp"
#include "game/shell/LevelStart.hpp"
#include "game/shell/SharedState.hpp"

namespace outpost::apps {

namespace {

// Being non-zero, it makes the XOR in the constructor differ from the session's seed whatever that
// seed is, while equal session seeds still give equal pairs.
constexpr std::uint32_t kSecondNetworkSeed = 0x9e3779b9u;

}  // namespace

PlaySession::PlaySession(const PlayOptions& options)
    : world_(std::make_unique<engine::World>(engine::WorldOptions{options.seed, true, false})), current_(*world_) {
    // Set first, so that whatever the store, services and scenes read from the clock while being
    // set up is already the asked time.
    if (options.clockStart) world_->clock().set(*options.clockStart);
    const engine::DataFolder folder = engine::DataFolder::resolve(options.dataDir);
    ready_ = folder.ensureExists(world_->log());
    if (!ready_) return;
    world_->setStore(std::make_unique<engine::SqliteSettingsStore>(folder.settingsFile(), world_->log()));
    if (!world_->store().writable()) world_->log().warning("play: progress will not be saved in this run");

    game::shell::GameServices& services = game::shell::GameServices::of(*world_);
    auto analytics = std::make_unique<RecordingAnalytics>(std::make_unique<engine::LocalAnalytics>(*world_, folder));
    // Taken before the move, because the services own the object from then on; it points to a live
    // object only until the destructor resets them.
    analytics_ = analytics.get();
    services.analytics = std::move(analytics);
    engine::SimulatedAdSettings videos = options.ads;
    videos.seed = options.seed;
    services.rewardedVideos = std::make_unique<engine::SimulatedRewardedAdNetwork>(*world_, videos);
    // The second network draws from its own generator, so its answers never mirror the first's.
    videos.seed = options.seed ^ kSecondNetworkSeed;
    services.placementVideos = std::make_unique<engine::SimulatedPlacementAdNetwork>(*world_, videos);
    game::scenes::registerGameScenes(*world_);
}

PlaySession::~PlaySession() {
    // The services hand work to the world from their own threads; they must stop before the
    // world's queue goes.
    if (ready_) {
        game::shell::GameServices& services = game::shell::GameServices::of(*world_);
        services.rewardedVideos.reset();
        services.placementVideos.reset();
        services.analytics.reset();
    }
}

bool PlaySession::startLevel(int level) {
    // Without the start-up scene, the mission still needs its video gateway.
    game::scenes::addAdsManager(*world_);
    return game::shell::startLevel(*world_, level);
}

void PlaySession::startAtStartup() { world_->scenes().loadSceneNow(game::shell::kStartupSceneIndex); }

}  // namespace outpost::apps
