#pragma once
// The menu's offer of cash for a watched video, and the reward it pays: the cash, the
// particles for a moment and the reward panel until the player closes it.

#include <string_view>

#include "platform/core/Ref.hpp"
#include "platform/scene/Component.hpp"

namespace outpost::platform {
class GameObject;
}  // namespace outpost::platform

namespace outpost::shell {

class CashVideoOffer : public platform::Component {
public:
    using Object = platform::Ref<platform::GameObject>;

    static constexpr int kCashReward = 1000;
    static constexpr std::string_view kOpenedEvent = "cash_rewarded_video_opened";
    // How long the particles play: in the editor the reward comes at once, after a video the
    // reward grant's own delay applies.
    static constexpr float kEditorParticlesSeconds = 3.0f;
    static constexpr float kVideoParticlesSeconds = 3.3f;

    Object getRewardedCashParticles;
    Object rewardPanel;

    void addCashVideo();
    // The menu's test of the second network: a cash video from it, whatever the first has.
    void orraTestRewarded();
    void closeRewardPanel();
    void offRewardParticles();
    // Pays a watched cash video: the cash (saturating), the routing flag cleared, the
    // particles for particlesSeconds and the panel.
    void payCashReward(float particlesSeconds);
};

}  // namespace outpost::shell
