#include "engine/services/SimulatedPlacementAdNetwork.hpp"

#include <utility>

namespace outpost::engine {

SimulatedPlacementAdNetwork::SimulatedPlacementAdNetwork(World& world, SimulatedAdSettings settings)
    : settings_(std::move(settings)), random_(settings_.seed), poster_(world) {}

void SimulatedPlacementAdNetwork::initialize(std::string_view gameId, bool testMode) {
    gameId_ = gameId;
    testMode_ = testMode;
}

void SimulatedPlacementAdNetwork::show(std::string_view placementId, std::function<void(ShowResult)> onResult) {
    if (gameId_.empty() || placementId.empty()) {
        answer(0.0f, ShowResult::Failed, std::move(onResult));
        return;
    }
    if (!drawFill(random_, settings_.fillRate)) {
        answer(settings_.loadDelaySeconds, ShowResult::Failed, std::move(onResult));
        return;
    }
    const Viewing viewing = viewingOf(settings_);
    answer(settings_.loadDelaySeconds + viewing.seconds, viewing.completed ? ShowResult::Finished : ShowResult::Skipped,
           std::move(onResult));
}

void SimulatedPlacementAdNetwork::answer(float delaySeconds, ShowResult result,
                                         std::function<void(ShowResult)> onResult) {
    poster_.postAfter(DelayedPoster::Seconds(delaySeconds),
                      [alive = std::weak_ptr<AliveToken>(alive_), result, onResult = std::move(onResult)] {
                          if (!alive.expired() && onResult) onResult(result);
                      });
}

}  // namespace outpost::engine
