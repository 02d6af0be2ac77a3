#pragma once
// A played session kept as a file, so that playing it back ends in the same state, frame by
// frame: what it started from (the seed, the level or the start-up scene, who was at the
// controls, how the video networks behaved, where the wall clock started and every stored
// setting) and every input that came from outside, each with the world's frame count when it
// came. An input belongs to a channel whose owner alone reads its text: the window's events
// and widgets, the driver's command lines. The bot needs none: it is a function of the world,
// so playing its session back plays the bot again. The file is text, one item a line, and
// ends with a check over all it holds, so that a damaged or a foreign file is refused.

#include <chrono>
#include <cstdint>
#include <filesystem>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

#include "apps/play/PlaySession.hpp"
#include "engine/core/Result.hpp"
#include "engine/store/SettingsStore.hpp"

namespace outpost::engine {
class World;
}  // namespace outpost::engine

namespace outpost::apps {

class SessionRecord {
public:
    static constexpr std::string_view kFirstLine = "outpost-replay 1";

    // What the inputs came from: no one (a run headless, with or without the bot), a window or
    // the driver.
    enum class Controls { Headless, Window, Driver };

    struct Input {
        long frame;
        std::string channel;
        std::string text;

        bool operator==(const Input&) const = default;
    };

    std::uint32_t seed = 0;
    std::optional<int> level;
    Controls controls = Controls::Headless;
    // The bot played, as well as whatever the controls gave.
    bool bot = false;
    int missions = 3;
    engine::SimulatedAdSettings ads;
    engine::WallClock::Instant clockStart{};
    // The local zone's offset from UTC as the session started, which the gift's times are in.
    std::chrono::seconds zoneOffset{0};
    std::vector<engine::StoredSetting> settings;
    std::vector<Input> inputs;
    // The world's frame count when the session ended.
    long frames = 0;

    // A session about to be played with options: its world as it starts, before any frame.
    static SessionRecord startingFrom(const PlayOptions& options, Controls controls, engine::World& world);
    // What plays it back in a session of its own, on a data folder of its own.
    [[nodiscard]] PlayOptions options(const std::filesystem::path& dataDir) const;
    // Gives the world the stored settings and the local zone the session started with.
    void restore(engine::World& world) const;

    void add(long frame, std::string channel, std::string text);

    // The reason when the file could not be written.
    engine::Result<> write(const std::filesystem::path& file) const;
    // The record the file holds, or why it is refused.
    static engine::Result<SessionRecord> read(const std::filesystem::path& file);

    // The file's text, and the record a text holds or why it is refused.
    [[nodiscard]] std::string text() const;
    static engine::Result<SessionRecord> parse(std::string_view text);
};

}  // namespace outpost::apps
