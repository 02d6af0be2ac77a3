#pragma once
// A loading screen's percentage label: it climbs in small random steps while the next scene
// loads, and stops just short of or at 100.

#include "platform/core/Ref.hpp"
#include "platform/scene/Component.hpp"

namespace outpost::platform {
class Text;
}  // namespace outpost::platform

namespace outpost::shell {

class lodingText : public platform::Component {
public:
    static constexpr float kFirstStep = 0.1f;
    static constexpr float kStepInterval = 0.025f;
    // The last value that still gets a step; a step adds at most 3, so the label ends at 98..100.
    static constexpr int kLastSteppedValue = 97;

    platform::Ref<platform::Text> txt;
    int t = 0;

    void start() override;
    void loading();
};

}  // namespace outpost::shell
