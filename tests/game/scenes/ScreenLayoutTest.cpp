// The screens as a player reads them, from the scenes' layout and label tables: the mission's
// controls where a touch-screen shooter puts them on a screen of any shape, no two controls
// shown together on top of each other, and every control a player sees labelled in words (or
// a shape icon), never with its object's name.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/scene/SceneObjects.hpp"
#include "engine/scene/World.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/HoldButton.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/ScreenRect.hpp"
#include "engine/ui/Text.hpp"
#include "game/kit/OnScreenStick.hpp"
#include "game/scenes/GameSceneSet.hpp"
#include "game/scenes/SceneParts.hpp"
#include "game/shell/GameScenes.hpp"
#include "game/shell/menuManager.hpp"
#include "support/game/PlaySceneFixture.hpp"

namespace outpost::testing {
namespace {

using engine::GameObject;
using engine::ScreenRect;

// The sizes are only passed to the layout arithmetic; no window is opened or resized for them. The
// name becomes part of a GoogleTest test name, so it must be made of letters and digits.
struct Screen {
    const char* name;
    float width;
    float height;
};

// The reference screen, a 16:9 monitor and a tall phone held sideways.
const Screen kScreens[] = {{"Reference", 1280, 720}, {"FullHd", 1920, 1080}, {"Phone", 2400, 1080}};

// A region of the screen, as shares of its width and height from the top-left corner, that a
// widget's centre must fall in.
struct Region {
    // Edges, not sizes: right and bottom are measured from the same top-left corner as left and
    // top, so left must be below right and top below bottom.
    float left;
    float top;
    float right;
    float bottom;
};

// On the Phone screen of 2400 by 1080 this is x from 0 to 720 and y from 594 to 1080.
constexpr Region kBottomLeft{0.0f, 0.55f, 0.3f, 1.0f};
constexpr Region kBottomRight{0.62f, 0.5f, 1.0f, 1.0f};
// Regions may share ground. This one and kBottomRight both hold x 0.85 to 1.0 with y 0.5 to 0.75,
// so a pass here does not prove that a widget lies outside the other.
constexpr Region kRightEdge{0.85f, 0.25f, 1.0f, 0.75f};
constexpr Region kTopBar{0.0f, 0.0f, 1.0f, 0.1f};
constexpr Region kTopRightCorner{0.9f, 0.0f, 1.0f, 0.12f};
constexpr Region kTopLeftQuarter{0.0f, 0.0f, 0.25f, 0.5f};
constexpr Region kCentre{0.49f, 0.49f, 0.51f, 0.51f};

// Tests the centre alone, edges of the region included, so a large box may stick out of its region
// or even off the screen; onScreen checks the latter. A box at left 1180 with width 60 on a 1280
// screen has its centre at 1210 / 1280 = 0.945, inside kRightEdge.
bool within(const ScreenRect::Box& box, const Region& region, const Screen& screen) {
    const float x = (box.left + box.width / 2.0f) / screen.width;
    const float y = (box.top + box.height / 2.0f) / screen.height;
    return x >= region.left && x <= region.right && y >= region.top && y <= region.bottom;
}

// The comparisons are strict, so boxes that merely touch do not overlap: with one spanning 0 to
// 100 and the next starting at 100, 100 < 100 fails.
bool overlap(const ScreenRect::Box& a, const ScreenRect::Box& b) {
    return a.left < b.left + b.width && b.left < a.left + a.width && a.top < b.top + b.height &&
           b.top < a.top + a.height;
}

bool onScreen(const ScreenRect::Box& box, const Screen& screen) {
    return box.left >= 0.0f && box.top >= 0.0f && box.left + box.width <= screen.width &&
           box.top + box.height <= screen.height;
}

// Goes by the component alone; a button that is present but cannot be pressed still counts as a
// control.
bool isControl(const GameObject& object) {
    return object.getComponent<engine::Button>() || object.getComponent<engine::HoldButton>() ||
           object.getComponent<game::kit::OnScreenStick>();
}

// The controls shown below root, in hierarchy order.
void shownControls(GameObject& root, std::vector<GameObject*>& out) {
    // Root itself is neither tested nor listed, only what hangs below it. Found controls are
    // appended and out is never cleared, which lets a caller gather several roots into one list.
    for (engine::Transform* child : root.transform().children()) {
        GameObject& object = child->gameObject();
        // Skipping here also leaves out everything below a hidden object, so a closed panel adds
        // none of its buttons.
        if (!object.activeInHierarchy()) continue;
        if (isControl(object)) out.push_back(&object);
        // The walk goes on below a control too, so a control nested in another is listed after it.
        shownControls(object, out);
    }
}

// What a player reads on a control: its own words, its first shown child's, or a shape icon.
std::string wordsOn(const GameObject& object) {
    // An object's own text counts even while the object is hidden, whereas a child's text counts
    // only if the child is active in the hierarchy. Only direct children are looked at, so words
    // nested deeper are not found.
    if (const auto* text = object.getComponent<engine::Text>(); text && !text->text.empty()) return text->text;
    for (const engine::Transform* child : object.transform().children()) {
        const GameObject& below = child->gameObject();
        const auto* text = below.getComponent<engine::Text>();
        if (below.activeInHierarchy() && text && !text->text.empty()) return text->text;
    }
    // Last resort: the sprite's name stands for the icon. An empty result means that the player
    // has nothing to read.
    if (const auto* image = object.getComponent<engine::Image>(); image && !image->sprite.empty()) return image->sprite;
    return {};
}

class MissionScreen : public PlaySceneTest, public ::testing::WithParamInterface<Screen> {
protected:
    // The level is started once per test, and boxOf then works out its boxes for the screen under
    // test from that same scene.
    void SetUp() override { start(5); }
    [[nodiscard]] ScreenRect::Box boxOf(std::string_view name) const {
        const auto* rect = object(name).getComponent<ScreenRect>();
        // ASSERT_NE cannot be used in a function that returns a value, so the failure is recorded
        // here and an empty box lets the test carry on.
        EXPECT_NE(rect, nullptr) << name << " is not laid out";
        return rect ? rect->boxOn(GetParam().width, GetParam().height) : ScreenRect::Box{};
    }
};

struct Where {
    const char* object;
    Region region;
};

// The panels are listed beside the controls because boxOf asks for layout only, whether or not the
// object is shown.
const Where kMissionPlaces[] = {
    {"joystick", kBottomLeft},
    {"fire", kBottomRight},
    {"reload", kBottomRight},
    {"jump", kBottomRight},
    {"crounch", kBottomRight},
    {"run", kBottomRight},
    {"zoombtn", kRightEdge},
    {"nextWeapon", kRightEdge},
    {"timeTxt", kTopBar},
    {"healthImage", kTopBar},
    {"remainingEnemiesText", kTopBar},
    {"totalEnemiesText", kTopBar},
    {"pause_game", kTopRightCorner},
    {"minimapUi", kTopLeftQuarter},
    {"aimingCrosshair", kCentre},
    {"levelComplete", kCentre},
    {"levelFail", kCentre},
    {"levelPause", kCentre},
    {"rewardedpanel", kCentre},
    {"rateusPanel", kCentre},
};

// Both checks are needed: within places the centre, onScreen keeps all four edges inside the
// screen.
TEST_P(MissionScreen, PutsEachControlWhereATouchShooterHasIt) {
    for (const Where& where : kMissionPlaces) {
        EXPECT_TRUE(within(boxOf(where.object), where.region, GetParam())) << where.object;
        EXPECT_TRUE(onScreen(boxOf(where.object), GetParam())) << where.object;
    }
    // Fire is the largest of the combat buttons.
    for (const char* other : {"reload", "jump", "crounch", "run", "zoombtn", "nextWeapon"})
        EXPECT_GT(boxOf("fire").width, boxOf(other).width) << other;
}

TEST_P(MissionScreen, ShowsNoTwoControlsOnTopOfEachOther) {
    std::vector<GameObject*> controls;
    shownControls(object("canvasUi"), controls);
    // Guards against an empty or nearly empty list, with which the loops below would pass without
    // proving anything.
    ASSERT_GE(controls.size(), 10U);
    for (std::size_t i = 0; i < controls.size(); ++i) {
        // Boxes are looked up by name rather than through the pointer, so shown controls need
        // names of their own; two with one name would be measured as the same box.
        const ScreenRect::Box a = boxOf(controls[i]->name);
        EXPECT_TRUE(onScreen(a, GetParam())) << controls[i]->name;
        // Starting at i + 1 compares each pair once and never a control with itself; ten controls
        // make 45 pairs.
        for (std::size_t j = i + 1; j < controls.size(); ++j)
            EXPECT_FALSE(overlap(a, boxOf(controls[j]->name))) << controls[i]->name << " " << controls[j]->name;
    }
}

INSTANTIATE_TEST_SUITE_P(Screens, MissionScreen, ::testing::ValuesIn(kScreens),
                         [](const auto& info) { return std::string(info.param.name); });

// The end screens' rows and buttons, with the words a player reads there.
TEST_F(PlaySceneTest, TheEndScreensLabelTheirRowsAndButtons) {
    start(2);
    // Paths are resolved below the object "screens".
    const std::vector<std::pair<std::string, std::string>> expected{
        {"levelComplete/title", "LEVEL COMPLETE"},
        {"levelComplete/killsCaption", "KILLS"},
        {"levelComplete/headShotsCaption", "HEAD SHOTS"},
        {"levelComplete/totalCaption", "TOTAL"},
        {"levelComplete/Home", "HOME"},
        {"NextLevel", "NEXT LEVEL"},
        {"levelFail/Retry", "RETRY"},
        {"levelPause/resume_game", "RESUME"},
        {"rewardedpanel/watchVideo", "WATCH A VIDEO TO CONTINUE"}};
    for (const auto& [path, words] : expected) {
        const GameObject* found = game::scenes::findBelow(object("screens"), path);
        // A missing path ends the test, since the next line dereferences the result; wrong words
        // only record a failure and the remaining rows are still checked.
        ASSERT_NE(found, nullptr) << path;
        EXPECT_EQ(wordsOn(*found), words) << path;
    }
}

// Every control shown on each screen of the game carries words or an icon a player reads,
// never the name the code knows it by.
class Labels : public ::testing::Test {
protected:
    Labels() { game::scenes::registerGameScenes(world); }
    // The screen argument only names the step in failure messages; what is examined is whatever
    // the world shows at the time of the call.
    void expectLabelled(const char* screen) {
        std::vector<GameObject*> controls;
        for (GameObject* root : world.rootObjects())
            shownControls(*root, controls);
        EXPECT_FALSE(controls.empty()) << screen;
        for (const GameObject* control : controls) {
            const std::string words = wordsOn(*control);
            EXPECT_FALSE(words.empty()) << screen << ": " << control->name;
            // The comparison is case-sensitive: a control named accept may read "ACCEPT" but not
            // "accept".
            EXPECT_NE(words, control->name) << screen;
        }
    }
    // A failed ASSERT leaves only this helper, not the test that called it. The two frames let the
    // click take effect before the next look at the screen.
    void tap(std::string_view name) {
        GameObject* found = engine::findAnyObject(world, name);
        ASSERT_NE(found, nullptr) << name;
        ASSERT_TRUE(found->getComponent<engine::Button>()->click()) << name;
        world.frames(2);
    }

    TestWorld world;
};

// One continuous walk, so the order matters: each tap needs the screen that the steps before it
// opened.
TEST_F(Labels, OnEveryScreenFromTheStartUpToTheStore) {
    world.scenes().loadSceneNow(game::shell::kStartupSceneIndex);
    world.frames(2);
    expectLabelled("consent");
    tap("accept");
    // 240 frames, four seconds at sixty a second, outlast the three-second wait between consent
    // and the menu.
    world.frames(4 * 60);
    expectLabelled("main screen");
    tap("setting_panel");
    expectLabelled("settings");
    tap("Close_setting_panel");
    tap("showQuitPanel");
    expectLabelled("quit dialog");
    tap("quitno");
    tap("menuPlay");
    expectLabelled("mode screen");
    tap("mode1");
    world.frames(7 * 60);
    expectLabelled("level page");
    tap("mode1Levels[0]");
    expectLabelled("store, owned");
    tap("nextBtn");
    tap("nextBtn");
    expectLabelled("store, for sale");
}

TEST_F(Labels, TheModeCardsStandSideBySide) {
    world.scenes().loadSceneNow(game::shell::kMenuSceneIndex);
    world.frames(1);
    std::vector<ScreenRect::Box> cards;
    for (const char* mode : {"mode1", "mode2", "mode3"}) {
        const auto* rect = engine::findAnyObject(world, mode)->getComponent<ScreenRect>();
        ASSERT_NE(rect, nullptr) << mode;
        cards.push_back(rect->boxOn(ScreenRect::kReferenceWidth, ScreenRect::kReferenceHeight));
    }
    // Each card is compared with the one before it, so the order of the names above is also the
    // order from left to right. The strict test demands a gap: after a card at 100 with width 300,
    // the next must start beyond 400.
    for (std::size_t i = 1; i < cards.size(); ++i) {
        EXPECT_EQ(cards[i].top, cards[0].top);
        EXPECT_GT(cards[i].left, cards[i - 1].left + cards[i - 1].width);
    }
}

}  // namespace
}  // namespace outpost::testing
