#pragma once
// One run of the game from the command line: a world with the settings store of the data
// folder, the outside services and the game's scenes, started on the level asked for.

#include <cstdint>
#include <filesystem>
#include <memory>
#include <optional>

#include "engine/scene/World.hpp"
#include "engine/services/SimulatedAdSettings.hpp"

namespace outpost::apps {

class RecordingAnalytics;

struct PlayOptions {
    // Without a level the game starts at the start-up scene.
    std::optional<int> level;
    std::optional<std::filesystem::path> dataDir;
    std::uint32_t seed = 0;  // of the world's shared random generator
    bool driver = false;
    // Let the simple bot play the mission (headless runs only).
    bool bot = false;
    // Missions the bot plays in a session from the start-up scene.
    int missions = 3;
    // How both simulated video networks behave (the seed comes from seed).
    engine::SimulatedAdSettings ads;
    // Where the wall clock starts; without it, at the machine's time.
    std::optional<engine::WallClock::Instant> clockStart;
};

class PlaySession {
public:
    explicit PlaySession(const PlayOptions& options);
    ~PlaySession();
    PlaySession(const PlaySession&) = delete;
    PlaySession& operator=(const PlaySession&) = delete;

    [[nodiscard]] engine::World& world() { return *world_; }
    [[nodiscard]] RecordingAnalytics& analytics() { return *analytics_; }
    // False when the data folder could not be created (logged).
    [[nodiscard]] bool ready() const { return ready_; }

    // Fills the shared state for the level and asks for the play scene; false for a level
    // outside 1..60.
    bool startLevel(int level);
    // Opens the start-up scene, as the game does when it is launched.
    void startAtStartup();

private:
    std::unique_ptr<engine::World> world_;
    // The bot and the driver call the game's components between frames.
    engine::World::Current current_;
    RecordingAnalytics* analytics_ = nullptr;
    bool ready_ = false;
};

}  // namespace outpost::apps
