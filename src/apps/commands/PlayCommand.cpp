/*
 * Registers the play subcommand and carries out what its options ask for, either a new session or
 * the replay of a recorded one. A new session goes from play to playStarted, which chooses between
 * the window, the start-up scene and a single level, and then between driver, bot and no one. A
 * record is begun before anything is played and written once it is over, with inputs tied to the
 * world's frame count. A replay restores that record into a session on a temporary data folder,
 * feeds the inputs back through the same kinds of controls and fails when the frame counts differ.
 */
#include "apps/commands/PlayCommand.hpp"

#include <cstdio>
#include <iostream>
#include <memory>
#include <optional>
#include <sstream>
#include <string>
#include <string_view>
#include <variant>

#include <CLI/CLI.hpp>

#include "apps/bots/Bot.hpp"
#include "apps/bots/SessionBot.hpp"
#include "apps/cli/DecimalInteger.hpp"
#include "apps/cli/ExitCode.hpp"
#include "apps/driver/Driver.hpp"
#include "apps/play/AdsOption.hpp"
#include "apps/play/PlaySession.hpp"
#include "apps/play/SessionRecord.hpp"
#include "apps/play/TemporaryFolder.hpp"
#include "apps/window/PlayWindow.hpp"
#include "apps/window/Screenshot.hpp"
#include "apps/window/WindowReplay.hpp"
#include "engine/core/DateText.hpp"
#include "engine/scene/SceneObjects.hpp"
#include "engine/scene/World.hpp"
#include "engine/store/SettingsStore.hpp"
#include "game/shell/GameScenes.hpp"
#include "game/shell/LevelCatalogue.hpp"
#include "game/shell/StoredKeys.hpp"
#include "game/shell/gamePlayManager.hpp"
#include "game/shell/selectLevel.hpp"

namespace outpost::apps {

namespace {

// The headless loops advance the world by this fixed step, so a limit in seconds is really a
// number of frames: the ten idle seconds of the start-up are about 600 frames, however fast the
// machine runs them.
constexpr float kFrameSeconds = 1.0f / 60.0f;
// The record's channel of the driver's command lines.
constexpr std::string_view kDriverChannel = "driver";
// Real seconds beyond the level's time limit after which a headless run gives up: the arrival
// scene, the end screens and a kit restart after the player's death all fit well inside.
constexpr double kSpareSeconds = 120.0;
// Simulated seconds a headless session may stay on one menu screen before it counts as stuck.
constexpr double kMenuScreenSeconds = 60.0;
// How long a run without controls watches the start-up before it reports where it stands.
constexpr double kIdleStartSeconds = 10.0;

// Stored values from before play. printSummary reads the same two settings again afterwards, so a
// snapshot taken late would hide what the level changed.
struct PlayRun {
    int cashBefore = 0;
    int unlockedBefore = 0;

    // What the summary compares with, as the level starts.
    static PlayRun of(engine::World& world, int level) {
        return {world.store().getInt(game::shell::kCashKey),
                world.store().getInt(game::shell::modeLevelsKey(game::shell::modeOfLevel(level)))};
    }
};

void printLine(const std::string& line) {
    std::fwrite(line.data(), 1, line.size(), stdout);
    std::fputc('\n', stdout);
}

// A missing manager counts as not over, so the callers' other conditions have to end the run.
bool missionOver(const game::shell::gamePlayManager* mission) {
    return mission && (engine::isShown(mission->levelComplete) || engine::isShown(mission->levelFail));
}

// The win screen is tested first, so it decides if both screens are shown.
std::string outcome(const game::shell::gamePlayManager* mission) {
    if (!mission) return "no mission";
    if (engine::isShown(mission->levelComplete)) return "won";
    if (engine::isShown(mission->levelFail)) return "lost";
    return "unfinished";
}

void printSummary(engine::World& world, int level, const PlayRun& before) {
    const auto* mission = game::shell::gamePlayManager::instance().get();
    // Kills are derived from what is left: 12 enemies with 5 remaining print as "kills 7/12".
    // Without a mission both numbers are 0.
    const int kills = mission ? mission->totalEnemies - mission->remainingEnemies : 0;
    const int total = mission ? mission->totalEnemies : 0;
    const std::string_view counter = game::shell::modeLevelsKey(game::shell::modeOfLevel(level));
    printLine("level " + std::to_string(level) + ": " + outcome(mission) + ", kills " + std::to_string(kills) + "/" +
              std::to_string(total) + ", cash " + std::to_string(before.cashBefore) + " -> " +
              std::to_string(world.store().getInt(game::shell::kCashKey)) + ", " + std::string(counter) + " " +
              std::to_string(before.unlockedBefore) + " -> " + std::to_string(world.store().getInt(counter)));
}

// The level's row is used unchecked, so the level must exist; playStarted gets here only after
// startLevel has succeeded. A level of 90 seconds gives 210.
double levelSeconds(int level) { return game::shell::levelRow(level)->TimeofLevel + kSpareSeconds; }

// Plays with no one at the controls, or the bot when there is one, until the mission ends,
// the menu is asked for, or time runs out well past the level's limit; the picture, when one
// is asked for, is taken from the play scene's camera.
int playHeadless(PlaySession& session, int level, Bot* bot, Screenshot* shot) {
    engine::World& world = session.world();
    const PlayRun before = PlayRun::of(world, level);
    const double limit = levelSeconds(level);
    // This call comes before any frame has run; the one in the loop follows each frame.
    if (shot) shot->takeWhenDue(world, {}, kFrameSeconds);
    for (double elapsed = 0.0; elapsed < limit; elapsed += kFrameSeconds) {
        // The bot acts before the frame, so that frame already sees what it did. playSession has
        // it the other way round, because its bot reads the screen the frame has led to.
        if (bot) bot->act();
        world.runFrame(kFrameSeconds);
        if (shot) shot->takeWhenDue(world, {}, kFrameSeconds);
        // Another active scene means the player has left the level, so there is nothing more to
        // wait for.
        if (world.scenes().activeScene().index != game::shell::kPlaySceneIndex) break;
        if (missionOver(game::shell::gamePlayManager::instance().get())) break;
    }
    printSummary(world, level, before);
    if (bot) {
        printLine("bot: head shots " + std::to_string(bot->headShots()) +
                  (bot->bulletCameraHeadShot() ? ", the last through the bullet camera" : ""));
    }
    // Won, lost and out of time all end with this status; the outcome is only in the printed
    // summary.
    return kExitOk;
}

// How long the current screen may last: a mission its time limit and more, a menu screen a
// minute.
double screenLimit(const std::string& screen) {
    if (!screen.starts_with("mission")) return kMenuScreenSeconds;
    const auto* record = game::shell::selectLevel::instance().get();
    // Without a level record the time limit counts as 0, which leaves the 120 spare seconds.
    return (record ? record->TimeofLevel : 0) + kSpareSeconds;
}

// A whole session from the start-up scene; it ends when the game asks to quit.
int playSession(PlaySession& session, int missions) {
    engine::World& world = session.world();
    // The bot reports through printLine, so its lines go to standard output along with the final
    // count.
    SessionBot bot(world, missions, printLine);
    std::string screen;
    double onScreen = 0.0;
    while (!world.quitter().requested()) {
        world.runFrame(kFrameSeconds);
        bot.act();
        const std::string now = bot.screen();
        // The clock restarts whenever the screen's name changes, so the limit applies to one
        // unbroken stay and not to the whole session. A menu screen that stays the same for about
        // 3600 frames ends the session as stuck.
        onScreen = now == screen ? onScreen + kFrameSeconds : 0.0;
        screen = now;
        if (onScreen > screenLimit(screen)) {
            std::cerr << "play: the session is stuck on \"" << screen << "\"\n";
            return kExitFailed;
        }
    }
    printLine("quit after " + std::to_string(bot.missionsPlayed()) + " missions");
    return kExitOk;
}

// No one at the controls and no window: the start-up runs until it waits for the player.
int watchStartup(PlaySession& session) {
    engine::World& world = session.world();
    world.runFor(kIdleStartSeconds, kFrameSeconds);
    printLine(world.scenes().activeScene().name + " / " + SessionBot::screenOf(world));
    // The hint goes to standard error, which leaves standard output with just the line naming the
    // scene and screen.
    std::cerr << "play: no one is at the controls; give --bot to play a session or --driver to drive it\n";
    return kExitOk;
}

// A driver on the session's input and output, whose every line the record, when there is one,
// keeps.
int drive(PlaySession& session, SessionRecord* record) {
    Driver driver(session, std::cin, std::cout);
    engine::World& world = session.world();
    if (record)
        driver.onLine = [record, &world](const std::string& line) {
            // The frame count is the number of frames run before the line is carried out.
            // replayDriver compares it with its own world at the same point, so adding the line
            // after its answer would break every replay in which a command runs frames.
            record->add(world.time().frameCount, std::string(kDriverChannel), line);
        };
    return driver.run();
}

int playFromStart(const PlayOptions& options, PlaySession& session, SessionRecord* record) {
    session.startAtStartup();
    // The driver is tested first, though the command line already keeps --driver and --bot apart.
    if (options.driver) return drive(session, record);
    if (options.bot) return playSession(session, options.missions);
    return watchStartup(session);
}

// The game at real time in a desktop window, from the start-up scene or the level, until the
// window is closed or the game quits; the bot, when asked for, plays the level in it.
int playInWindow(const PlayOptions& options, PlaySession& session, SessionRecord* record) {
    // The window uses the bot that plays a single level; sessions from the start-up scene belong
    // to SessionBot, which only the headless path creates.
    if (options.bot && !options.level) {
        std::cerr << "play: the bot plays a level in the window; give --level with --bot --window\n";
        return kExitRefused;
    }
    // The window is opened before any scene is started, so a failure here leaves nothing half
    // begun, and the hooks below are in place before the first frame.
    auto opened = PlayWindow::open(session.world(), kFrameSeconds);
    if (!opened) {
        std::cerr << "play: cannot open the game's window (" << opened.error()
                  << "); without --window the game plays headless\n";
        return kExitFailed;
    }
    const std::unique_ptr<PlayWindow> window = std::move(*opened);
    Bot bot(session.world());
    // The hook keeps a reference to the local bot, so it may only be called while this function is
    // running, as it is inside window->run().
    if (options.bot) window->beforeFrame = [&bot] { bot.act(); };
    engine::World& world = session.world();
    // The record is stamped with the frame count at the moment of the input, which is what ties it
    // to a frame when it is replayed.
    if (record)
        window->onInput = [record, &world](std::string_view channel, const std::string& said) {
            record->add(world.time().frameCount, std::string(channel), said);
        };
    // A session from the start-up scene has no single level to compare before and after, so it
    // prints no summary.
    if (!options.level) {
        session.startAtStartup();
        window->run();
        return kExitOk;
    }
    session.startLevel(*options.level);
    // The snapshot must be taken before run(), which returns only when play is over.
    const PlayRun before = PlayRun::of(world, *options.level);
    window->run();
    printSummary(world, *options.level, before);
    return kExitOk;
}

int playStarted(const PlayOptions& options, bool inWindow, const ScreenshotArguments& screenshot, PlaySession& session,
                SessionRecord* record) {
    // The window comes first because playInWindow starts the level or the start-up scene itself;
    // starting a level here as well would start it twice.
    if (inWindow) return playInWindow(options, session, record);
    if (!options.level) return playFromStart(options, session, record);
    if (!session.startLevel(*options.level)) {
        std::cerr << "play: there is no level " << *options.level << "; levels run from 1 to "
                  << game::shell::kLevelCount << "\n";
        return kExitFailed;
    }
    // With a driver the level is started for it and everything after that is up to its commands:
    // no time limit, summary or picture from here.
    if (options.driver) return drive(session, record);
    Screenshot::Setup setup{};
    // An empty shot with setup Ready means that no picture was asked for, and play goes on without
    // one. Any other setup ends the command before a frame is played.
    std::optional<Screenshot> shot = Screenshot::prepare("play", screenshot, levelSeconds(*options.level), setup);
    if (setup != Screenshot::Setup::Ready) return setup == Screenshot::Setup::Refused ? kExitRefused : kExitFailed;
    // The capture is installed before playHeadless runs the first frame.
    if (shot) session.world().setScreenCapture(shot->screenCapture(session.world()));
    // The bot is built either way, but playHeadless gets a null pointer unless --bot was given,
    // and then no one plays.
    Bot bot(session.world());
    const int status = playHeadless(session, *options.level, options.bot ? &bot : nullptr, shot ? &*shot : nullptr);
    return Screenshot::statusOf(shot, status, kExitFailed);
}

// The window wins over the driver, in the same order as playStarted chooses, so the record names
// the controls that were really used.
SessionRecord::Controls controlsOf(const PlayOptions& options, bool inWindow) {
    if (inWindow) return SessionRecord::Controls::Window;
    return options.driver ? SessionRecord::Controls::Driver : SessionRecord::Controls::Headless;
}

// Plays, and with a record file writes the session's record once it is over.
int play(const PlayOptions& options, bool inWindow, const ScreenshotArguments& screenshot,
         const std::string& recordFile) {
    PlaySession session(options);
    if (!session.ready()) return kExitFailed;
    std::optional<SessionRecord> record;
    // The record must start here, before playStarted, while the world still holds the stored
    // settings the session begins with. Taken later, it would give a replay settings that play had
    // already changed.
    if (!recordFile.empty())
        record = SessionRecord::startingFrom(options, controlsOf(options, inWindow), session.world());
    const int status = playStarted(options, inWindow, screenshot, session, record ? &*record : nullptr);
    if (!record) return status;
    // Only known once play is over; replayFrom demands exactly this number.
    record->frames = session.world().time().frameCount;
    // The record is written whatever status play ended with, so a stuck session can be replayed
    // too. Failing to write it replaces that status.
    if (const engine::Result<> written = record->write(recordFile); !written) {
        std::cerr << "play: cannot write the record " << recordFile << " (" << written.error() << ")\n";
        return kExitFailed;
    }
    return status;
}

// The frames a record's driver lines were read at: each line is answered, unseen, when the
// world has run as many frames as it had then.
engine::Result<> replayDriver(PlaySession& session, const SessionRecord& record) {
    // The driver needs streams to be built, but its run loop is not used here: lines go straight
    // to answer() and the replies end in a string that is dropped.
    std::istringstream none;
    std::ostringstream unseen;
    Driver driver(session, none, unseen);
    for (const SessionRecord::Input& input : record.inputs) {
        // Inputs of other channels are not command lines and are passed over.
        if (input.channel != kDriverChannel) continue;
        // Nothing in this loop runs frames by itself, so only the answers can move the world on. A
        // line recorded at frame 120 must find the world at 120; at 119 or 121 the replay has
        // already parted from the record, and going on would only hide where.
        if (session.world().time().frameCount != input.frame)
            return engine::fail("the driver's line at frame " + std::to_string(input.frame) + " came at frame " +
                                std::to_string(session.world().time().frameCount));
        driver.answer(input.text);
    }
    return {};
}

// What the replay found going another way, if anything.
engine::Result<> faultOf(const WindowReplay& replay) {
    // An empty fault text stands for a replay that kept to the record.
    if (replay.fault().empty()) return {};
    return engine::fail(replay.fault());
}

// A window's record, its recorded frames run headless or shown in a window.
engine::Result<> replayWindow(PlaySession& session, const SessionRecord& record, bool inWindow) {
    engine::World& world = session.world();
    WindowReplay replay(world, record);
    // The record holds only whether a bot played, not what it did, so the bot is run again beside
    // the replayed inputs.
    Bot bot(world);
    if (inWindow) {
        auto opened = PlayWindow::open(world, kFrameSeconds);
        if (!opened) return engine::fail("cannot open the game's window (" + opened.error() + ")");
        const std::unique_ptr<PlayWindow> window = std::move(*opened);
        if (record.bot) window->beforeFrame = [&bot] { bot.act(); };
        // The replay is attached before run(), so that it is there from the first frame; its fault
        // is read only after run() has returned.
        window->watch(replay);
        window->run();
        return faultOf(replay);
    }
    replay.play(kFrameSeconds, [&] {
        if (record.bot) bot.act();
    });
    return faultOf(replay);
}

// Plays what the record holds over again, in a data folder of its own, so that the player's own
// stays as it is.
int replayFrom(const SessionRecord& record, PlaySession& session, bool inWindow) {
    engine::World& world = session.world();
    // The recorded state must be back before any scene starts, because a scene may read the stored
    // settings as it begins.
    record.restore(world);
    // A headless record is left out because playStarted, called further down, starts the level or
    // start-up scene itself.
    if (record.controls != SessionRecord::Controls::Headless) {
        if (record.level) {
            session.startLevel(*record.level);
        } else {
            session.startAtStartup();
        }
    }
    engine::Result<> replayed;
    switch (record.controls) {
        case SessionRecord::Controls::Driver:
            replayed = replayDriver(session, record);
            break;
        case SessionRecord::Controls::Window: {
            // A level played in a window sums itself up as it did then.
            const PlayRun before = PlayRun::of(world, record.level.value_or(0));
            replayed = replayWindow(session, record, inWindow);
            if (record.level) printSummary(world, *record.level, before);
            break;
        }
        case SessionRecord::Controls::Headless:
            // The session already has its data folder, so the options are given an empty one. The
            // null record keeps the replay from being recorded, and the status is not used: the
            // frame count below is the test.
            playStarted(record.options({}), false, ScreenshotArguments{}, session, nullptr);
            break;
    }
    // Only checked when no earlier fault was found, so the first and more exact message is kept. A
    // replay that takes every input but ends after 3599 frames instead of 3600 fails here.
    if (replayed && world.time().frameCount != record.frames)
        replayed = engine::fail("it ended after " + std::to_string(world.time().frameCount) + " frames, not " +
                                std::to_string(record.frames));
    if (!replayed) {
        std::cerr << "play: the replay went another way: " << replayed.error() << "\n";
        return kExitFailed;
    }
    // Written to standard error, apart from the summary lines on standard output.
    std::cerr << "play: replayed " << record.frames << " frames\n";
    return kExitOk;
}

int replay(const std::string& file, bool inWindow) {
    // An unreadable record is refused as bad input, while a replay that goes another way is
    // reported by replayFrom as failed.
    const engine::Result<SessionRecord> read = SessionRecord::read(file);
    if (!read) {
        std::cerr << "play: cannot replay " << file << ": " << read.error() << "\n";
        return kExitRefused;
    }
    const SessionRecord& record = *read;
    // Declared before the session, so it is destroyed after it; the session's data lives in this
    // folder and must not lose it while still in use.
    const TemporaryFolder folder("outpost-replay");
    PlaySession session(record.options(folder.path()));
    if (!session.ready()) return kExitFailed;
    return replayFrom(record, session, inWindow);
}

}  // namespace

void addPlayCommand(CLI::App& app, int& exitCode) {
    // The handlers run during parsing, after this function has returned, so the values they use
    // are held by shared pointers captured by copy. A plain local would be gone by then.
    auto options = std::make_shared<PlayOptions>();
    CLI::App* command = app.add_subcommand(
        "play",
        "Play from the start-up scene, or start a level without the menu with --level; headless, or in a "
        "window with --window");
    // The pointer is kept so that later options can name this one in their needs and excludes.
    CLI::Option* level = command
                             ->add_option("--level", options->level,
                                          "Level to start without the menu, 1 to 60: mode 1, 2 and 3 hold 20 each")
                             ->transform(DecimalInteger())
                             ->check(CLI::Range(1, game::shell::kLevelCount));
    command
        ->add_option_function<std::string>(
            "--data", [options](const std::string& dir) { options->dataDir = dir; },
            "Data folder holding settings.sqlite3 (default: $OUTPOST_DATA, else $XDG_DATA_HOME/outpost, else "
            "~/.local/share/outpost)")
        ->type_name("DIR");
    command->add_option("--seed", options->seed, "Seed of the shared random generator")->transform(DecimalInteger());
    command
        ->add_option_function<std::string>(
            "--ads",
            [options](const std::string& text) {
                // Thrown while parsing, so the command line reports it as an error of --ads and
                // the play handler does not run.
                if (const engine::Result<> parsed = parseAdsOption(text, options->ads); !parsed)
                    throw CLI::ValidationError("--ads", parsed.error());
            },
            "How both simulated video networks behave, e.g. \"fill=1,load=1,video=30,viewer=watch\" (viewer: "
            "watch, skip or leave)")
        ->type_name("SETTINGS");
    command->add_flag("--driver", options->driver,
                      "Read one JSON command per line on standard input and answer each with one JSON line");
    auto inWindow = std::make_shared<bool>(false);
    // An option excluded by name must already be registered, so --driver has to be added before
    // --window and --bot. The same holds for the options that --screenshot and --replay name
    // below.
    command
        ->add_flag("--window", *inWindow,
                   "Play at real time in a desktop window, with the mouse, the keyboard or a game pad")
        ->excludes("--driver");
    command->add_flag("--bot", options->bot, "Let a simple bot play: the mission, or a whole session from the start")
        ->excludes("--driver");
    command
        ->add_option("--levels", options->missions,
                     "Missions the bot plays in a session before it quits (default 3; without --level)")
        ->transform(DecimalInteger())
        ->check(CLI::Range(1, 1000))
        ->needs("--bot")
        ->excludes(level);
    // The check further down runs before this function, so text that does not parse is turned down
    // first and clockStart is given a real moment.
    command
        ->add_option_function<std::string>(
            "--clock", [options](const std::string& text) { options->clockStart = engine::parseIsoInstant(text); },
            "Where the game's wall clock starts (default: the machine's time); it then moves with the frames")
        ->type_name("ISO-8601")
        ->check(CLI::Validator(
            [](const std::string& text) {
                // A CLI11 validator accepts with an empty string; any other text is the error
                // message.
                return engine::parseIsoInstant(text) ? std::string{}
                                                     : "\"" + text +
                                                           "\" is no ISO 8601 moment with its zone, such as "
                                                           "2026-12-23T10:00:00Z or 2026-12-23T11:00:00+01:00";
            },
            ""));
    auto screenshot = std::make_shared<ScreenshotArguments>();
    addScreenshotArguments(*command, *screenshot);
    // The option is looked up by name, so addScreenshotArguments must have run first. It needs
    // --level because playStarted takes pictures only on the path of a headless level.
    command->get_option("--screenshot")->needs(level)->excludes("--driver")->excludes("--window");
    auto recordFile = std::make_shared<std::string>();
    command
        ->add_option("--record", *recordFile,
                     "Write the session's record to FILE: its seed, options and stored settings, and every input "
                     "with its frame, for --replay")
        ->type_name("FILE");
    auto replayFile = std::make_shared<std::string>();
    command
        ->add_option("--replay", *replayFile,
                     "Play a session recorded with --record again, headless or with --window, to the same end")
        ->type_name("FILE")
        ->excludes("--record")
        ->excludes("--driver")
        ->excludes("--bot")
        ->excludes(level)
        ->excludes("--screenshot");
    // exitCode is held by reference and must outlive the parse. With --replay only the file and
    // the window choice are passed on, so --seed, --ads, --clock and --data given beside it have
    // no effect: the replay takes its options from the record.
    command->callback([options, inWindow, screenshot, recordFile, replayFile, &exitCode] {
        exitCode =
            replayFile->empty() ? play(*options, *inWindow, *screenshot, *recordFile) : replay(*replayFile, *inWindow);
    });
}

}  // namespace outpost::apps
