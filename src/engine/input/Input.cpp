/*
 * Turns presses and releases into per-frame edges by stamping frame numbers rather than clearing
 * flags. A change is stamped frame_ + 1, beginFrame() advances frame_, and the readers compare the
 * stamp with it. A change made at frame 4 thus reads as an edge throughout frame 5 and no longer
 * at 6.
 */
#include "engine/input/Input.hpp"

namespace outpost::engine {

float Input::getAxis(std::string_view name) const {
    auto it = axes_.find(name);
    return it == axes_.end() ? 0.0f : it->second;
}

Input::Switch& Input::entry(Switches& switches, std::string_view name) {
    auto it = switches.find(name);
    if (it == switches.end()) {
        it = switches.emplace(std::string(name), Switch{}).first;
    }
    // Map nodes stay put as others are added, so a Button may keep this address.
    return it->second;
}

void Input::set(Switches& switches, std::string_view name, bool held) {
    Switch& s = entry(switches, name);
    // Setting the same state again must not stamp a new edge.
    if (s.held == held) {
        return;
    }
    s.held = held;
    (held ? s.downFrame : s.upFrame) = frame_ + 1;
}

const Input::Switch* Input::lookUp(const Switches& switches, std::string_view name) {
    auto it = switches.find(name);
    return it == switches.end() ? nullptr : &it->second;
}

bool Input::held(const Switches& switches, std::string_view name) {
    const Switch* s = lookUp(switches, name);
    return s && s->held;
}

bool Input::wentDown(const Switches& switches, std::string_view name) const {
    const Switch* s = lookUp(switches, name);
    return s && s->downFrame == frame_;
}

bool Input::wentUp(const Switches& switches, std::string_view name) const {
    const Switch* s = lookUp(switches, name);
    return s && s->upFrame == frame_;
}

}  // namespace outpost::engine
