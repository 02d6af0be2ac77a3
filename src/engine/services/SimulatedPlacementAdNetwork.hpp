#pragma once
// A stand-in for the second rewarded-video network: fetches a video when a placement is
// shown and reports the viewing's end as its settings say, timed by the world's real frame
// time. Call it from the world's thread.
//
// A result still queued when the network is destroyed is dropped: its callback never runs.

#include <functional>
#include <memory>
#include <string>

#include "engine/core/Random.hpp"
#include "engine/scene/World.hpp"
#include "engine/services/DelayedPoster.hpp"
#include "engine/services/PlacementAdNetwork.hpp"
#include "engine/services/SimulatedAdSettings.hpp"

namespace outpost::engine {

class SimulatedPlacementAdNetwork final : public PlacementAdNetwork {
public:
    SimulatedPlacementAdNetwork(World& world, SimulatedAdSettings settings);

    void initialize(std::string_view gameId, bool testMode) override;
    // Failed when not initialized, for an unnamed placement, or when no video comes (after
    // the load delay).
    void show(std::string_view placementId, std::function<void(ShowResult)> onResult) override;

    // Later requests and showings follow settings; the draws go on where they were, so the
    // seed in settings is not used.
    void setSettings(const SimulatedAdSettings& settings) { settings_ = settings; }
    [[nodiscard]] const SimulatedAdSettings& settings() const { return settings_; }

    [[nodiscard]] const std::string& gameId() const { return gameId_; }
    [[nodiscard]] bool testMode() const { return testMode_; }

private:
    // Held weakly by the queued results, which are dropped once it is gone.
    struct AliveToken {};

    void answer(float delaySeconds, ShowResult result, std::function<void(ShowResult)> onResult);

    SimulatedAdSettings settings_;
    Random random_;
    std::string gameId_;
    bool testMode_ = false;
    std::shared_ptr<AliveToken> alive_ = std::make_shared<AliveToken>();
    DelayedPoster poster_;
};

}  // namespace outpost::engine
