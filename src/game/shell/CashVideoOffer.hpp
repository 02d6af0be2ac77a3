#pragma once
// The menu's offer of cash for a watched video, and the reward it pays: the cash, the
// particles for a moment and the reward panel until the player closes it.

#include <string_view>

#include "engine/core/Ref.hpp"
#include "engine/scene/Component.hpp"

namespace outpost::engine {
class GameObject;
}  // namespace outpost::engine

namespace outpost::game::shell {

class CashVideoOffer : public engine::Component {
public:
    using Object = engine::Ref<engine::GameObject>;

    static constexpr int kCashReward = 1000;  // cash
    static constexpr std::string_view kOpenedEvent = "cash_rewarded_video_opened";
    // How long the particles play (scaled s): in the editor the reward comes at once, after a video the
    // reward grant's own delay applies.
    static constexpr float kEditorParticlesSeconds = 3.0f;
    static constexpr float kVideoParticlesSeconds = 3.3f;  // s (scaled)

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

}  // namespace outpost::game::shell
