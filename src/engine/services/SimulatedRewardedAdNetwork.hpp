#pragma once
// A stand-in for the first rewarded-video network: answers loads and plays videos as its
// settings say, timed by the world's real frame time, raising the events at a frame's start
// as a real network's callbacks arrive. Call it from the world's thread.
//
// An event still queued when the network is destroyed is dropped without touching it.

#include <memory>
#include <string>

#include "engine/core/Random.hpp"
#include "engine/scene/World.hpp"
#include "engine/services/DelayedPoster.hpp"
#include "engine/services/RewardedAdNetwork.hpp"
#include "engine/services/SimulatedAdSettings.hpp"

namespace outpost::engine {

class SimulatedRewardedAdNetwork final : public RewardedAdNetwork {
public:
    static constexpr std::string_view kNoFill = "No fill";
    static constexpr std::string_view kNotInitialized = "The network is not initialized";
    static constexpr std::string_view kNoUnitId = "Invalid request: no ad unit id";

    SimulatedRewardedAdNetwork(World& world, SimulatedAdSettings settings);

    void initialize(std::string_view appId) override;
    void setEvents(RewardedAdEvents events) override;
    void load(const AdRequest& request, std::string_view unitId) override;
    [[nodiscard]] bool isLoaded() const override { return state_->loaded; }
    void show() override;

    // Later requests and showings follow settings; the draws go on where they were, so the
    // seed in settings is not used.
    void setSettings(const SimulatedAdSettings& settings) { settings_ = settings; }
    [[nodiscard]] const SimulatedAdSettings& settings() const { return settings_; }

    [[nodiscard]] const std::string& appId() const { return appId_; }

private:
    // What the queued events change; they hold it weakly so they outlive no network.
    struct State {
        RewardedAdEvents events;
        bool loading = false;
        bool loaded = false;
        bool showing = false;
    };

    void answerLoad(float delaySeconds, bool filled, std::string message);
    void queue(float delaySeconds, std::function<void(State&)> step);

    World& world_;
    SimulatedAdSettings settings_;
    Random random_;
    std::string appId_;
    std::shared_ptr<State> state_ = std::make_shared<State>();
    DelayedPoster poster_;
};

}  // namespace outpost::engine
