#pragma once
// Plays animation states by name. Headless it keeps the current state, the history of
// states played and triggers set, and the parameters, so tests can assert them. Switch it
// off with setEnabled(false).

#include <map>
#include <string>
#include <string_view>
#include <vector>

#include "engine/scene/Component.hpp"

namespace outpost::engine {

class Animator : public Component {
public:
    float speed = 1.0f;  // playback rate, 1 normal

    void play(std::string_view state);
    [[nodiscard]] const std::string& currentState() const { return currentState_; }
    [[nodiscard]] const std::vector<std::string>& playedStates() const { return playedStates_; }

    void setTrigger(std::string_view name) { triggers_.emplace_back(name); }
    [[nodiscard]] const std::vector<std::string>& triggers() const { return triggers_; }

    void setBool(std::string_view name, bool value) { bools_.insert_or_assign(std::string(name), value); }
    // Unset parameters read false and 0.
    [[nodiscard]] bool getBool(std::string_view name) const;
    void setFloat(std::string_view name, float value) { floats_.insert_or_assign(std::string(name), value); }
    [[nodiscard]] float getFloat(std::string_view name) const;

private:
    std::string currentState_;
    std::vector<std::string> playedStates_;
    std::vector<std::string> triggers_;
    std::map<std::string, bool, std::less<>> bools_;
    std::map<std::string, float, std::less<>> floats_;
};

}  // namespace outpost::engine
