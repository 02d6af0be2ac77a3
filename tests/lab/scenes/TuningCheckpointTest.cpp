// A search's checkpoint taken between two of its steps, read into a fresh world of the same scene:
// that world goes on as the first one does, so that at the next boundaries both hold the same
// state to the last bit (their checkpoints are the same text), whatever the frame the first one
// was taken at.

#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "engine/scene/World.hpp"
#include "lab/scenes/GeneticScene.hpp"
#include "lab/scenes/TwiddleScene.hpp"
#include "lab/tuning/CheckpointReader.hpp"
#include "lab/tuning/CheckpointWriter.hpp"
#include "lab/tuning/GAmanager.hpp"
#include "lab/tuning/GeneticSettings.hpp"
#include "lab/tuning/twiddleManager.hpp"

namespace outpost::lab::scenes {
namespace {

// A search is carried on from a checkpoint text in a second world, and the two worlds are compared
// by the checkpoints they write later. The two search tests hand a scene builder and a boundary
// test to one shared helper, which takes the text, reads it into the other world and advances both
// from boundary to boundary. World and manager are written in that order and read back in the same
// order. The remaining tests need no world: they use small texts from the writer to pin what the
// reader refuses, restores and reports.
template <class Manager>
std::string checkpointOf(engine::World& world, Manager& manager) {
    tuning::CheckpointWriter out;
    out.world(world);
    manager.writeCheckpoint(out);
    return out.text();
}

// Frames until the manager stands at a boundary that at() accepts, at most ten simulated minutes.
bool runUntil(engine::World& world, const std::function<bool()>& at) {
    // at() is asked after a frame has run, so a boundary on which the manager already stands goes
    // unnoticed until one more frame has passed.
    for (int frame = 0; frame < 36000; ++frame) {
        world.runFrame(1.0f / 60.0f);
        if (at()) return true;
    }
    return false;
}

// The checkpoint at boundary first in one world, then at boundaries first + 1 and first + 2 of
// that world and of a fresh one resumed from it.
template <class Manager>
void expectTheResumedWorldToGoOnAlike(const std::function<Manager&(engine::World&)>& build,
                                      const std::function<bool(const Manager&, int)>& at, int first) {
    engine::World original(engine::WorldOptions{.seed = 3});
    Manager& m = build(original);
    ASSERT_TRUE(runUntil(original, [&] { return at(m, first); }));
    const std::string taken = checkpointOf(original, m);

    // The other seed matters: if the checkpoint left out anything that follows from the seed, the
    // two worlds would drift apart instead of agreeing by chance.
    engine::World resumed(engine::WorldOptions{.seed = 99});
    Manager& r = build(resumed);
    engine::Result<tuning::CheckpointReader> in = tuning::CheckpointReader::parse(taken);
    ASSERT_TRUE(in) << in.error();
    in->world(resumed);
    ASSERT_TRUE(r.resume(*in));
    // Asked before any further frame, so a misread is reported with its own error and not as a
    // difference between two long texts.
    ASSERT_TRUE(in->finish()) << in->finish().error();
    // Each world is run to the boundary by itself. With first = 2 the texts are compared at
    // boundaries 3 and 4.
    for (int next = first + 1; next <= first + 2; ++next) {
        SCOPED_TRACE(next);
        ASSERT_TRUE(runUntil(original, [&] { return at(m, next); }));
        ASSERT_TRUE(runUntil(resumed, [&] { return at(r, next); }));
        EXPECT_EQ(checkpointOf(resumed, r), checkpointOf(original, m));
    }
}

TEST(TuningCheckpoint, AGeneticRunResumedBetweenGenerationsGoesOnBitForBit) {
    GeneticSceneOptions options;
    options.autoSave = false;
    expectTheResumedWorldToGoOnAlike<tuning::GAmanager>(
        [&](engine::World& world) -> tuning::GAmanager& {
            // The limit belongs to a world, and this builder is called for both, so both get the 3
            // seconds before their scene is built.
            tuning::GeneticSettings::timelimit.in(world) = 3.0f;
            return buildGeneticScene(world, options);
        },
        [](const tuning::GAmanager& m, int generation) {
            return m.betweenGenerations() && m.actGeneration == generation;
        },
        2);
}

TEST(TuningCheckpoint, ATwiddleSearchResumedBetweenExperimentsGoesOnBitForBit) {
    TwiddleSceneOptions options;
    options.startingTime = 1.0f;
    options.step = 0.001f;
    options.autoSave = false;
    expectTheResumedWorldToGoOnAlike<tuning::twiddleManager>(
        [&](engine::World& world) -> tuning::twiddleManager& { return buildTwiddleScene(world, options); },
        [](const tuning::twiddleManager& m, int experiment) {
            // The number of summaries tells one boundary from the next: the text is taken at 3 and
            // compared at 4 and 5.
            return m.betweenExperiments() && static_cast<int>(m.experimentSummaries().size()) == experiment;
        },
        3);
}

TEST(TuningCheckpoint, ACheckpointOfAnotherVersionOrDamagedIsNotRead) {
    tuning::CheckpointWriter out;
    out("seed", 5);
    const std::string text = out.text();
    // The untouched text must parse, or the refusals below would prove nothing about the changes
    // made to it.
    ASSERT_TRUE(tuning::CheckpointReader::parse(text));
    std::string older = text;
    // The first " 1" that ends a line is the version. The checksum line stays as it was, yet the
    // refusal expected is the one about the version.
    older.replace(older.find(" 1\n"), 3, " 0\n");
    std::string changed = text;
    // Offset 5 in "seed 5" is the digit, so the text keeps its length and layout and differs in
    // one value.
    changed[changed.find("seed 5") + 5] = '6';
    const std::pair<std::string, std::string> refused[] = {
        {"", "it is not a tuning checkpoint"},
        {older, "another version of the program (checkpoint version 0; this one reads version 1)"},
        {changed, "its contents do not match its checksum"},
        {text.substr(0, text.size() - 1), "it does not end with its checksum line"},
    };
    for (const auto& [bad, why] : refused) {
        const engine::Result<tuning::CheckpointReader> in = tuning::CheckpointReader::parse(bad);
        ASSERT_FALSE(in) << bad;
        EXPECT_NE(in.error().find(why), std::string::npos) << in.error();
    }
}

TEST(TuningCheckpoint, ValuesReadBackAsTheyWereWrittenAndAMisreadSaysWhere) {
    tuning::CheckpointWriter out;
    // A line holds a name and its values with spaces between, as in "seed 5", so an empty text and
    // one with a space and a line break are the hard cases.
    const std::string texts[] = {"", "a b%c\nd\\e"};
    out("texts", texts[0], texts[1]);
    // Edge values: the largest 32-bit unsigned number, the smallest float above zero, and 0.1 both
    // as float and as double, which are different numbers.
    out("numbers", -7, 4294967295u, 0.1f, 1e-45f, 0.1, std::optional<float>{}, std::optional<float>{2.5f});
    out("list", std::vector<float>{1.0f, -0.0f, 3.4028235e38f});
    const std::string text = out.text();

    engine::Result<tuning::CheckpointReader> in = tuning::CheckpointReader::parse(text);
    ASSERT_TRUE(in) << in.error();
    // The variables start with values other than those expected, so a read that leaves one
    // untouched is caught.
    std::string read[2] = {"x", "x"};
    int i = 0;
    std::uint32_t u = 0;
    float f = 0.0f;
    float tiny = 0.0f;
    double d = 0.0;
    std::optional<float> none = 1.0f;
    std::optional<float> some;
    std::vector<float> list;
    (*in)("texts", read[0], read[1]);
    (*in)("numbers", i, u, f, tiny, d, none, some);
    (*in)("list", list);
    ASSERT_TRUE(in->finish()) << in->finish().error();
    EXPECT_EQ(read[0], texts[0]);
    EXPECT_EQ(read[1], texts[1]);
    EXPECT_EQ(i, -7);
    EXPECT_EQ(u, 4294967295u);
    EXPECT_EQ(f, 0.1f);
    EXPECT_EQ(tiny, 1e-45f);
    EXPECT_EQ(d, 0.1);
    EXPECT_FALSE(none);
    EXPECT_EQ(some, 2.5f);
    ASSERT_EQ(list.size(), 3u);
    // -0.0f equals 0.0f under ==, so the sign bit has to be looked at.
    EXPECT_TRUE(std::signbit(list[1]));
    EXPECT_EQ(list[2], 3.4028235e38f);

    // A second reader asks "numbers" for eight values where seven were written. The misread is
    // kept in status() until it is asked for.
    engine::Result<tuning::CheckpointReader> again = tuning::CheckpointReader::parse(text);
    (*again)("texts", read[0], read[1]);
    (*again)("numbers", i, u, f, tiny, d, none, some, f);
    EXPECT_NE(again->status().error().find("line 3: it holds fewer values than \"numbers\" has"), std::string::npos)
        << again->status().error();
}

}  // namespace
}  // namespace outpost::lab::scenes
