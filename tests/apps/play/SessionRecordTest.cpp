// A session's record as a file: all it holds reads back as written, and a file that is damaged
// or foreign is refused with the reason.

#include "apps/play/SessionRecord.hpp"

#include <gtest/gtest.h>

#include <string>
#include <variant>

#include "support/CaseNames.hpp"

namespace outpost::apps {
namespace {

// Writes a filled record as text, parses it back and compares the two, then feeds the parser texts
// it must refuse. One sample record serves all the tests: they read it back whole, drop its level,
// cut its text short or change one digit in it.
SessionRecord sample() {
    SessionRecord record;
    record.seed = 7;
    record.level = 22;
    record.controls = SessionRecord::Controls::Window;
    record.bot = true;
    record.missions = 5;
    record.ads.fillRate = 0.25f;
    record.ads.videoSeconds = 12.5f;
    record.ads.viewer = engine::ViewerBehaviour::CloseEarly;
    // Uses digits down to the last place, so a format that rounded the instant would be caught.
    record.clockStart = engine::WallClock::Instant(engine::WallClock::Instant::duration(1798020000123456789));
    record.zoneOffset = std::chrono::seconds(3600);
    // The tab and the backslash here, and the quotes and line end in the driver input below, must
    // survive being written into a text of lines.
    record.settings = {{"TargetTime", engine::SettingType::Text, "12/24/2026 10:00:00\tAM\\"},
                       {"cash", engine::SettingType::Int, "2700"},
                       {"senstivity", engine::SettingType::Float, "0.2"}};
    record.add(0, "window", "key 1 0 0 0 0 0 0 Left Shift");
    // This input and the next share frame 12, so their order has to be kept as well.
    record.add(12, "widget", "tap screens/panels/levelPause/resume_game");
    record.add(12, "driver", "{\"cmd\":\"frames\",\"n\":2}\n");
    record.frames = 600;
    return record;
}

TEST(SessionRecord, ReadsBackAllItHolds) {
    const SessionRecord written = sample();
    const auto read = SessionRecord::parse(written.text());
    ASSERT_TRUE(read) << read.error();
    const SessionRecord& back = *read;
    // Comparing the texts reaches the fields not named below. The single checks are still needed,
    // as a field the text left out would be missing from both sides.
    EXPECT_EQ(back.text(), written.text());
    EXPECT_EQ(back.level, 22);
    EXPECT_TRUE(back.bot);
    EXPECT_EQ(back.ads.viewer, engine::ViewerBehaviour::CloseEarly);
    EXPECT_EQ(back.ads.videoSeconds, 12.5f);
    EXPECT_EQ(back.clockStart, written.clockStart);
    EXPECT_EQ(back.settings, written.settings);
    EXPECT_EQ(back.inputs, written.inputs);
    EXPECT_EQ(back.frames, 600);
}

TEST(SessionRecord, ASessionFromTheStartUpHasNoLevel) {
    SessionRecord record = sample();
    record.level.reset();
    const auto read = SessionRecord::parse(record.text());
    ASSERT_TRUE(read) << read.error();
    EXPECT_FALSE(read->level);
}

struct Refusal {
    std::string name;
    std::string text;
    std::string reason;
};

class RefusedRecord : public ::testing::TestWithParam<Refusal> {};

TEST_P(RefusedRecord, SaysWhyItIsRefused) {
    const auto read = SessionRecord::parse(GetParam().text);
    ASSERT_FALSE(read);
    EXPECT_NE(read.error().find(GetParam().reason), std::string::npos) << read.error();
}

// One figure changed, as a bit flipped on a disk would change it.
std::string damaged() {
    std::string text = sample().text();
    // "seed " is five characters long, so this is the digit 7. The changed text is still well
    // formed, with a believable seed of 8.
    text[text.find("seed 7") + 5] = '8';
    return text;
}

// Text without the record's form is "no replay"; a record that is cut after 120 characters or
// altered is "damaged".
INSTANTIATE_TEST_SUITE_P(Files, RefusedRecord,
                         ::testing::Values(Refusal{"Foreign", "level,cash\n9,100\n", "no replay"},
                                           Refusal{"Empty", "", "no replay"}, Refusal{"Damaged", damaged(), "damaged"},
                                           Refusal{"Truncated", sample().text().substr(0, 120), "damaged"}),
                         testing::caseName);

}  // namespace
}  // namespace outpost::apps
