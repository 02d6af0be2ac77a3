// `outpost play` and its automation driver, run as a child process.

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#include <utility>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "support/ChildProcess.hpp"
#include "support/ScratchFolderTest.hpp"

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

// Standard output is kept line by line because the game's reports and the driver's answers are
// both read that way. The status is -1 until a child has filled it in.
struct Outcome {
    int status = -1;
    std::vector<std::string> lines;
    std::string err;
};

class Play : public outpost::testing::ScratchFolderTest {
protected:
    // Runs `outpost play ARGS... --data <root>/data` with input on standard input.
    Outcome play(std::vector<std::string> args, const std::string& input = "") {
        // All the runs of one test share this data folder, so cash, levels and settings saved by
        // one play() are there for the next.
        std::vector<std::string> argv{OUTPOST_BINARY, "play", "--data", (root / "data").string()};
        argv.insert(argv.end(), args.begin(), args.end());
        const auto child = outpost::testing::runProcess(argv, root, input);
        Outcome run{child.status, {}, child.err};
        std::istringstream out(child.out);
        // getline drops the line ends and gives nothing for empty output, so a silent child has no
        // lines at all.
        for (std::string line; std::getline(out, line);)
            run.lines.push_back(line);
        return run;
    }

    // The driver's answers to the commands, one parsed object per command.
    std::vector<Json> drive(const std::vector<std::string>& commands, int level = 1) {
        std::string input;
        for (const auto& c : commands)
            input += c + "\n";
        Outcome run = play({"--driver", "--level", std::to_string(level)}, input);
        EXPECT_EQ(run.status, 0) << run.err;
        std::vector<Json> answers;
        for (const auto& line : run.lines) {
            // With exceptions turned off, a line that is no JSON becomes a discarded value, which
            // the next check reports together with the line.
            Json answer = Json::parse(line, nullptr, false);
            EXPECT_TRUE(answer.is_object()) << "not a JSON object: " << line;
            answers.push_back(answer);
        }
        EXPECT_EQ(answers.size(), commands.size());
        // A wrong number of answers was reported just above. Resizing keeps answers[i] inside the
        // vector, so the test goes on to fail its checks and does not read past the end.
        answers.resize(commands.size());
        return answers;
    }
};

TEST_F(Play, HeadlessRunPlaysTheLevelToItsEndAndSumsItUp) {
    // Neither --bot nor --driver is given, so nobody shoots: the mission has to end as lost with
    // no kills, and the cash and the levels reached have to stay as they were.
    Outcome run = play({"--level", "2", "--seed", "3"});
    EXPECT_EQ(run.status, 0) << run.err;
    ASSERT_EQ(run.lines.size(), 1u);
    // Only the start of the line is fixed; what follows may vary.
    EXPECT_EQ(run.lines[0].rfind("level 2: lost, kills 0/3, cash 100 -> 100, mode1levels 1 -> 1", 0), 0u)
        << run.lines[0];
    EXPECT_NE(run.err.find("player value:True"), std::string::npos);
}

// A refused command line: its exit status and a piece of what it says on standard error.
struct RefusedCase {
    std::vector<std::string> args;
    int status;
    const char* says;
};

TEST_F(Play, RefusesBadNumbersBadClocksAndALevelOutsideTheCatalogue) {
    // 61 and 0 lie just outside the range. 4294967296 is one more than an unsigned 32-bit number
    // can hold. The first clock has no zone, and the second names a day that February does not
    // have.
    const RefusedCase kCases[] = {
        {{"--level", "61"}, 2, "not in range 1 to 60"},
        {{"--level", "0"}, 2, "not in range 1 to 60"},
        {{"--level", "0x10"}, 2, "a whole decimal number is expected"},
        {{"--level", "1.5"}, 2, "a whole decimal number is expected"},
        {{"--level", "ten"}, 2, "a whole decimal number is expected"},
        {{"--seed", "-1"}, 2, "--seed"},
        {{"--seed", "4294967296"}, 2, "--seed"},
        {{"--seed", "07x"}, 2, "a whole decimal number is expected"},
        {{"--clock", "2026-12-23T10:00:00"}, 2, "is no ISO 8601 moment with its zone"},
        {{"--clock", "2026-02-30T10:00:00Z"}, 2, "is no ISO 8601 moment with its zone"},
        {{"--clock", "tomorrow"}, 2, "is no ISO 8601 moment with its zone"},
    };
    for (const RefusedCase& c : kCases) {
        SCOPED_TRACE(c.args[0] + " " + c.args[1]);
        const Outcome run = play(c.args);
        EXPECT_EQ(run.status, c.status);
        EXPECT_NE(run.err.find(c.says), std::string::npos) << run.err;
    }
}

TEST_F(Play, LevelNumbersAreDecimalWhateverTheirLeadingZeros) {
    // 010 has to be ten and not the octal eight, and 09, which is no octal number at all, has to
    // be nine. A plus sign is accepted too.
    const std::pair<const char*, int> kCases[] = {{"010", 10}, {"09", 9}, {"+7", 7}, {"0012", 12}};
    for (const auto& [text, level] : kCases) {
        SCOPED_TRACE(text);
        const Outcome run =
            play({"--driver", "--level", text, "--seed", "010"},
                 "{\"cmd\":\"frames\",\"n\":2}\n{\"cmd\":\"get\",\"field\":\"selectLevel.selectedLevel\"}\n");
        ASSERT_EQ(run.status, 0) << run.err;
        ASSERT_EQ(run.lines.size(), 2u);
        // The level is read back from the running game, so this checks the number it works with
        // and not merely that the option was accepted.
        EXPECT_EQ(Json::parse(run.lines[1])["value"], level);
    }
}

TEST_F(Play, BadLinesAreAnsweredAndTheGameGoesOn) {
    // Three numbers are too large for their type: 18446744073709551615 for an int, 1e39 for a
    // float, whose largest value is about 3.4e38, and scene 4294967298, which would turn into the
    // existing scene 2 if cut to 32 bits.
    const auto answers = drive(
        {"this is not json", "[1,2]", "{\"n\":3}", "{\"cmd\":\"fly\"}",
         "{\"cmd\":\"get\",\"field\":\"gamePlayManager.nope\"}", "{\"cmd\":\"call\",\"target\":\"nobody.nothing\"}",
         "{\"cmd\":\"tap\",\"object\":\"noSuchObject\"}", "{\"cmd\":\"frames\",\"n\":-1}",
         "{\"cmd\":\"setpref\",\"key\":\"cash\",\"type\":\"int\",\"value\":18446744073709551615}",
         "{\"cmd\":\"setpref\",\"key\":\"senstivity\",\"type\":\"float\",\"value\":1e39}",
         "{\"cmd\":\"load\",\"scene\":4294967298}", "{\"cmd\":\"frames\",\"n\":2}"});
    // The last command is a good one and is left out here. Writing i + 1 < size() avoids
    // subtracting from an unsigned size.
    for (std::size_t i = 0; i + 1 < answers.size(); ++i) {
        EXPECT_EQ(answers[i]["ok"], false) << i;
        EXPECT_TRUE(answers[i]["error"].is_string()) << i;
    }
    // Eleven refused lines have gone before, and the game must still be in the scene it started
    // with.
    EXPECT_EQ(answers.back()["ok"], true);
    EXPECT_EQ(answers.back()["scene"], "envirnment1");
    EXPECT_EQ(answers.back()["index"], 2);
}

TEST_F(Play, FieldsReadAndWriteTheLiveComponents) {
    const auto answers =
        drive({"{\"cmd\":\"frames\",\"n\":2}", "{\"cmd\":\"get\",\"field\":\"selectLevel.selectedLevel\"}",
               "{\"cmd\":\"get\",\"field\":\"menuManager.modeNo\"}",
               "{\"cmd\":\"set\",\"field\":\"gamePlayManager.remainingEnemies\",\"value\":7}",
               "{\"cmd\":\"get\",\"field\":\"gamePlayManager.remainingEnemies\"}",
               "{\"cmd\":\"set\",\"field\":\"gamePlayManager.remainingEnemies\",\"value\":\"x\"}",
               "{\"cmd\":\"set\",\"field\":\"levelLoad.totalTime\",\"value\":29.5}",
               "{\"cmd\":\"get\",\"field\":\"levelLoad.totalTime\"}"},
              12);
    EXPECT_EQ(answers[1]["value"], 12);
    EXPECT_EQ(answers[2]["value"], 1);
    EXPECT_EQ(answers[3]["ok"], true);
    EXPECT_EQ(answers[4]["value"], 7);
    // Text is refused for a number field and not converted.
    EXPECT_EQ(answers[5]["ok"], false);
    // 29.5 has an exact binary form, so reading it back can be checked with plain equality.
    EXPECT_EQ(answers[7]["value"], 29.5);
}

TEST_F(Play, ButtonsCallsAndTheirTraces) {
    const auto answers =
        drive({"{\"cmd\":\"frames\",\"n\":2}", "{\"cmd\":\"tap\",\"object\":\"NextLevel\"}",
               "{\"cmd\":\"tap\",\"object\":\"pause_game\"}", "{\"cmd\":\"shown\",\"object\":\"levelPause\"}",
               "{\"cmd\":\"events\"}", "{\"cmd\":\"call\",\"target\":\"gamePlayManager.resume_game\"}",
               "{\"cmd\":\"text\",\"object\":\"timeTxt\"}", "{\"cmd\":\"fill\",\"object\":\"healthImage\"}",
               "{\"cmd\":\"events\"}"},
              22);
    // A button that exists but is not shown cannot be tapped, and the refusal has to give that as
    // its reason. A missing object is refused as well, so the status alone would not tell the two
    // apart.
    EXPECT_EQ(answers[1]["ok"], false);
    EXPECT_NE(answers[1]["error"].get<std::string>().find("hidden"), std::string::npos);
    EXPECT_EQ(answers[2]["ok"], true);
    EXPECT_EQ(answers[3]["shown"], true);
    // Reading the events also empties the list. That is why the second reading, after a resume
    // that records none, finds an empty array.
    EXPECT_EQ(answers[4]["events"], Json::array({"level_22_paused"}));
    EXPECT_EQ(answers[5]["ok"], true);
    // The mission's clock stands at 400 seconds: 6 times 60 and 40.
    EXPECT_EQ(answers[6]["text"], "6:40");
    EXPECT_EQ(answers[7]["fill"], 1.0);
    EXPECT_EQ(answers[8]["events"], Json::array());
}

// The fire button as the play scene's layout table places it: at the bottom right of the
// reference screen, 150 and 160 pixels in from the corner.
TEST_F(Play, TheDriverReadsWhereAWidgetIsLaidOut) {
    const auto answers = drive({"{\"cmd\":\"frames\",\"n\":2}", "{\"cmd\":\"layout\",\"object\":\"fire\"}",
                                "{\"cmd\":\"layout\",\"object\":\"gamePlayManager\"}"},
                               22);
    ASSERT_EQ(answers[1]["ok"], true) << answers[1];
    EXPECT_EQ(answers[1]["anchor"], Json::array({1.0, 0.0}));
    EXPECT_EQ(answers[1]["offset"], Json::array({-150.0, 160.0}));
    // The box is x, y, width and height, with y counted down from the top, on a screen of 1280 by
    // 720. The button is centred on its offset: 1280 - 150 - 95 = 1035 and 720 - 160 - 95 = 465.
    EXPECT_EQ(answers[1]["box"], Json::array({1035.0, 465.0, 190.0, 190.0}));
    // The object exists but is no widget with a place on the screen, so it has no layout to give.
    EXPECT_EQ(answers[2]["ok"], false);
}

// A bot's mission and a driven one, recorded and played again on a data folder of the
// replay's own: the same end, the same frames, and the player's own folder untouched.
TEST_F(Play, ARecordedSessionReplaysToTheSameEnd) {
    const std::string botRecord = (root / "bot.replay").string();
    const Outcome played = play({"--level", "3", "--bot", "--seed", "4", "--record", botRecord});
    ASSERT_EQ(played.status, 0) << played.err;
    // The replay is given neither level, seed nor --bot, so all of these have to come from the
    // record. The first run may also have changed the shared data folder, and the result must not
    // depend on that.
    const Outcome replayed = play({"--replay", botRecord});
    ASSERT_EQ(replayed.status, 0) << replayed.err;
    EXPECT_EQ(replayed.lines, played.lines);
    EXPECT_NE(replayed.err.find("play: replayed "), std::string::npos) << replayed.err;

    const std::string driven = (root / "driver.replay").string();
    const Outcome drove = play({"--level", "22", "--driver", "--record", driven},
                               "{\"cmd\":\"frames\",\"n\":20}\n{\"cmd\":\"tap\",\"object\":\"pause_game\"}\n"
                               "{\"cmd\":\"frames\",\"n\":3}\n");
    ASSERT_EQ(drove.status, 0) << drove.err;
    const Outcome again = play({"--replay", driven});
    EXPECT_EQ(again.status, 0) << again.err;
    // The count is 20 + 3: the tap between the two frame commands advances no frame of its own.
    EXPECT_NE(again.err.find("play: replayed 23 frames"), std::string::npos) << again.err;
}

TEST_F(Play, ADamagedOrForeignRecordIsRefusedWithAReason) {
    const fs::path foreign = root / "foreign.replay";
    std::ofstream(foreign) << "level,cash\n9,100\n";
    const Outcome refused = play({"--replay", foreign.string()});
    EXPECT_EQ(refused.status, 2);
    EXPECT_NE(refused.err.find("is no replay"), std::string::npos) << refused.err;

    const fs::path kept = root / "kept.replay";
    ASSERT_EQ(play({"--level", "1", "--bot", "--record", kept.string()}).status, 0);
    std::string text;
    {
        std::ifstream in(kept);
        text.assign(std::istreambuf_iterator<char>(in), {});
    }
    // The offset 6 is the place of the digit in "level 1". The record stays well formed and would
    // make sense as level 2, so the change has to be detected as damage and not played.
    text[text.find("level 1") + 6] = '2';
    std::ofstream(kept) << text;
    const Outcome damaged = play({"--replay", kept.string()});
    EXPECT_EQ(damaged.status, 2);
    EXPECT_NE(damaged.err.find("damaged"), std::string::npos) << damaged.err;
    EXPECT_NE(play({"--replay", kept.string(), "--level", "3"}).status, 0);
}

TEST_F(Play, MissionEventsNameTheLevel) {
    const auto answers =
        drive({"{\"cmd\":\"frames\",\"n\":2}", "{\"cmd\":\"call\",\"target\":\"gamePlayManager.levelCompleted\"}",
               "{\"cmd\":\"events\"}", "{\"cmd\":\"call\",\"target\":\"gamePlayManager.levelFailed\"}",
               "{\"cmd\":\"events\"}"},
              45);
    EXPECT_EQ(answers[2]["events"], Json::array({"level_45_completed"}));
    // The list holds the failure alone, because the reading before it took the completion away.
    EXPECT_EQ(answers[4]["events"], Json::array({"level_45_failed"}));
}

TEST_F(Play, EnemiesCanBeHitWhereTheKitHitsThem) {
    const auto answers =
        drive({"{\"cmd\":\"frames\",\"n\":3}", "{\"cmd\":\"enemies\"}",
               "{\"cmd\":\"hit\",\"enemy\":1,\"part\":\"body\",\"damage\":10,\"distance\":20}",
               "{\"cmd\":\"hit\",\"enemy\":1,\"part\":\"head\",\"damage\":500,\"distance\":5}", "{\"cmd\":\"state\"}",
               "{\"cmd\":\"prefs\"}", "{\"cmd\":\"hit\",\"enemy\":99,\"part\":\"head\",\"damage\":5,\"distance\":5}",
               "{\"cmd\":\"hit\",\"enemy\":2,\"part\":\"toe\",\"damage\":5,\"distance\":5}"},
              21);
    ASSERT_EQ(answers[1]["enemies"].size(), 2u);
    EXPECT_EQ(answers[1]["enemies"][0]["hitPoints"], 60.0);
    // A body hit takes its damage as given: 60 - 10 = 50.
    EXPECT_EQ(answers[2]["hitPoints"], 50.0);
    // The 500 points are far more than the 50 left, so the enemy dies, and the count of remaining
    // enemies goes from 2 to 1.
    EXPECT_EQ(answers[3]["alive"], false);
    EXPECT_EQ(answers[4]["remainingEnemies"], 1);
    const Json& prefs = answers[5]["prefs"];
    const auto reward =
        std::find_if(prefs.begin(), prefs.end(), [](const Json& p) { return p["key"] == "headReward"; });
    // find_if answers end() when the key is missing, and that must not be dereferenced in the next
    // check.
    ASSERT_NE(reward, prefs.end());
    EXPECT_EQ((*reward)["value"], 200);
    // An enemy number that does not exist and a body part the game does not know are both refused,
    // and neither ends the session.
    EXPECT_EQ(answers[6]["ok"], false);
    EXPECT_EQ(answers[7]["ok"], false);
}

TEST_F(Play, StoredSettingsAndThePlayer) {
    const auto answers =
        drive({"{\"cmd\":\"setpref\",\"key\":\"cash\",\"type\":\"int\",\"value\":1234}",
               "{\"cmd\":\"setpref\",\"key\":\"cash\",\"type\":\"int\",\"value\":1.5}",
               "{\"cmd\":\"setpref\",\"key\":\"senstivity\",\"type\":\"float\",\"value\":0.75}",
               "{\"cmd\":\"setpref\",\"key\":\"x\",\"type\":\"date\",\"value\":1}", "{\"cmd\":\"prefs\"}",
               "{\"cmd\":\"frames\",\"n\":2}", "{\"cmd\":\"player\",\"hitPoints\":50}", "{\"cmd\":\"player\"}"});
    EXPECT_EQ(answers[0]["ok"], true);
    // 1.5 is refused for an int and not rounded.
    EXPECT_EQ(answers[1]["ok"], false);
    EXPECT_EQ(answers[2]["ok"], true);
    EXPECT_EQ(answers[3]["ok"], false);
    // Comparing whole objects checks key, type and value at once. It also shows that the refused
    // 1.5 left the stored 1234 alone.
    const Json expected = {{"key", "cash"}, {"type", "int"}, {"value", 1234}};
    const Json& prefs = answers[4]["prefs"];
    EXPECT_NE(std::find(prefs.begin(), prefs.end(), expected), prefs.end()) << prefs.dump();
    EXPECT_EQ(answers[7]["hitPoints"], 50.0);
}

// Home from the pause panel, which froze the clock, lands in a menu that runs its delayed
// steps: the mode screen opens and the chosen mode's page follows its loading panel.
TEST_F(Play, HomeFromTheFrozenPauseLandsInAWorkingMenu) {
    const auto answers = drive({"{\"cmd\":\"frames\",\"n\":2}", "{\"cmd\":\"tap\",\"object\":\"pause_game\"}",
                                "{\"cmd\":\"frames\",\"n\":1}", "{\"cmd\":\"tap\",\"object\":\"PauseHome\"}",
                                "{\"cmd\":\"frames\",\"n\":2}", "{\"cmd\":\"tap\",\"object\":\"mode1\"}",
                                "{\"cmd\":\"frames\",\"n\":370}", "{\"cmd\":\"shown\",\"object\":\"modes[0]\"}"},
                               24);
    // The pause sets the time scale to 0, and the menu must have it back at 1. Otherwise the 370
    // frames below would pass without moving the delayed steps forward.
    EXPECT_EQ(answers[2]["timeScale"], 0.0);
    EXPECT_EQ(answers[4]["scene"], "menu");
    EXPECT_EQ(answers[4]["timeScale"], 1.0);
    EXPECT_EQ(answers[5]["ok"], true);
    EXPECT_EQ(answers[7]["shown"], true);
}

TEST_F(Play, QuitEndsTheDriver) {
    Outcome run = play({"--driver"}, "{\"cmd\":\"quit\"}\n{\"cmd\":\"state\"}\n");
    EXPECT_EQ(run.status, 0);
    // The state command after quit gets no answer, so the one line is the whole output.
    EXPECT_EQ(run.lines, std::vector<std::string>{"{\"ok\":true,\"quit\":true}"});
}

// A new player's session from a fresh data folder, and the next session going on from where it
// stopped.
TEST_F(Play, TheBotPlaysASessionFromTheConsentToTheQuitDialog) {
    // No level is given, so the bot goes through the start-up and the menus by itself, and
    // --levels limits how many missions it plays.
    const Outcome first = play({"--bot", "--levels", "2"});
    ASSERT_EQ(first.status, 0) << first.err;
    ASSERT_FALSE(first.lines.empty());
    EXPECT_EQ(first.lines.front(), "startup / consent | level 1 | cash 0 | mode1levels 0");
    auto has = [](const Outcome& run, const std::string& start) {
        // A match anywhere in the output is enough, so the checks below say that a screen was
        // reached but not in which order.
        return std::any_of(run.lines.begin(), run.lines.end(), [&](const auto& l) { return l.starts_with(start); });
    };
    for (const char* screen : {"menu / main screen", "menu / mode screen", "menu / mode 1 levels", "menu / store",
                               "envirnment1 / mission complete", "menu / quit dialog"})
        EXPECT_TRUE(has(first, screen)) << screen;
    // The first number counts the missions of this session and the last one names the level. They
    // agree here because a new player starts at level 1.
    EXPECT_TRUE(has(first, "mission 1 | mode 1 | level 1 | won | kills 2/2"));
    EXPECT_TRUE(has(first, "mission 2 | mode 1 | level 2 | won | kills 3/3"));
    EXPECT_FALSE(has(first, "mission 3"));
    // Every won mission ended through the bullet camera's replay of its last kill.
    for (const std::string& line : first.lines) {
        if (line.starts_with("mission ") && line.find("| won |") != std::string::npos) {
            EXPECT_NE(line.find(" | ended by the bullet camera"), std::string::npos) << line;
        }
    }
    EXPECT_EQ(first.lines.back(), "quit after 2 missions");

    // With the cash for it, the next session buys the carbine on its way to the mission.
    const auto setCash = outpost::testing::runProcess(
        {OUTPOST_BINARY, "prefs", "set", "--data", (root / "data").string(), "--type", "int", "cash", "5500"}, root,
        "");
    ASSERT_EQ(setCash.status, 0) << setCash.err;
    const Outcome second = play({"--bot", "--levels", "1"});
    ASSERT_EQ(second.status, 0) << second.err;
    // The consent was stored by the first session, so the second begins at the splash screen.
    EXPECT_TRUE(second.lines.front().starts_with("startup / splash")) << second.lines.front();
    EXPECT_TRUE(has(second, "bought carbine | cash ")) << second.err;
    // Mission numbers start again with each session, while the level goes on: after levels 1 and 2
    // were won, mission 1 is level 3.
    EXPECT_TRUE(has(second, "mission 1 | mode 1 | level 3 | won")) << second.err;
}

TEST_F(Play, WithNoOneAtTheControlsTheStartUpWaitsForConsent) {
    const Outcome run = play({});
    EXPECT_EQ(run.status, 0);
    // The run must end by itself with status 0 at the consent screen, and it points to --bot as
    // the way on.
    EXPECT_EQ(run.lines, std::vector<std::string>{"startup / consent"});
    EXPECT_NE(run.err.find("--bot"), std::string::npos);
}

TEST_F(Play, MissionsAreOnlyCountedForASessionFromTheStart) {
    // --levels has no meaning without the bot, nor with a bot that is sent straight to a level.
    for (const auto& args : {std::vector<std::string>{"--levels", "2"},
                             std::vector<std::string>{"--bot", "--level", "3", "--levels", "2"}}) {
        EXPECT_NE(play(args).status, 0);
    }
}

TEST_F(Play, TheDriverSetsHowTheVideoNetworksBehave) {
    const auto answers =
        drive({"{\"cmd\":\"ads\",\"network\":\"first\",\"fill\":0,\"load_seconds\":2,\"viewer\":\"skip\"}",
               "{\"cmd\":\"ads\",\"network\":\"second\",\"video_seconds\":5}",
               "{\"cmd\":\"ads\",\"network\":\"third\"}", "{\"cmd\":\"ads\",\"network\":\"first\",\"fill\":1.5}",
               "{\"cmd\":\"ads\",\"network\":\"first\",\"viewer\":\"sleep\"}"});
    // An accepted command answers with the settings it made, so the values can be checked without
    // a second command.
    EXPECT_EQ(answers[0]["fill"], 0.0);
    EXPECT_EQ(answers[0]["load_seconds"], 2.0);
    EXPECT_EQ(answers[1]["video_seconds"], 5.0);
    // Refused are a network that does not exist, a fill above 1, and a viewer's behaviour that is
    // not known.
    for (std::size_t i = 2; i < answers.size(); ++i)
        EXPECT_EQ(answers[i]["ok"], false) << i;
}

TEST_F(Play, BadAdsSettingsAreRefused) {
    // These are a fill above 1, a video without length, an unknown viewer, an unknown key, and a
    // key without a value. The line after the loop shows that a full and valid list is accepted.
    for (const char* ads : {"fill=2", "video=0", "viewer=sleep", "speed=3", "fill"}) {
        const Outcome run = play({"--level", "1", "--ads", ads});
        EXPECT_NE(run.status, 0) << ads;
    }
    EXPECT_EQ(play({"--level", "1", "--ads", "fill=1,load=1,video=30,viewer=watch"}).status, 0);
}

// Through the driver from the start: a weapon bought in the store is carried and held in the
// mission that follows.
TEST_F(Play, ADriverBuysAWeaponAndStartsTheMissionWithIt) {
    // drive() is not used here because it passes a level and would skip the start-up. The frames
    // commands give the loading panels time to finish; a tap sent too early would meet a hidden
    // button.
    const std::vector<std::string> commands = {R"({"cmd":"setpref","key":"cash","type":"int","value":5000})",
                                               R"({"cmd":"frames","n":2})",
                                               R"({"cmd":"tap","object":"accept"})",
                                               R"({"cmd":"frames","n":190})",
                                               R"({"cmd":"tap","object":"menuPlay"})",
                                               R"({"cmd":"tap","object":"mode1"})",
                                               R"({"cmd":"frames","n":370})",
                                               R"({"cmd":"tap","object":"mode1Levels[0]"})",
                                               R"({"cmd":"frames","n":1})",
                                               R"({"cmd":"tap","object":"nextBtn"})",
                                               R"({"cmd":"tap","object":"nextBtn"})",
                                               R"({"cmd":"get","field":"weaponStore.shownIndex"})",
                                               R"({"cmd":"get","field":"weaponStore.layout"})",
                                               R"({"cmd":"tap","object":"buyBtn"})",
                                               R"({"cmd":"get","field":"weaponStore.layout"})",
                                               R"({"cmd":"tap","object":"startBtn"})",
                                               R"({"cmd":"frames","n":500})",
                                               R"({"cmd":"get","field":"KitWeaponSet.carried"})",
                                               R"({"cmd":"get","field":"KitWeaponSet.currentWeapon"})",
                                               R"({"cmd":"set","field":"weaponStore.layout","value":"Owned"})"};
    std::string input;
    for (const auto& c : commands)
        input += c + "\n";
    const Outcome run = play({"--driver"}, input);
    ASSERT_EQ(run.status, 0) << run.err;
    ASSERT_EQ(run.lines.size(), commands.size());
    std::vector<Json> answers;
    for (const auto& line : run.lines)
        answers.push_back(Json::parse(line));
    // The last command is meant to fail and is checked on its own. A step that fails on the way is
    // printed with its command.
    for (std::size_t i = 0; i + 1 < answers.size(); ++i)
        EXPECT_EQ(answers[i]["ok"], true) << commands[i] << " -> " << answers[i].dump();
    // The store opens on index 0, and two taps on the next button bring it to 2.
    EXPECT_EQ(answers[11]["value"], 2);
    EXPECT_EQ(answers[12]["value"], "ForSale");
    // The same field changes from ForSale to Owned with one tap on the buy button, so the purchase
    // is seen in the store before the mission starts.
    EXPECT_EQ(answers[14]["value"], "Owned");
    EXPECT_EQ(answers[16]["scene"], "envirnment1");
    EXPECT_EQ(answers[17]["value"], Json::array({1, 2, 3}));
    // The bought weapon is not just carried but already in the player's hands.
    EXPECT_EQ(answers[18]["value"], 3);
    // The field can be read, as the steps above did, but a client may not set it, so a weapon
    // cannot be made owned without being bought.
    EXPECT_EQ(answers[19]["ok"], false);
}

// The wall clock a client moves, and the gift it makes due: claimed, counted down, and its crate
// falling and landing.
TEST_F(Play, TheDriverMovesTheClockAndClaimsTheGift) {
    // The clock is moved before the first frame, so the gift is judged by the new time from the
    // start.
    const std::vector<std::string> commands = {R"({"cmd":"clock"})",
                                               R"({"cmd":"clock","advance":3600})",
                                               R"({"cmd":"clock","set":"2027-01-01T00:00:00Z"})",
                                               R"({"cmd":"clock","set":"tomorrow"})",
                                               R"({"cmd":"clock","advance":"x"})",
                                               R"({"cmd":"frames","n":2})",
                                               R"({"cmd":"get","field":"SpinGift.isDisplayCountdown"})",
                                               R"({"cmd":"call","target":"SpinGift.OnBtnRewardClick"})",
                                               R"({"cmd":"frames","n":1})",
                                               R"({"cmd":"get","field":"SpinGift.timerIntervalText"})",
                                               R"({"cmd":"get","field":"upForce.isKinematic"})",
                                               R"({"cmd":"frames","n":1200})",
                                               R"({"cmd":"get","field":"upForce.isKinematic"})",
                                               R"({"cmd":"get","field":"upForce.velocity"})"};
    std::string input;
    for (const auto& c : commands)
        input += c + "\n";
    // A fixed starting moment makes the expected times independent of the machine's date. This
    // option is also why drive() cannot be used.
    const Outcome run = play({"--driver", "--level", "1", "--clock", "2026-12-23T10:00:00Z"}, input);
    ASSERT_EQ(run.status, 0) << run.err;
    ASSERT_EQ(run.lines.size(), commands.size());
    std::vector<Json> answers;
    for (const auto& line : run.lines)
        answers.push_back(Json::parse(line));
    EXPECT_EQ(answers[0]["now"], "2026-12-23T10:00:00Z");
    // advance counts in seconds, so 3600 moves the clock from 10:00 to 11:00.
    EXPECT_EQ(answers[1]["now"], "2026-12-23T11:00:00Z");
    EXPECT_EQ(answers[2]["now"], "2027-01-01T00:00:00Z");
    EXPECT_EQ(answers[3]["ok"], false);
    EXPECT_EQ(answers[4]["ok"], false);
    // No countdown shown means that the gift is due, which is what lets the claim after it
    // succeed.
    EXPECT_EQ(answers[6]["value"], false);
    EXPECT_EQ(answers[7]["ok"], true);
    // The claim starts a countdown of 24 hours. One frame later slightly less than that is left,
    // and the part of a second is cut off.
    EXPECT_EQ(answers[9]["value"], "23:59:59");
    // While it falls the crate is moved by the physics. After the 1200 frames it has landed, which
    // makes it kinematic and leaves it with no velocity.
    EXPECT_EQ(answers[10]["value"], false);
    EXPECT_EQ(answers[12]["value"], true);
    EXPECT_EQ(answers[13]["value"], Json::array({0.0, 0.0, 0.0}));
}

}  // namespace
