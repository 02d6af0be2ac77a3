// A desktop's keyboard, mouse and game pad play a mission as its touch controls do: each row
// hands the controls a few window events at level 1, runs a frame, and reads what the game
// saw change.

#include <functional>
#include <ostream>
#include <string>
#include <vector>

#include <gtest/gtest.h>

#include "apps/window/WindowControls.hpp"
#include "engine/input/Input.hpp"
#include "game/combat/InputControl.hpp"
#include "game/kit/KitCamera.hpp"
#include "game/kit/OnScreenStick.hpp"
#include "render/WindowEvent.hpp"
#include "support/CaseNames.hpp"
#include "support/game/PlaySceneFixture.hpp"

namespace outpost::testing {
namespace {

using Event = render::WindowEvent;
using Kind = Event::Kind;

// Fields not set here or by the builders below keep the defaults of WindowEvent.
Event event(Kind kind, std::string name = {}) {
    Event e;
    e.kind = kind;
    e.name = std::move(name);
    return e;
}
Event key(std::string name, bool down) {
    Event e = event(Kind::Key, std::move(name));
    e.down = down;
    return e;
}
// Button 1 is the left one and 3 the right one, as the rows use them. A press with taken set
// belongs to an on-screen widget, and the rows expect neither fire nor a turning view from it.
Event mouseButton(int button, bool down, bool taken = false) {
    Event e = event(Kind::PointerButton);
    e.button = button;
    e.down = down;
    e.takenByWidgets = taken;
    return e;
}
// Only the relative movement is filled in, because the look rows depend on how far the pointer
// went and not on where it is.
Event mouseMove(float dx, float dy) {
    Event e = event(Kind::PointerMove);
    e.dx = dx;
    e.dy = dy;
    return e;
}
// The axis value travels in x, the field that holds a position for pointer events.
Event padAxis(std::string name, float value) {
    Event e = event(Kind::PadAxis, std::move(name));
    e.x = value;
    return e;
}
Event padButton(std::string name, bool down) {
    Event e = event(Kind::PadButton, std::move(name));
    e.down = down;
    return e;
}

// The instance is looked up on each call, so the readers in the table hold no pointer and work
// with the world that the running test has just started.
game::combat::InputControl& input() { return *game::combat::InputControl::instance(); }
game::kit::KitCamera& camera() { return *input().gameObject().getComponentInChildren<game::kit::KitCamera>(); }

// One row of the table. The test compares a difference, the reading after the frame less the
// reading before the events, so a row doesn't depend on the starting yaw or pitch.
struct Case {
    const char* name;
    std::vector<Event> events;
    // What the game shows of the control, read before the events and after the frame.
    std::function<float(engine::World&)> read;
    // How much that reading changes; a pixel of look turns the view by the camera's sensitivity.
    float change;
    // When true, change counts pixels and is multiplied by the camera's sensitivity: 25 pixels
    // expect a turn of 25 times that value. When false, change is compared as it stands.
    bool inSensitivity = false;
    // Seconds of the logic frame after the events, which a held pad stick acts over.
    float seconds = 1.0f / 60.0f;
};

// gtest finds this by argument lookup and prints the row's name where it would otherwise dump the
// bytes of the struct.
void PrintTo(const Case& row, std::ostream* out) { *out << row.name; }

// Flags become 0 or 1, so that switches, sticks and angles can all be subtracted in the same way.
float held(bool value) { return value ? 1.0f : 0.0f; }

const auto fireHold = [](engine::World&) { return held(input().fireHold); };
const auto reloadPress = [](engine::World&) { return held(input().reloadPress); };
const auto backKey = [](engine::World& w) { return held(w.input().getKey("Escape")); };
const auto yaw = [](engine::World&) { return camera().yaw(); };
const auto pitch = [](engine::World&) { return camera().pitch(); };
const auto stickAcross = [](engine::World&) { return input().joystick->horizontal(); };
const auto stickAlong = [](engine::World&) { return input().joystick->vertical(); };

// Rows expecting 0 check that an input is undone or ignored, such as W pressed and released before
// the frame, or an axis at 0.05 that counts as rest. Signs turn over in places: a drag 10 pixels
// down lowers the pitch, and lefty at -1 gives a vertical of 1. The right pad stick expects 300
// pixels' worth of turning in half a second, so a full push turns like 600 pixels a second.
const Case kCases[] = {
    {"WWalksForward", {key("W", true)}, [](engine::World&) { return input().moveYButton; }, 1.0f},
    {"SWalksBack", {key("S", true)}, [](engine::World&) { return input().moveYButton; }, -1.0f},
    {"AStrafesLeft", {key("A", true)}, [](engine::World&) { return input().moveXButton; }, -1.0f},
    {"DStrafesRight", {key("D", true)}, [](engine::World&) { return input().moveXButton; }, 1.0f},
    {"WReleasedStops", {key("W", true), key("W", false)}, [](engine::World&) { return input().moveYButton; }, 0.0f},
    {"EscapeIsTheBackKey", {key("Escape", true)}, backKey, 1.0f},
    {"LeftButtonFires", {mouseButton(1, true)}, fireHold, 1.0f},
    {"LeftButtonReleasedStopsFiring", {mouseButton(1, true), mouseButton(1, false)}, fireHold, 0.0f},
    {"ALeftPressOnAWidgetDoesNotFire", {mouseButton(1, true, true)}, fireHold, 0.0f},
    {"RReloads", {key("R", true)}, reloadPress, 1.0f},
    {"RightDragTurns", {mouseButton(3, true), mouseMove(25.0f, 0.0f)}, yaw, 25.0f, true},
    {"RightDragDownLooksDown", {mouseButton(3, true), mouseMove(0.0f, 10.0f)}, pitch, -10.0f, true},
    {"MovingWithoutTheRightButtonKeepsTheView", {mouseMove(25.0f, 10.0f)}, yaw, 0.0f},
    {"APressOnAWidgetDoesNotLook", {mouseButton(3, true, true), mouseMove(25.0f, 0.0f)}, yaw, 0.0f},
    {"PadLeftStickPushesTheStick", {padAxis("leftx", 1.0f)}, stickAcross, 1.0f},
    {"PadLeftStickUpWalksForward", {padAxis("lefty", -1.0f)}, stickAlong, 1.0f},
    {"PadLeftStickBackToRestReleases", {padAxis("leftx", 1.0f), padAxis("leftx", 0.05f)}, stickAcross, 0.0f},
    {"PadRightStickTurnsOverTime", {padAxis("rightx", 1.0f)}, yaw, 300.0f, true, 0.5f},
    {"PadRightStickInsideTheDeadZoneKeepsTheView", {padAxis("rightx", 0.1f)}, yaw, 0.0f, false, 0.5f},
    {"PadRightTriggerFires", {padAxis("righttrigger", 1.0f)}, fireHold, 1.0f},
    {"PadTriggerLetGoWhileTheMouseHoldsFireStillFires",
     {mouseButton(1, true), padAxis("righttrigger", 1.0f), padAxis("righttrigger", 0.0f)},
     fireHold,
     1.0f},
    {"PadXReloads", {padButton("x", true)}, reloadPress, 1.0f},
    {"PadBIsTheBackKey", {padButton("b", true)}, backKey, 1.0f},
};

// The play scene fixture supplies the world, start and frames; the second base supplies only
// GetParam.
class WindowControlsTest : public PlaySceneTest, public ::testing::WithParamInterface<Case> {};

TEST_P(WindowControlsTest, TurnsTheEventsIntoTheGamesInput) {
    const Case& row = GetParam();
    start(1);
    frames(1);
    apps::WindowControls controls(*world);
    // Read after the level's first frame and before any event, so that what the level does on
    // starting isn't counted as a change.
    const float before = row.read(*world);
    for (const Event& e : row.events)
        controls.take(e);
    // All events of the row are taken before this one step, and the step gets the same seconds as
    // the world's frame. A held stick therefore turns the view for 0.5 seconds in the rows that
    // ask for it.
    controls.step(row.seconds);
    world->runFrame(row.seconds);
    const float scale = row.inSensitivity ? camera().sensitivity : 1.0f;
    // The readings are simply subtracted, with no folding of angles at a full turn.
    EXPECT_NEAR(row.read(*world) - before, row.change * scale, 1e-3f);
}

// gtest wants test names that are unique and made of letters, digits and underscores, so a new
// row's name has to keep to that.
INSTANTIATE_TEST_SUITE_P(Events, WindowControlsTest, ::testing::ValuesIn(kCases), caseName);

}  // namespace
}  // namespace outpost::testing
