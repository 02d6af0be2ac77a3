#pragma once
// A list of listeners that a widget calls when something happens to it (a click, a new
// value). Listeners are called in the order they were added.

#include <cstddef>
#include <functional>
#include <utility>
#include <vector>

namespace outpost::engine {

template <class... Args>
class Event {
public:
    using Listener = std::function<void(Args...)>;

    void addListener(Listener listener) { listeners_.push_back(std::move(listener)); }
    void removeAllListeners() { listeners_.clear(); }
    [[nodiscard]] std::size_t listenerCount() const { return listeners_.size(); }

    // Calls the listeners present when the call began: a listener may add or remove
    // listeners without disturbing the ones still to run.
    void invoke(Args... args) const {
        const std::vector<Listener> snapshot = listeners_;
        for (const Listener& listener : snapshot) {
            listener(args...);
        }
    }

private:
    std::vector<Listener> listeners_;
};

}  // namespace outpost::engine
