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

#include "apps/bots/Bot.hpp"
#include "engine/core/Ref.hpp"

namespace outpost::engine {
class World;
}  // namespace outpost::engine

namespace outpost::game::shell {
class gamePlayManager;
class menuManager;
}  // namespace outpost::game::shell

namespace outpost::apps {

class SessionBot {
public:
    using Transcript = std::function<void(const std::string& line)>;

    SessionBot(engine::World& world, int missions, Transcript transcript);

    // Call before every frame.
    void act();
    // The missions played to their end so far.
    [[nodiscard]] int missionsPlayed() const { return played_; }
    // What the last act() found on the screen: "consent", "main screen", "mode 1 levels", ...
    [[nodiscard]] const std::string& screen() const { return screen_; }
    // What is on the world's screen now; "none" between a scene load and its first frame.
    [[nodiscard]] static std::string screenOf(engine::World& world);

private:
    void actInStartup();
    void actInMenu();
    [[nodiscard]] bool watchCashVideo(game::shell::menuManager& menu);
    void pickLevel(int mode);
    void actInStore();
    [[nodiscard]] int cheapestAffordableWeapon() const;
    void actInMission();
    void claimGift();
    void followEndScreen(const game::shell::gamePlayManager& mission);
    void recordMission(const game::shell::gamePlayManager& mission);
    void noteScreen();
    [[nodiscard]] bool tap(std::string_view name);
    [[nodiscard]] int stored(std::string_view key) const;

    engine::World& world_;
    int missions_;
    Transcript transcript_;
    std::optional<Bot> missionBot_;
    engine::Ref<game::shell::gamePlayManager> mission_;
    bool missionRecorded_ = false;
    int played_ = 0;
    int cashBefore_ = 0;
    int unlockedBefore_ = 0;
    // The screen and scene of the last transcript line.
    std::string screen_;
    std::string scene_;
    // The menu visit whose cash video has been offered, and the video under way.
    engine::Ref<game::shell::menuManager> videoSeenIn_;
    bool watching_ = false;
    int cashBeforeVideo_ = 0;
};

}  // namespace outpost::apps
