#pragma once
// The one gateway to the rewarded videos and the analytics for the whole run. It preloads
// the first network's video, falls back to the second network when the first has none, and
// once a video has been watched to the end grants the reward the caller chose beforehand
// through the shared routing flags: cash, a weapon trial, or the mission's continue. It
// starts the analytics and logs the game's events. Created in the start-up scene, it
// survives scene loads; a second copy removes itself.

#include <string>
#include <string_view>

#include "engine/core/Ref.hpp"
#include "engine/scene/WorldStatic.hpp"
#include "engine/services/AnalyticsService.hpp"
#include "engine/services/PlacementAdNetwork.hpp"
#include "engine/time/Routine.hpp"
#include "game/shell/VideoGateway.hpp"

namespace outpost::game::arsenal {

class adsManager : public shell::VideoGateway {
public:
    static inline const engine::WorldStatic<engine::Ref<adsManager>> Instance;

    static constexpr std::string_view kPlacement = "rewardedVideo";
    // A first network without a video asks again after this many real seconds, rather than
    // leaving every video button dead for the rest of the session.
    static constexpr double kNoFillRetrySeconds = 10.0;
    static constexpr float kCashParticlesSeconds = 3.3f;  // s (scaled)
    // The networks' fixed test identifiers, used with IsShowTestAds.
    static constexpr std::string_view kTestAppId = "test-app";
    static constexpr std::string_view kTestRewardedVideoAdId = "test-rewarded-video";
    static constexpr std::string_view kTestOrragameId = "test-game";

    std::string AppId = "outpost-app";
    std::string RewardedVideoAdID = "outpost-rewarded-video";
    std::string OrragameId = "outpost-game";
    std::string SignUpMethod = "guest";
    std::string UserId = "outpost-player";
    bool IsShowTestAds = false;
    bool ShowDebugLogs = true;
    bool isRewardedVideoAdLoaded = false;
    engine::DependencyStatus dependencyStatus = engine::DependencyStatus::UnavailableOther;

    void awake() override;
    void start() override;

    void ShowRewardedVideoAd();
    void showOrraRewardedVideo();
    void RequestRewardedVideoAd();
    void LogEvent(std::string_view name);
    engine::Routine GrantRewards();

    void HandleRewardBasedVideoLoaded();
    void HandleRewardBasedVideoFailedToLoad(const std::string& message);
    void HandleRewardBasedVideoOpened();
    void HandleRewardBasedVideoStarted();
    void HandleRewardBasedVideoRewarded(double amount, const std::string& type);
    void HandleRewardBasedVideoClosed();
    void HandleRewardBasedVideoLeftApplication();
    void OnRewardedVideoSkipped();

    [[nodiscard]] bool videoReady() const override { return isRewardedVideoAdLoaded; }
    [[nodiscard]] bool videoShowing() const override { return videoShowing_; }
    void showVideo() override { ShowRewardedVideoAd(); }
    void showSecondNetworkVideo() override { showOrraRewardedVideo(); }
    void logEvent(std::string_view name) override { LogEvent(name); }

private:
    void InItrewardVideoEvents();
    void SkylogInitilization();
    void onDependencies(engine::DependencyStatus status);
    void onSecondNetworkResult(engine::ShowResult result);
    void grantCash();
    void grantTrial();
    void continueMission();
    void clearRouting();
    void debugLog(const std::string& line);
    engine::Routine retryAfterNoFill();

    bool isVideoCompleted = false;
    bool retrying_ = false;
    bool videoShowing_ = false;
};

}  // namespace outpost::game::arsenal
