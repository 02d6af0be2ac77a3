// A window session recorded and played back: the player's keys, clicks and drags pushed
// through the window's event queue, the record they leave, and its headless replay going
// through the same states frame by frame (skipped where Xvfb is missing).

#include "apps/window/WindowReplay.hpp"

#include <algorithm>
#include <array>
#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include <SDL.h>
#include <gtest/gtest.h>

#include "SdlEvents.hpp"
#include "apps/play/SessionRecord.hpp"
#include "apps/window/PlayWindow.hpp"
#include "engine/scene/SceneObjects.hpp"
#include "game/scenes/GameSceneSet.hpp"
#include "game/shell/LevelStart.hpp"
#include "game/shell/StoredKeys.hpp"
#include "game/shell/gamePlayManager.hpp"
#include "support/TestWorld.hpp"
#include "support/VirtualDisplay.hpp"
#include "support/game/StateHash.hpp"

namespace outpost::apps {
namespace {

using testing::TestWorld;

// The window session and the replay must advance by this same step, or their states would drift
// apart.
constexpr float kFrame = 1.0f / 60.0f;
constexpr int kLevel = 2;
// The seed goes both into the world and into the options that the record starts from, so the two
// have to agree.
constexpr std::uint32_t kSeed = 5;

using testing::pushKey;
using testing::pushPointer;

// The scenes are registered before the world is handed out, because startMission starts a level in
// it straight away.
std::unique_ptr<TestWorld> newWorld() {
    auto world = std::make_unique<TestWorld>(engine::WorldOptions{.seed = kSeed});
    game::scenes::registerGameScenes(*world);
    return world;
}

// The level started, past its arrival scene, as the recorded session and its replay both do.
void startMission(TestWorld& world) {
    // A failed assertion leaves only this helper; the test that called it is marked as failed but
    // carries on.
    ASSERT_TRUE(game::shell::startLevel(world, kLevel));
    world.store().setInt(game::shell::kCutsceneKey, 0);
}

class WindowReplayTest : public ::testing::Test {
protected:
    void SetUp() override {
        if (!display_.running()) GTEST_SKIP() << "no virtual display: " << display_.reason();
    }

    // The centre of the object's widget once a drawn frame has laid it out.
    std::optional<std::array<int, 2>> centreOf(const char* name) {
        // Waiting runs up to 120 real frames of the session, and these are hashed and recorded
        // like any others. A box at (100, 50) of size 40 by 20 gives (120, 60); fractions are cut
        // off.
        for (int i = 0; i < 120; ++i) {
            window_->advance(kFrame);
            const engine::GameObject* object = engine::findAnyObject(*world_, name);
            if (const auto box = object ? window_->screen().boxOf(*object) : std::nullopt)
                return std::array<int, 2>{static_cast<int>(box->topLeft.x + box->size.x / 2.0f),
                                          static_cast<int>(box->topLeft.y + box->size.y / 2.0f)};
        }
        // The object was missing or had no box in any of the 120 frames; click reports this with
        // the name.
        return std::nullopt;
    }
    void run(int frames) {
        for (int i = 0; i < frames; ++i)
            window_->advance(kFrame);
    }
    void click(const char* name) {
        const auto at = centreOf(name);
        ASSERT_TRUE(at) << name;
        // Motion, press and release each get a frame of their own, so the widget sees the pointer
        // arrive, go down and come up in turn.
        for (const Uint32 type : {SDL_MOUSEMOTION, SDL_MOUSEBUTTONDOWN, SDL_MOUSEBUTTONUP}) {
            pushPointer(type, (*at)[0], (*at)[1]);
            run(1);
        }
    }

    testing::VirtualDisplay& display_ = testing::VirtualDisplay::shared();
    std::unique_ptr<TestWorld> world_;
    // Declared after the world it was opened on, so that it is destroyed before it.
    std::unique_ptr<PlayWindow> window_;
};

TEST_F(WindowReplayTest, ASessionDrivenThroughTheWindowReplaysHeadlessThroughTheSameStates) {
    world_ = newWorld();
    PlayOptions options;
    options.seed = kSeed;
    options.level = kLevel;
    // The record is begun on the fresh world, before the mission starts. The replay calls restore
    // at the same point.
    SessionRecord record = SessionRecord::startingFrom(options, SessionRecord::Controls::Window, *world_);
    auto opened = PlayWindow::open(*world_, kFrame);
    ASSERT_TRUE(opened) << opened.error();
    window_ = std::move(*opened);
    std::vector<std::uint64_t> played;
    // One hash is taken before each frame and one more after the last, so played holds one entry
    // more than the frames run.
    window_->beforeFrame = [&] { played.push_back(testing::stateHash(*world_)); };
    // Each input is stamped with the frame count at which it was reported, which ties it to a
    // frame of the session.
    window_->onInput = [&](std::string_view channel, const std::string& said) {
        record.add(world_->time().frameCount, std::string(channel), said);
    };
    startMission(*world_);
    run(30);
    // Walks ahead, turns with the right button held, fires beside the buttons, holds the
    // touch fire button, and pauses and resumes through the panel's buttons.
    pushKey(SDLK_w, true);
    run(40);
    pushPointer(SDL_MOUSEBUTTONDOWN, 640, 500, SDL_BUTTON_RIGHT);
    // Ten motions of 10 pixels each, one a frame, make a drag of 100 pixels, although the
    // pointer's position moves by only one pixel at a time.
    for (int i = 0; i < 10; ++i) {
        pushPointer(SDL_MOUSEMOTION, 640 + i, 500);
        run(1);
    }
    pushPointer(SDL_MOUSEBUTTONUP, 650, 500, SDL_BUTTON_RIGHT);
    pushKey(SDLK_w, false);
    // The right button is already up in the queue ahead of this motion, so it moves the pointer to
    // a free spot without dragging.
    pushPointer(SDL_MOUSEMOTION, 640, 520);
    run(1);
    pushPointer(SDL_MOUSEBUTTONDOWN, 640, 520);
    run(20);
    pushPointer(SDL_MOUSEBUTTONUP, 640, 520);
    click("fire");
    click("pause_game");
    run(10);
    // The panel may need some frames to be laid out; centreOf waits for the button inside click.
    click("resume_game");
    run(60);
    // The last 60 frames have no pushed input, so the list of inputs alone could not tell the
    // replay how long to run.
    record.frames = world_->time().frameCount;
    played.push_back(testing::stateHash(*world_));
    // The window goes before the world it was opened on, which is reset further down.
    window_.reset();
    // A session that recorded next to nothing would make the comparison below prove little.
    ASSERT_GE(record.inputs.size(), 20U);
    auto holds = [&record](std::string_view channel, std::string_view start) {
        return std::any_of(record.inputs.begin(), record.inputs.end(), [&](const SessionRecord::Input& input) {
            return input.channel == channel && input.text.starts_with(start);
        });
    };
    EXPECT_TRUE(holds(WindowReplay::kEvents, "key 1"));
    EXPECT_TRUE(holds(WindowReplay::kWidgets, "press screens/canvasUi/HoskUi/fire"));
    EXPECT_TRUE(holds(WindowReplay::kWidgets, "tap screens/panels/levelPause/resume_game"));
    EXPECT_EQ(game::shell::gamePlayManager::instance()->Ispause, false);

    // The replay works from the parsed text and not from the record in memory, so anything lost in
    // writing or reading can show up as a differing state.
    const auto read = SessionRecord::parse(record.text());
    ASSERT_TRUE(read) << read.error();
    const SessionRecord& back = *read;
    // Worlds are entered and left in nested order: the old one goes first.
    world_.reset();
    // Without the reset, newWorld would build the second world while the first was still alive,
    // since the assignment destroys the old one last.
    world_ = newWorld();
    back.restore(*world_);
    startMission(*world_);
    WindowReplay replay(*world_, back);
    std::vector<std::uint64_t> replayed;
    // The hashes are taken as in the live session, one for each callback and one at the end, so
    // equal indexes mean the same moment.
    replay.play(kFrame, [&] { replayed.push_back(testing::stateHash(*world_)); });
    replayed.push_back(testing::stateHash(*world_));
    EXPECT_EQ(replay.fault(), "");
    // Equal lengths are asserted first because the loop indexes both lists by the length of
    // played.
    ASSERT_EQ(replayed.size(), played.size());
    for (std::size_t frame = 0; frame < played.size(); ++frame)
        ASSERT_EQ(replayed[frame], played[frame]) << "frame " << frame;
}

// Events are compared through their text. The numbers are exact in binary and the name contains a
// space, which must not cut it short; a text starting with an unknown word gives no event.
TEST(WindowReplay, AnEventReadsBackAsItWasTaken) {
    render::WindowEvent event;
    event.kind = render::WindowEvent::Kind::PointerMove;
    event.x = 12.5f;
    event.y = 300.0f;
    event.dx = -3.0f;
    event.dy = 0.25f;
    event.takenByWidgets = true;
    event.name = "Left Shift";
    const auto back = WindowReplay::eventIn(WindowReplay::said(event));
    ASSERT_TRUE(back);
    EXPECT_EQ(WindowReplay::said(*back), WindowReplay::said(event));
    EXPECT_EQ(back->name, "Left Shift");
    EXPECT_FALSE(WindowReplay::eventIn("jump 1 2"));
}

}  // namespace
}  // namespace outpost::apps
