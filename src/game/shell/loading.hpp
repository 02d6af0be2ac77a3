#pragma once
// The start-up scene's gate: asks for privacy consent until the player has given it once,
// then moves on to the menu.

#include <string>
#include <string_view>

#include "engine/core/Ref.hpp"
#include "engine/scene/Component.hpp"

namespace outpost::engine {
class GameObject;
}  // namespace outpost::engine

namespace outpost::game::shell {

class loading : public engine::Component {
public:
    static constexpr std::string_view kDefaultPolicyLink = "https://outpost.example/privacy-policy";
    // The splash stays up this long (scaled s) before the menu, and a little less after a consent tap,
    // which already took the player a moment.
    static constexpr float kMenuDelay = 4.0f;
    static constexpr float kMenuDelayAfterConsent = 3.0f;

    engine::Ref<engine::GameObject> policy;
    std::string policyLink{kDefaultPolicyLink};

    void start() override;
    void accept();
    void policy_func();
    void load_menu();

private:
    void leaveFor(float delay);
};

}  // namespace outpost::game::shell
