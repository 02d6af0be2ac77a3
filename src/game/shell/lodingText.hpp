#pragma once
// A loading screen's percentage label: it climbs in small random steps while the next scene
// loads, and stops just short of or at 100.

#include "engine/core/Ref.hpp"
#include "engine/scene/Component.hpp"

namespace outpost::engine {
class Text;
}  // namespace outpost::engine

namespace outpost::game::shell {

class lodingText : public engine::Component {
public:
    static constexpr float kFirstStep = 0.1f;       // s (scaled)
    static constexpr float kStepInterval = 0.025f;  // s (scaled)
    // The last value that still gets a step; a step adds at most 3, so the label ends at 98..100.
    static constexpr int kLastSteppedValue = 97;

    engine::Ref<engine::Text> txt;
    int t = 0;  // percent shown

    void start() override;
    void loading();
};

}  // namespace outpost::game::shell
