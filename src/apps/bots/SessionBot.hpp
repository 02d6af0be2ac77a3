#pragma once
// A player for a whole headless session: it accepts the consent, goes from the main screen to
// a mode, picks the mode's furthest unlocked level, goes through the store into the mission,
// lets the mission bot play it, and follows the game's own chain of next levels while it leads
// to a level not yet played in this session. When the chain ends (a mode's tenth level sends it
// to the mode screen), leads back to a played level or a mission is lost, it goes home and
// opens a mode whose furthest unlocked level it has not played: the one the mode screen
// highlights, else the mode it played last, else the next mode of the chain. So a session
// from a fresh folder plays each level once, as long as it wins; once every level within reach
// has been played, a new round begins. It watches a ready cash
// video once per menu visit, on the main screen or in the store, and quits through the quit
// dialog once it has played its missions. It works only the buttons a player sees, and writes
// one transcript line whenever the screen changes and after every mission.

#include <cstdint>
#include <functional>
#include <optional>
#include <set>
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
    [[nodiscard]] bool watchCashVideo(game::shell::menuManager& menu, std::string_view offerButton);
    // The mode to open from the mode screen.
    [[nodiscard]] int modeToOpen();
    // The furthest unlocked level of a mode 1..3, as a global number, when this session has not
    // played it; else 0.
    [[nodiscard]] int unplayedLevelOf(int mode) const;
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
    // The global numbers of the levels played in this session, and the mode of the last.
    std::set<int> playedLevels_;
    int lastMode_ = 0;
    // The screen and scene of the last transcript line.
    std::string screen_;
    std::string scene_;
    // The menu visit whose cash video has been offered, and the video under way.
    engine::Ref<game::shell::menuManager> videoSeenIn_;
    bool watching_ = false;
    int cashBeforeVideo_ = 0;
};

}  // namespace outpost::apps
