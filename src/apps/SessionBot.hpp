#pragma once
// A player for a whole headless session: it accepts the consent, goes from the main screen to
// a mode, picks the mode's furthest unlocked level, goes through the store into the mission,
// lets the mission bot play it, and follows the end screens to the next level (or retries a
// lost one) until it has played its missions; then it goes home and quits through the quit
// dialog. It works only the buttons a player sees, and writes one transcript line whenever
// the screen changes and after every mission.

#include <cstdint>
#include <functional>
#include <optional>
#include <string>
#include <string_view>

#include "apps/Bot.hpp"
#include "platform/core/Ref.hpp"

namespace outpost::platform {
class World;
}  // namespace outpost::platform

namespace outpost::shell {
class gamePlayManager;
class menuManager;
}  // namespace outpost::shell

namespace outpost::apps {

class SessionBot {
public:
    using Transcript = std::function<void(const std::string& line)>;

    SessionBot(platform::World& world, int missions, Transcript transcript);

    // Call before every frame.
    void act();
    // The missions played to their end so far.
    [[nodiscard]] int missionsPlayed() const { return played_; }
    // What the last act() found on the screen: "consent", "main screen", "mode 1 levels", ...
    [[nodiscard]] const std::string& screen() const { return screen_; }
    // What is on the world's screen now; "none" between a scene load and its first frame.
    [[nodiscard]] static std::string screenOf(platform::World& world);

private:
    void actInStartup();
    void actInMenu();
    [[nodiscard]] bool watchCashVideo(shell::menuManager& menu);
    void pickLevel(int mode);
    void actInStore();
    [[nodiscard]] int cheapestAffordableWeapon() const;
    void actInMission();
    void claimGift();
    void followEndScreen(const shell::gamePlayManager& mission);
    void recordMission(const shell::gamePlayManager& mission);
    void noteScreen();
    [[nodiscard]] bool tap(std::string_view name);
    [[nodiscard]] int stored(std::string_view key) const;

    platform::World& world_;
    int missions_;
    Transcript transcript_;
    std::optional<Bot> missionBot_;
    platform::Ref<shell::gamePlayManager> mission_;
    bool missionRecorded_ = false;
    int played_ = 0;
    int cashBefore_ = 0;
    int unlockedBefore_ = 0;
    // The screen and scene of the last transcript line.
    std::string screen_;
    std::string scene_;
    // The menu visit whose cash video has been offered, and the video under way.
    platform::Ref<shell::menuManager> videoSeenIn_;
    bool watching_ = false;
    int cashBeforeVideo_ = 0;
};

}  // namespace outpost::apps
