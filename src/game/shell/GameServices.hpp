#pragma once
// The outside services of the game: the two rewarded-video networks and the analytics
// service. Whoever builds the world installs them; the video gateway drives them. Without a
// gateway no video is ever ready and events go straight to the analytics, if any. Sits on
// the shared state's persistent object, so they live as long as the world's game does.

#include <memory>
#include <string_view>

#include "engine/scene/Component.hpp"
#include "engine/services/AnalyticsService.hpp"
#include "engine/services/PlacementAdNetwork.hpp"
#include "engine/services/RewardedAdNetwork.hpp"

namespace outpost::engine {
class World;
}  // namespace outpost::engine

namespace outpost::game::shell {

class VideoGateway;

class GameServices : public engine::Component {
public:
    // The first network, asked first and preloaded, and the second, its fallback.
    std::unique_ptr<engine::RewardedAdNetwork> rewardedVideos;
    std::unique_ptr<engine::PlacementAdNetwork> placementVideos;
    std::unique_ptr<engine::AnalyticsService> analytics;

    [[nodiscard]] bool videoReady() const;
    [[nodiscard]] bool videoShowing() const;
    void showVideo();
    void showSecondNetworkVideo();
    // Through the gateway, which may report it; else straight to the analytics.
    void logEvent(std::string_view name);
    // Sends one event; a failing service is logged and the game goes on.
    void sendEvent(std::string_view name, bool reportFailure);

    // The world's services, created empty on first use.
    static GameServices& of(engine::World& world);

private:
    [[nodiscard]] VideoGateway* gateway() const;
};

}  // namespace outpost::game::shell
