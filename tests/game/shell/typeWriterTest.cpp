// The typewriter text effect.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/ui/Text.hpp"
#include "game/shell/typeWriter.hpp"
#include "support/CaseNames.hpp"
#include "support/TestWorld.hpp"

namespace outpost::game::shell {
namespace {

using testing::TestWorld;

constexpr float kFrame = 1.0f / 64.0f;

// A label with a typewriter on it, typing text once the first frame has run.
struct Typing {
    Typing(TestWorld& world, std::string text, float speed) {
        engine::GameObject& object = world.createObject("tipText");
        label = &object.addComponent<engine::Text>();
        writer = &object.addComponent<typeWriter>();
        writer->str = std::move(text);
        writer->speed = speed;
        writer->myText = engine::makeRef(*label);
        world.runFrame(kFrame);
    }
    engine::Text* label;
    typeWriter* writer;
};

struct Pace {
    const char* name;
    float speed;
    float timeScale;
};

class typeWriterPace : public ::testing::TestWithParam<Pace> {};

TEST_P(typeWriterPace, TypesACharacterEverySpeedSecondsOfRealTime) {
    TestWorld world;
    world.time().timeScale = GetParam().timeScale;
    const float speed = GetParam().speed;
    Typing typing(world, "Hold", speed);
    EXPECT_EQ(typing.label->text, "H");
    const std::vector<std::string> typed{"H", "Ho", "Hol", "Hold", "Hold"};
    double elapsed = 0.0;
    for (std::size_t n = 1; n < typed.size(); ++n) {
        // Just before the n-th wait ends and just after.
        world.runFor(n * speed - 0.05 - elapsed, kFrame);
        EXPECT_EQ(typing.label->text, typed[n - 1]) << "before " << n * speed << " s";
        world.runFor(0.1, kFrame);
        elapsed = n * speed + 0.05;
        EXPECT_EQ(typing.label->text, typed[n]) << "after " << n * speed << " s";
    }
    EXPECT_EQ(typing.writer->str, "Hold");
}

INSTANTIATE_TEST_SUITE_P(Speeds, typeWriterPace,
                         ::testing::Values(Pace{"DefaultSpeed", 0.5f, 1.0f}, Pace{"Frozen", 0.5f, 0.0f},
                                           Pace{"FastInSlowMotion", 0.25f, 0.005f}),
                         testing::caseName);

struct Emptied {
    const char* name;
    // When the label is emptied, in seconds after the first character.
    double at;
    // What the typewriter then types again, and where it stays.
    std::vector<std::string> retyped;
};

class typeWriterRestart : public ::testing::TestWithParam<Emptied> {};

// Emptied midway, the typewriter starts again on what it had typed; the routine it replaced
// types no further, so the label never mixes the two.
TEST_P(typeWriterRestart, StartsAgainWhenTheLabelIsEmptiedWithOneRoutineTyping) {
    TestWorld world;
    Typing typing(world, "Go!", 0.5f);
    world.runFor(GetParam().at, kFrame);
    typing.label->text.clear();
    std::vector<std::string> shown;
    for (int frame = 0; frame < 64 * 5; ++frame) {
        world.runFrame(kFrame);
        if (shown.empty() || shown.back() != typing.label->text) shown.push_back(typing.label->text);
    }
    EXPECT_EQ(shown, GetParam().retyped);
    EXPECT_EQ(typing.writer->str, GetParam().retyped.back());
}

INSTANTIATE_TEST_SUITE_P(Moments, typeWriterRestart,
                         ::testing::Values(Emptied{"Finished", 3.0, {"G", "Go", "Go!"}},
                                           Emptied{"Midway", 0.75, {"G", "Go"}}),
                         testing::caseName);

}  // namespace
}  // namespace outpost::game::shell
