#pragma once
// The outside services the mission calls: the first rewarded-video network and the
// analytics service. Whoever builds the world installs them; without them no video is ever
// ready and events go nowhere. Sits on the shared state's persistent object, so they live
// as long as the world's game does.

#include <memory>
#include <string_view>

#include "platform/scene/Component.hpp"
#include "platform/services/AnalyticsService.hpp"
#include "platform/services/RewardedAdNetwork.hpp"

namespace outpost::platform {
class World;
}  // namespace outpost::platform

namespace outpost::shell {

class GameServices : public platform::Component {
public:
    std::unique_ptr<platform::RewardedAdNetwork> rewardedVideos;
    std::unique_ptr<platform::AnalyticsService> analytics;

    [[nodiscard]] bool videoReady() const;
    void showVideo();
    // Sends one event; a failing service is logged and the game goes on.
    void logEvent(std::string_view name);

    // The world's services, created empty on first use.
    static GameServices& of(platform::World& world);
};

}  // namespace outpost::shell
