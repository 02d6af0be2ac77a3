#include "engine/services/SimulatedRewardedAdNetwork.hpp"

#include <utility>

namespace outpost::engine {

namespace {

// A listener may replace the listeners while it runs, so it is called through a copy.
template <class Listener, class... Args>
void raise(const Listener& listener, Args&&... args) {
    Listener copy = listener;
    if (copy) copy(std::forward<Args>(args)...);
}

}  // namespace

SimulatedRewardedAdNetwork::SimulatedRewardedAdNetwork(World& world, SimulatedAdSettings settings)
    : world_(world), settings_(std::move(settings)), random_(settings_.seed), poster_(world) {}

void SimulatedRewardedAdNetwork::initialize(std::string_view appId) { appId_ = appId; }

void SimulatedRewardedAdNetwork::setEvents(RewardedAdEvents events) { state_->events = std::move(events); }

void SimulatedRewardedAdNetwork::load(const AdRequest& /*request*/, std::string_view unitId) {
    if (state_->loading) return;
    state_->loading = true;
    state_->loaded = false;
    if (appId_.empty()) {
        answerLoad(0.0f, false, std::string(kNotInitialized));
    } else if (unitId.empty()) {
        answerLoad(0.0f, false, std::string(kNoUnitId));
    } else {
        answerLoad(settings_.loadDelaySeconds, drawFill(random_, settings_.fillRate), std::string(kNoFill));
    }
}

void SimulatedRewardedAdNetwork::answerLoad(float delaySeconds, bool filled, std::string message) {
    queue(delaySeconds, [filled, message = std::move(message)](State& s) {
        s.loading = false;
        s.loaded = filled;
        if (filled) {
            raise(s.events.loaded);
        } else {
            raise(s.events.failedToLoad, message);
        }
    });
}

void SimulatedRewardedAdNetwork::show() {
    if (!state_->loaded || state_->showing) {
        world_.log().warning("rewarded ad network: show() with no video loaded does nothing");
        return;
    }
    state_->loaded = false;
    state_->showing = true;
    const Viewing viewing = viewingOf(settings_);
    queue(0.0f, [](State& s) {
        raise(s.events.opened);
        raise(s.events.started);
    });
    const bool leaves = settings_.viewer == ViewerBehaviour::ClickThrough;
    queue(viewing.seconds, [viewing, leaves, amount = settings_.rewardAmount, type = settings_.rewardType](State& s) {
        if (viewing.completed) raise(s.events.rewarded, amount, type);
        if (leaves) raise(s.events.leftApplication);
        s.showing = false;
        raise(s.events.closed);
    });
}

void SimulatedRewardedAdNetwork::queue(float delaySeconds, std::function<void(State&)> step) {
    poster_.postAfter(DelayedPoster::Seconds(delaySeconds),
                      [weak = std::weak_ptr<State>(state_), step = std::move(step)] {
                          if (std::shared_ptr<State> state = weak.lock()) step(*state);
                      });
}

}  // namespace outpost::engine
