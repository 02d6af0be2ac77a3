// The automation driver against lines meant to break it: each is answered with one refusal
// and the driver answers the next command as before; and its commands in a small scene of
// menu parts, with no mission in the world.

#include <cstdlib>
#include <filesystem>
#include <ostream>
#include <sstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "apps/driver/Driver.hpp"
#include "engine/media/Animator.hpp"
#include "engine/media/AudioSource.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Scrollbar.hpp"
#include "game/shell/MenuLinks.hpp"
#include "game/shell/QuitDialog.hpp"
#include "game/shell/SettingsPanel.hpp"
#include "game/shell/SharedState.hpp"
#include "game/shell/gamePlayManager.hpp"
#include "game/shell/loading.hpp"
#include "game/shell/menuManager.hpp"
#include "support/ChildProcess.hpp"
#include "support/ScratchFolderTest.hpp"
#include "support/TestWorld.hpp"

namespace {

namespace fs = std::filesystem;
using Json = nlohmann::json;

// Tests the automation driver from two sides. One group starts the game's binary as a child
// process, hands it command lines as input and parses each output line as JSON, so a crash or a
// lost answer shows in the status or the count. The other builds a small scene in a test world and
// talks to a driver object directly, which lets a test compare the answers with the components
// that the commands touched. Most of those tests call answer with a single line; the quit tests go
// through run and the streams, because there it matters where reading stops.
constexpr std::size_t kMaxLineBytes = std::size_t{1} << 20;
// Runs a frame, so its answer shows the game still going.
const std::string kGood = "{\"cmd\":\"frames\",\"n\":1}";

std::string repeated(const std::string& text, std::size_t times) {
    std::string out;
    for (std::size_t i = 0; i < times; ++i)
        out += text;
    return out;
}

// A frames command of depth levels: arrays nested in member, or objects when objects is set.
// Reading "n" copies the value recursively, as deep as it goes.
std::string nested(const std::string& member, std::size_t depth, bool objects = false) {
    // The command object is itself the first level, so the value gets one level less: depth 65
    // gives 64 arrays inside one object. The array form needs a depth of at least 2, as depth 1
    // would leave the member without a value.
    const std::size_t inner = depth - 1;
    // Empty brackets are already a whole value, but an object member needs one, hence the 0 in the
    // middle: two inner levels give {"a":{"a":0}}.
    const std::string value = objects ? repeated("{\"a\":", inner) + "0" + std::string(inner, '}')
                                      : std::string(inner, '[') + std::string(inner, ']');
    return "{\"cmd\":\"frames\",\"" + member + "\":" + value + "}";
}

// A state command of exactly bytes bytes.
std::string padded(std::size_t bytes) {
    // The 2 taken off below is the closing quote and brace. The head is 22 bytes long, so bytes
    // must be at least 24 or the unsigned subtraction wraps; for 1048576 bytes the filler is
    // 1048552 characters.
    const std::string head = "{\"cmd\":\"state\",\"pad\":\"";
    return head + std::string(bytes - head.size() - 2, 'x') + "\"}";
}

// Runs the driver in a process of its own, with the data folder inside the test's scratch folder.
// It has the same short name as outpost::apps::Driver, which is why that one is written in full
// further down.
class Driver : public outpost::testing::ScratchFolderTest {
protected:
    // The driver's answers, one parsed object per output line.
    std::vector<Json> drive(const std::string& input) {
        // The whole input is handed over at once, so the child must get through every line and
        // then end with status 0 when the input runs out.
        const auto child = outpost::testing::runProcess(
            {OUTPOST_BINARY, "play", "--driver", "--data", (root / "data").string()}, root, input);
        // An EXPECT, since GoogleTest's ASSERT macros cannot be used in a function that returns a
        // value. The child's error text is added to the failure.
        EXPECT_EQ(child.status, 0) << child.err;
        std::vector<Json> answers;
        std::istringstream out(child.out);
        // Parsing is told not to throw: an output line that is not JSON becomes a discarded value,
        // which still counts as an answer when a test checks the size.
        for (std::string line; std::getline(out, line);)
            answers.push_back(Json::parse(line, nullptr, false));
        return answers;
    }

    // A folder where the settings file should be: the store cannot write, so keeps values in memory.
    void makeStoreUnwritable() { fs::create_directories(root / "data" / "settings.sqlite3"); }
};

// One line the driver must refuse, without its line end, which the test adds.
struct BadLine {
    const char* name;
    std::string line;
    // A part of the error that says what was wrong.
    std::string error;
    // Set for a case whose command fails only because the settings cannot be written; the line
    // itself is well formed.
    bool unwritableStore = false;
};

// GoogleTest calls this when it prints a parameter, so a failure shows the case's name instead of
// the raw bytes of the struct.
void PrintTo(const BadLine& bad, std::ostream* out) { *out << bad.name; }

// Joins the child process fixture with a parameter, so each case gets a scratch folder and a child
// of its own.
class BadLines : public Driver, public ::testing::WithParamInterface<BadLine> {};

TEST_P(BadLines, AreRefusedOnceAndTheNextCommandIsAnswered) {
    // Has to come before the child starts, so that the folder is already in the way when the
    // settings store is opened.
    if (GetParam().unwritableStore) makeStoreUnwritable();
    const auto answers = drive(GetParam().line + "\n" + kGood + "\n");
    // Exactly two: an overlong line must not be answered piece by piece, and the good command must
    // not be swallowed with it. Stops here otherwise, as the checks below index both answers.
    ASSERT_EQ(answers.size(), 2u);
    EXPECT_EQ(answers[0]["ok"], false) << answers[0].dump();
    // Reading the error as a string would throw for another type, so the type is settled first.
    ASSERT_TRUE(answers[0]["error"].is_string()) << answers[0].dump();
    EXPECT_NE(answers[0]["error"].get<std::string>().find(GetParam().error), std::string::npos) << answers[0].dump();
    EXPECT_EQ(answers[1]["ok"], true) << answers[1].dump();
    // The frame ran in the scene the game starts in, so the refused line did not move it
    // elsewhere.
    EXPECT_EQ(answers[1]["scene"], "startup");
}

// Depth 65 is the first one over the limit of 64, while 60000 levels would also show a reader that
// recurses before it checks the depth. The padded line has 3145728 bytes, three times the limit.
// The two frame counts lie on either side of 0 to 216000. The last case alone sets
// unwritableStore. The lambda turns each name into a part of the test's name, so names must be
// unique and made of letters, digits or underscores.
INSTANTIATE_TEST_SUITE_P(
    Driver, BadLines,
    ::testing::Values(BadLine{"NestedOneTooDeep", nested("n", 65), "nested deeper than 64"},
                      BadLine{"NestedSixtyThousandDeep", nested("n", 60000), "nested deeper than 64"},
                      BadLine{"ObjectsNestedSixtyThousandDeep", nested("n", 60000, true), "nested deeper than 64"},
                      BadLine{"LongerThanOneMebibyte", padded(3 * kMaxLineBytes), "longer than 1048576 bytes"},
                      BadLine{"NotJson", "this is not json", "not a JSON object"},
                      BadLine{"NotAnObject", "[1,2]", "a command is a JSON object"},
                      BadLine{"HugeFrameCount", "{\"cmd\":\"frames\",\"n\":1000000000}", "from 0 to 216000"},
                      BadLine{"NegativeFrameCount", "{\"cmd\":\"frames\",\"n\":-1}", "from 0 to 216000"},
                      BadLine{"SettingThatCannotBeSaved",
                              "{\"cmd\":\"setpref\",\"key\":\"cash\",\"type\":\"int\",\"value\":5}",
                              "could not be saved", true}),
    [](const auto& info) { return std::string(info.param.name); });

// The counterpart of the refusals: input that goes exactly up to a limit, or only looks as if it
// went over, must succeed.
TEST_F(Driver, LinesAtTheLimitsAreAnswered) {
    // The 100 opening brackets are inside a string and so are no nesting. The escaped quote after
    // them must not end the string either; a depth check that missed one of these rules would
    // refuse the line.
    const std::string bracketsInText =
        "{\"cmd\":\"setpref\",\"key\":\"k\",\"type\":\"text\",\"value\":\"" + std::string(100, '[') + "\\\"\"}";
    // In order: 64 levels of arrays, 64 levels of objects, a line of exactly 1048576 bytes, the
    // brackets in text and a frame count of 0. The third line ends in a carriage return and a line
    // feed, so the line end must not count towards the limit. The nested commands carry no "n" and
    // are still expected to succeed.
    const auto answers = drive(nested("x", 64) + "\n" + nested("y", 64, true) + "\n" + padded(kMaxLineBytes) + "\r\n" +
                               bracketsInText + "\n" + "{\"cmd\":\"frames\",\"n\":0}\n");
    ASSERT_EQ(answers.size(), 5u);
    for (const Json& answer : answers)
        EXPECT_EQ(answer["ok"], true) << answer.dump();
}

// Notes the frames in which a key went down and came up ("down 1", "up 2").
class KeyWatch : public outpost::engine::Component {
public:
    // The key to watch, by the input's own name for it; a test may change it between commands.
    std::string key;
    std::vector<std::string> seen;

    void update() override {
        // Counted before the key is read, so the first update is frame 1.
        ++frame_;
        const auto& input = world().input();
        if (input.getKeyDown(key)) seen.push_back("down " + std::to_string(frame_));
        if (input.getKeyUp(key)) seen.push_back("up " + std::to_string(frame_));
    }

private:
    // Counts this component's own updates. The key test compares it with the world's frameCount,
    // so the two must keep step from the world's first frame.
    int frame_ = 0;
};

// Asks to end the application in its given frame, as a quit button would.
class QuitTimer : public outpost::engine::Component {
public:
    // A frameCount of the world; the default -1 matches no frame, so the timer stays silent in
    // tests that do not set it.
    long quitInFrame = -1;

    void update() override {
        // Compares for equality, so it asks in that single frame and not again in later ones.
        if (time().frameCount == quitInFrame) world().quitter().quit();
    }
};

// A scene of menu parts: buttons, a scroll bar, an animator, a speaker, the settings panel,
// the quit dialog and the links; no mission and no player.
void buildMenuParts(outpost::engine::World& world) {
    using namespace outpost::engine;
    world.createObject("play").addComponent<Button>();
    // Shows that a button can be visible and yet not usable, which the shown command reports
    // separately.
    world.createObject("locked").addComponent<Button>().interactable = false;
    world.createObject("title");
    // 0.25, like the 0.5 volume below, is exact in binary, so the float comes back from JSON equal
    // to the number the tests write.
    world.createObject("levels").addComponent<Scrollbar>().setValue(0.25f);
    world.createObject("door").addComponent<Animator>();
    auto& speaker = world.createObject("speaker").addComponent<AudioSource>();
    speaker.clip = AudioClip{"click", 0.1f};
    speaker.volume = 0.5f;
    // Keeps the speaker silent until a test plays it; otherwise the clip could turn up in the
    // audio answer without the test's doing.
    speaker.playOnAwake = false;
    world.createObject("keys").addComponent<KeyWatch>().key = outpost::game::shell::menuManager::kBackKey;
    world.createObject("timer").addComponent<QuitTimer>();

    GameObject& menu = world.createObject("menu");
    GameObject& panel = world.createObject("settingsPanel");
    // Starts hidden, so a test can see the settings panel's commands show it and hide it again.
    panel.setActive(false);
    menu.addComponent<outpost::game::shell::SettingsPanel>().settingPanel = panel.ref();
    auto& quit = menu.addComponent<outpost::game::shell::QuitDialog>();
    menu.addComponent<outpost::game::shell::MenuLinks>();
    // The capture refers to the dialog component itself, not to a local that ends with this
    // function. Button and dialog belong to the same scene, and tapping this button must end the
    // run just as calling the dialog does.
    world.createObject("quitYes").addComponent<Button>().onClick.addListener([&quit] { quit.quitYes(); });
}

// Runs the driver inside the test's own process, on a world whose only scene is the one above.
// There is no child process, so tests can prepare components before a command and look at them
// after it.
class DriverInAScene : public ::testing::Test {
protected:
    DriverInAScene() {
        // The index 0 and this name are what the driver's answers must report; one test also loads
        // the same index again to get fresh objects.
        world.scenes().registerScene(0, "menuParts", buildMenuParts);
        world.scenes().loadSceneNow(0);
    }

    // Goes straight to the answer and leaves the two streams untouched.
    Json ask(const std::string& line) { return driver.answer(line); }
    template <class T>
    T& partOf(const char* name) {
        // Meant for names that buildMenuParts creates, with a component type it gives them. The
        // reference belongs to the current scene, so it has to be fetched again after a load.
        return *world.find(name)->getComponent<T>();
    }

    outpost::testing::TestWorld world;
    std::istringstream in;
    std::ostringstream out;
    // Declared last because it is built from the world and both streams, which must exist before
    // it and outlive it.
    outpost::apps::Driver driver{world, nullptr, in, out};
};

TEST_F(DriverInAScene, AKeyGoesDownForOneFrameAndUpInTheNextByItsNameInAnyCase) {
    // Left is the name sent in the command, right the name the watcher asks the input for. A bare
    // letter or digit is translated on the way: "a" reaches "A" and "7" reaches "Alpha7".
    const std::pair<const char*, const char*> names[] = {
        {"escape", "Escape"},   {"ESCAPE", "Escape"}, {"a", "A"},           {"7", "Alpha7"},
        {"Keypad8", "Keypad8"}, {"space", "Space"},   {"return", "Return"}, {"UpArrow", "UpArrow"}};
    auto& watch = partOf<KeyWatch>("keys");
    for (const auto& [name, key] : names) {
        SCOPED_TRACE(name);
        // One watcher serves all the cases, so it gets the new key and loses its old notes before
        // each command.
        watch.key = key;
        watch.seen.clear();
        // Read anew for each case, because every earlier key command has moved the count on by two
        // frames.
        const long before = world.time().frameCount;
        const Json answer = ask(Json{{"cmd", "key"}, {"name", name}}.dump());
        EXPECT_EQ(answer["ok"], true) << answer.dump();
        EXPECT_EQ(answer["scene"], "menuParts");
        EXPECT_EQ(world.time().frameCount, before + 2);
        // With 4 frames behind it, the command must leave exactly "down 5" and "up 6". The whole
        // list is compared, so a second press or a late release fails too.
        const long down = before + 1;
        EXPECT_EQ(watch.seen,
                  (std::vector<std::string>{"down " + std::to_string(down), "up " + std::to_string(down + 1)}));
    }
}

TEST_F(DriverInAScene, NewCommandsGiveWhatTheSceneShows) {
    world.media().renderSettings.ambientLight = {0.5f, 0.25f, 0.0f, 1.0f};
    // Whole answers are compared, so a member too many fails as well: "title" has no button, and
    // its answer must therefore leave out "interactable".
    const std::pair<const char*, Json> cases[] = {
        {R"({"cmd":"shown","object":"play"})", {{"ok", true}, {"shown", true}, {"interactable", true}}},
        {R"({"cmd":"shown","object":"locked"})", {{"ok", true}, {"shown", true}, {"interactable", false}}},
        {R"({"cmd":"shown","object":"title"})", {{"ok", true}, {"shown", true}}},
        {R"({"cmd":"scroll","object":"levels"})", {{"ok", true}, {"value", 0.25}}},
        {R"({"cmd":"ambient"})", {{"ok", true}, {"ambientLight", {0.5, 0.25, 0.0, 1.0}}}},
        {R"({"cmd":"quit"})", {{"ok", true}, {"quit", true}}}};
    for (const auto& [line, expected] : cases)
        EXPECT_EQ(ask(line), expected) << line;
}

TEST_F(DriverInAScene, RefusalsSayWhatIsMissing) {
    // A missing object and an object without the wanted part give different errors, and so do a
    // key that is unknown and one that is not given, which is quoted as an empty name. The last
    // entries ask for a player, an enemy and a manager that this scene does not have.
    const std::pair<const char*, const char*> cases[] = {
        {R"({"cmd":"key","name":"f13"})",
         "unknown key \"f13\": a letter, a digit, keypad0 to keypad9 or one of escape"},
        {R"({"cmd":"key"})", "unknown key \"\""},
        {R"({"cmd":"key","name":"escape","dt":0})", "\"dt\" must be a number of seconds > 0"},
        {R"({"cmd":"scroll","object":"nowhere"})", "no object named \"nowhere\""},
        {R"({"cmd":"scroll","object":"play"})", "\"play\" has no scroll bar"},
        {R"({"cmd":"animator","object":"nowhere"})", "no object named \"nowhere\""},
        {R"({"cmd":"animator","object":"play"})", "\"play\" has no animator"},
        {R"({"cmd":"events"})", "this run records no analytics events"},
        {R"({"cmd":"player"})", "no live player"},
        {R"({"cmd":"hit","enemy":1,"damage":10,"distance":2,"part":"head"})", "no live enemy 1"},
        {R"({"cmd":"get","field":"gamePlayManager.remainingEnemies"})", "no live gamePlayManager"}};
    for (const auto& [line, error] : cases) {
        const Json answer = ask(line);
        EXPECT_EQ(answer["ok"], false) << line;
        // Falls back to an empty string when there is no error member, so the check fails with the
        // answer printed instead of throwing.
        EXPECT_NE(answer.value("error", "").find(error), std::string::npos) << line << " -> " << answer.dump();
    }
}

TEST_F(DriverInAScene, AnimatorAudioAndLinksAnswerOnlyWhatIsNewSinceTheirPreviousCall) {
    auto& door = partOf<outpost::engine::Animator>("door");
    // Two plays before the first question: both must be listed in order, though only the later one
    // is current.
    door.play("open");
    door.play("close");
    const std::string animator = R"({"cmd":"animator","object":"door"})";
    EXPECT_EQ(ask(animator),
              (Json{{"ok", true}, {"enabled", true}, {"current", "close"}, {"played", {"open", "close"}}}));
    door.play("idle");
    // A disabled animator still answers, and what it played before it was disabled is still new.
    door.setEnabled(false);
    EXPECT_EQ(ask(animator), (Json{{"ok", true}, {"enabled", false}, {"current", "idle"}, {"played", {"idle"}}}));
    // With nothing new the list is empty but present.
    EXPECT_EQ(ask(animator)["played"], Json::array());

    partOf<outpost::engine::AudioSource>("speaker").play();
    // This call names its method under "name" and the ones below use "target"; both spellings must
    // work. It comes after the clip was started, so the answer shows a listener volume of 0 beside
    // the clip's own volume of 0.5.
    EXPECT_EQ(ask(R"({"cmd":"call","name":"SettingsPanel.soundOnofff"})"), (Json{{"ok", true}}));
    const Json click = {{"clip", "click"}, {"volume", 0.5}, {"source", "speaker"}};
    EXPECT_EQ(ask(R"({"cmd":"audio"})"), (Json{{"ok", true}, {"listenerVolume", 0.0}, {"played", {click}}}));
    EXPECT_EQ(ask(R"({"cmd":"audio"})")["played"], Json::array());

    ask(R"({"cmd":"call","target":"MenuLinks.rateUs"})");
    ask(R"({"cmd":"call","target":"MenuLinks.policyLink"})");
    const std::string links = R"({"cmd":"links"})";
    // In the order of the calls above: rateUs opens the store link, policyLink the policy link.
    const Json firstLinks = {outpost::game::shell::gamePlayManager::kDefaultStoreLink,
                             outpost::game::shell::loading::kDefaultPolicyLink};
    EXPECT_EQ(ask(links), (Json{{"ok", true}, {"links", firstLinks}}));
    ask(R"({"cmd":"call","target":"MenuLinks.moreGames"})");
    EXPECT_EQ(ask(links)["links"], Json::array({outpost::game::shell::MenuLinks::kDefaultDeveloperLink}));
    EXPECT_EQ(ask(links)["links"], Json::array());
}

TEST_F(DriverInAScene, AnAnimatorOfANewSceneStartsItsOwnRecord) {
    partOf<outpost::engine::Animator>("door").play("open");
    const std::string animator = R"({"cmd":"animator","object":"door"})";
    // Marks "open" as already answered, which is the state the reload has to clear.
    ask(animator);
    // Builds a second "door" with an animator of its own. Had the driver kept its count of one
    // answered play by object name, it would skip the new animator's first play, "shut".
    world.scenes().loadSceneNow(0);
    partOf<outpost::engine::Animator>("door").play("shut");
    EXPECT_EQ(ask(animator)["played"], Json::array({"shut"}));
}

TEST_F(DriverInAScene, MenuPartsAreReachedByNameAndTheAbsentOnesSayTheyAreNotLive) {
    // The order matters: the panel is opened, seen, closed and seen hidden, and the field is set
    // before it is read back.
    const std::pair<const char*, Json> live[] = {
        {R"({"cmd":"call","target":"SettingsPanel.setting_panel"})", {{"ok", true}}},
        {R"({"cmd":"shown","object":"settingsPanel"})", {{"ok", true}, {"shown", true}}},
        {R"({"cmd":"call","target":"SettingsPanel.Close_setting_panel"})", {{"ok", true}}},
        {R"({"cmd":"shown","object":"settingsPanel"})", {{"ok", true}, {"shown", false}}},
        {R"({"cmd":"set","field":"SettingsPanel.isSoundOff","value":true})", {{"ok", true}}},
        {R"({"cmd":"get","field":"SettingsPanel.isSoundOff"})", {{"ok", true}, {"value", true}}}};
    for (const auto& [line, expected] : live)
        EXPECT_EQ(ask(line), expected) << line;

    // Each pair is a call and the class that must be named as not live. The calls are known to the
    // driver, so the answer has to blame the absent object and not the name.
    const std::pair<std::string, const char*> absent[] = {{"menuManager.menuPlay", "menuManager"},
                                                          {"menuManager.mode1", "menuManager"},
                                                          {"menuManager.levelsNext", "menuManager"},
                                                          {"menuManager.backtoMenu", "menuManager"},
                                                          {"menuManager.startToLoading", "menuManager"},
                                                          {"menuManager.hideGlow2", "menuManager"},
                                                          {"menuManager.activeLevelIs1", "menuManager"},
                                                          {"menuManager.modestolevels", "menuManager"},
                                                          {"CashVideoOffer.addCashVideo", "CashVideoOffer"},
                                                          {"CashVideoOffer.closeRewardPanel", "CashVideoOffer"},
                                                          {"FiringPreview.firePistol", "FiringPreview"},
                                                          {"loading.accept", "loading"},
                                                          {"loading.policy_func", "loading"}};
    for (const auto& [name, className] : absent) {
        const Json answer = ask(Json{{"cmd", "call"}, {"target", name}}.dump());
        EXPECT_EQ(answer["error"], "no live " + std::string(className) + " (is its scene running?)") << name;
    }
    // Reading a field must give the same error as calling a method when the object is absent.
    for (const char* field : {"a", "b", "c", "autolevelMod", "autolevelMod1", "autolevelMod2"}) {
        const Json answer = ask(Json{{"cmd", "get"}, {"field", "menuManager." + std::string(field)}}.dump());
        EXPECT_EQ(answer["error"], "no live menuManager (is its scene running?)") << field;
    }
}

TEST_F(DriverInAScene, StateAndTheFrameCommandsReportTheSceneWithoutMissionFields) {
    // One command that only reports and two that run frames: all three must describe the scene in
    // the same way.
    for (const char* line : {R"({"cmd":"state"})", R"({"cmd":"frames","n":3})", R"({"cmd":"key","name":"escape"})"}) {
        const Json answer = ask(line);
        EXPECT_EQ(answer["ok"], true) << line;
        EXPECT_EQ(answer["scene"], "menuParts") << line;
        EXPECT_EQ(answer["index"], 0) << line;
        for (const char* missing : {"remainingEnemies", "IsLevelComplete", "hitPoints", "level", "mode", "totalTime"})
            EXPECT_FALSE(answer.contains(missing)) << line << " -> " << answer.dump();
    }
    // No enemies is an ordinary answer with an empty list, unlike the refusal for one enemy asked
    // for by number.
    EXPECT_EQ(ask(R"({"cmd":"enemies"})"), (Json{{"ok", true}, {"enemies", Json::array()}}));
    // Asking must not change the world: none of the commands above may have created the shared
    // state just to read it.
    EXPECT_EQ(world.findObjectOfType<outpost::game::shell::SharedState>(), nullptr);
}

// A world with no scene loaded is still a valid thing to ask about: the command succeeds, and name
// and index are null.
TEST(DriverWithoutAScene, ReportsNoScene) {
    outpost::testing::TestWorld world;
    std::istringstream in;
    std::ostringstream out;
    outpost::apps::Driver driver(world, nullptr, in, out);
    const Json answer = driver.answer(R"({"cmd":"state"})");
    EXPECT_EQ(answer["ok"], true);
    EXPECT_TRUE(answer["scene"].is_null());
    EXPECT_TRUE(answer["index"].is_null());
}

// A command that ends the run, either by itself or because the game asks to quit while its frames
// run.
struct QuitCase {
    const char* name;
    std::string line;
    // The frame in which the game asks to end by itself, or -1.
    long quitInFrame = -1;
};

// As for BadLine, prints the case by its name only.
void PrintTo(const QuitCase& quit, std::ostream* out) { *out << quit.name; }

class QuitRequests : public DriverInAScene, public ::testing::WithParamInterface<QuitCase> {};

TEST_P(QuitRequests, EndTheRunWithAQuitAnswerAndStatusZeroAndNothingMoreIsRead) {
    // Set before run, which does not return until the session is over.
    partOf<QuitTimer>("timer").quitInFrame = GetParam().quitInFrame;
    const std::string unread = R"({"cmd":"state"})";
    // The first command runs no frames, so it proves that the loop answers normally without
    // bringing the timer's frame any closer.
    in.str(R"({"cmd":"frames","n":0})"
           "\n" +
           GetParam().line + "\n" + unread + "\n");
    EXPECT_EQ(driver.run(), 0);
    std::istringstream answers(out.str());
    std::vector<Json> lines;
    for (std::string line; std::getline(answers, line);)
        lines.push_back(Json::parse(line));
    ASSERT_EQ(lines.size(), 2u) << out.str();
    EXPECT_EQ(lines[0]["ok"], true);
    // The full comparison leaves no room for scene fields: a frames or key command cut short by a
    // quit answers as the quit command does.
    EXPECT_EQ(lines[1], (Json{{"ok", true}, {"quit", true}}));
    std::string rest;
    // Reads on from where the driver stopped. Getting the third line whole means that the driver
    // took nothing from the stream after the quitting command.
    std::getline(in, rest);
    EXPECT_EQ(rest, unread);
    // The frames stop in the frame that asked.
    EXPECT_LE(world.time().frameCount, std::max(GetParam().quitInFrame, 2L));
}

// The first three cases keep -1 and may use at most 2 frames. The fourth asks for 1000 frames and
// must stop by frame 30. In the last, the quit comes in frame 1, the one in which the key goes
// down.
INSTANTIATE_TEST_SUITE_P(
    Driver, QuitRequests,
    ::testing::Values(QuitCase{"QuitCommand", R"({"cmd":"quit"})"},
                      QuitCase{"QuitButtonTapped", R"({"cmd":"tap","object":"quitYes"})"},
                      QuitCase{"QuitDialogCalled", R"({"cmd":"call","target":"QuitDialog.quitYes"})"},
                      QuitCase{"GameQuitsDuringFrames", R"({"cmd":"frames","n":1000})", 30},
                      QuitCase{"GameQuitsAsTheKeyGoesDown", R"({"cmd":"key","name":"escape"})", 1}),
    [](const auto& info) { return std::string(info.param.name); });

}  // namespace
