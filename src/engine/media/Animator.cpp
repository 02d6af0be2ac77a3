/*
 * Adds each played state to the history, repeats included, and reads parameters without creating
 * entries for names that were never set.
 */
#include "engine/media/Animator.hpp"

namespace outpost::engine {

void Animator::play(std::string_view state) {
    currentState_ = state;
    playedStates_.push_back(currentState_);
}

bool Animator::getBool(std::string_view name) const {
    auto it = bools_.find(name);
    return it != bools_.end() && it->second;
}

float Animator::getFloat(std::string_view name) const {
    auto it = floats_.find(name);
    return it == floats_.end() ? 0.0f : it->second;
}

}  // namespace outpost::engine
