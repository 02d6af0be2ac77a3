// The timed gift on its own: the stored moment, the countdown, the claim and the drop.

#include "game/arsenal/SpinGift.hpp"

#include <gtest/gtest.h>

#include <chrono>
#include <optional>
#include <string>

#include "engine/core/DateText.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"
#include "game/shell/SharedState.hpp"
#include "support/CaseNames.hpp"
#include "support/TestWorld.hpp"

namespace outpost::game::arsenal {
namespace {

using namespace std::chrono;
using engine::GameObject;
using testing::TestWorld;

// Drives SpinGift through a TestWorld, with each expected moment written as an offset from this
// 10:00 UTC start. A test that begins with a saved moment writes it to the store first; build()
// then wires the gift and runs the first frame, which reads it. Claims go through the button or
// straight to OnBtnRewardClick, and their results are read back from the crate count, the stored
// text, the label and the log. due() and label() reach the gift through SpinGift::_instance(), so
// build() must come before them.
constexpr sys_seconds kTen = sys_days{2026y / December / 24} + 10h;
constexpr const char* kKey = SpinGift::kTargetTimeKey;

class Gift : public ::testing::Test {
protected:
    void SetUp() override {
        // The clock has to be set before build(), because the target of a first run is derived
        // from it.
        world.clock().set(kTen);
        world.clock().setLocalOffset(hours{1});
        shell::SharedState::of(world).modeNo = 1;
    }

    // The gift as the play scene wires it; its first frame runs at once.
    SpinGift& build(bool testing = false) {
        GameObject& root = world.createObject("gift");
        GameObject& button = world.createObject("airDropBtn", &root);
        GameObject& label = world.createObject("timerIntervalText", &button);
        // The references, drop points and crate factory are filled in between adding the component
        // and calling frame(), so the first frame finds them in place.
        auto& gift = root.addComponent<SpinGift>();
        gift.GiftBtn = engine::makeRef(button.addComponent<engine::Button>());
        button.getComponent<engine::Button>()->onClick.addListener([&gift] { gift.OnBtnRewardClick(); });
        gift.timerIntervalText = engine::makeRef(label.addComponent<engine::Text>());
        for (std::size_t i = 0; i < gift.ParasoutPositions.size(); ++i) {
            GameObject& point = world.createObject("ParasoutPositions[" + std::to_string(i) + "]", &root);
            // Points lie 10 units apart at height 40, so index 2 is at (20, 40, 0).
            point.transform().setPosition({10.0f * static_cast<float>(i), 40.0f, 0.0f});
            gift.ParasoutPositions[i] = point.ref();
        }
        // The factory stands in for the real crate and counts its calls, which is how the tests
        // tell a granted claim from a refused one.
        gift.paraSoutAirDrop = [this](engine::World& w, engine::Vec3 at, engine::Quat turn,
                                      GameObject* parent) -> GameObject& {
            GameObject& crate = w.createObject("paraSoutAirDrop", parent);
            crate.transform().setPositionAndRotation(at, turn);
            ++crates;
            return crate;
        };
        gift.testing = testing;
        frame();
        return gift;
    }

    // A frame that does not move the clock, so a test says exactly what time it is.
    void frame() { world.frames(1, 0.0f); }
    // Both halves must agree: the button takes clicks and the countdown label is hidden. A gift
    // that is only half switched over counts as not due.
    [[nodiscard]] bool due() {
        const SpinGift& gift = *SpinGift::_instance();
        return gift.GiftBtn->interactable && !gift.timerIntervalText->gameObject().activeSelf();
    }
    [[nodiscard]] std::string stored() { return world.store().getString(kKey); }
    [[nodiscard]] std::string label() { return SpinGift::_instance()->timerIntervalText->text; }

    TestWorld world;
    int crates = 0;
};

TEST_F(Gift, TheFirstRunHasTheGiftDueAtOnceAndStoresAMomentASecondAgo) {
    build();
    EXPECT_TRUE(due());
    // A target of 09:59:59 is already past at 10:00:00, which makes the gift due although nothing
    // was saved.
    EXPECT_EQ(stored(), "2026-12-24T09:59:59Z");
    EXPECT_EQ(SpinGift::_instance()->target_date, kTen - 1s);
}

// One length of wait after a claim; firstLabel is the countdown one clock-moving frame later.
struct WaitCase {
    const char* name;
    bool testing;
    const char* firstLabel;
    seconds wait;
};

class ClaimWait : public Gift, public ::testing::WithParamInterface<WaitCase> {};

TEST_P(ClaimWait, CountsDownAndTheGiftIsDueAgainExactlyAtTheTarget) {
    SpinGift& gift = build(GetParam().testing);
    EXPECT_TRUE(gift.GiftBtn->click());
    EXPECT_EQ(crates, 1);
    EXPECT_EQ(stored(), engine::formatIsoInstant(kTen + GetParam().wait));
    // Unlike frame(), this frame moves the clock a little. Slightly less than the full wait is
    // then left and the fraction is dropped, so 24 hours shows as 23:59:59 and 30 seconds as
    // 00:00:29.
    world.frames(1);
    EXPECT_FALSE(due());
    EXPECT_EQ(label(), GetParam().firstLabel);
    // A disabled button refuses the click and adds no crate; the total of two at the end relies on
    // that.
    EXPECT_FALSE(gift.GiftBtn->click());

    world.clock().set(kTen + GetParam().wait - 1s);
    frame();
    EXPECT_FALSE(due());
    EXPECT_EQ(label(), "00:00:01");
    // The boundary belongs to the due side: with one second left the gift still waits, with zero
    // left it can be claimed.
    world.clock().set(kTen + GetParam().wait);
    frame();
    EXPECT_TRUE(due());
    EXPECT_TRUE(gift.GiftBtn->click());
    EXPECT_EQ(crates, 2);
}

INSTANTIATE_TEST_SUITE_P(Waits, ClaimWait,
                         ::testing::Values(WaitCase{"Day", false, "23:59:59", hours{24}},
                                           WaitCase{"Testing", true, "00:00:29", seconds{30}}),
                         testing::caseName);

TEST_F(Gift, AClaimWhileNotDueDoesNothing) {
    SpinGift& gift = build();
    gift.OnBtnRewardClick();
    world.clock().set(kTen + 3h);
    frame();
    const std::string before = stored();
    // Calling the handler directly goes round the disabled button, so the refusal has to come from
    // OnBtnRewardClick itself. Had the wait restarted here, the target would be 13:00 the next
    // day; it stays at 10:00, with 21 hours left.
    gift.OnBtnRewardClick();
    EXPECT_EQ(crates, 1);
    EXPECT_EQ(stored(), before);
    EXPECT_EQ(gift.target_date, kTen + 24h);
    EXPECT_EQ(label(), "21:00:00");
}

class ModeWithoutDropPoint : public Gift, public ::testing::WithParamInterface<int> {};

TEST_P(ModeWithoutDropPoint, DropsNothingAndKeepsTheGift) {
    SpinGift& gift = build();
    // The mode changes after build(), so the first frame ran under mode 1 and the claim is made
    // under the mode being tested.
    shell::SharedState::of(world).modeNo = GetParam();
    gift.OnBtnRewardClick();
    frame();
    EXPECT_EQ(crates, 0);
    EXPECT_TRUE(due());
    EXPECT_EQ(stored(), "2026-12-24T09:59:59Z");
    EXPECT_TRUE(world.logged("gift: mode " + std::to_string(GetParam()) + " has no drop point; the gift is kept"));
}

INSTANTIATE_TEST_SUITE_P(Modes, ModeWithoutDropPoint, ::testing::Values(0, 4, -1),
                         [](const auto& info) { return "Mode" + testing::caseNumber(info.param); });

struct StoredCase {
    const char* name;
    const char* text;
    // Where the gift is due; none for a text that makes it due now.
    std::optional<sys_seconds> target;
    // What is stored after the first frame.
    const char* storedAfter;
};

class StoredTarget : public Gift, public ::testing::WithParamInterface<StoredCase> {};

// The clock reads 10:00 UTC, 11:00 local (one hour east of UTC).
TEST_P(StoredTarget, IsReadInAnyFormTheDeviceMayHaveWritten) {
    world.store().setString(kKey, GetParam().text);
    SpinGift& gift = build();
    world.frames(3);
    // A text that cannot be read counts as due, as does a target at or before the present.
    const bool dueNow = !GetParam().target || *GetParam().target <= kTen;
    EXPECT_EQ(due(), dueNow);
    if (GetParam().target) {
        EXPECT_EQ(gift.target_date, *GetParam().target);
    }
    EXPECT_EQ(stored(), GetParam().storedAfter);
    const std::string unreadable =
        std::string("gift: the stored TargetTime \"") + GetParam().text + "\" is no date; the gift is due";
    // Four frames have run by now, so a count of one also shows that the complaint is not repeated
    // every frame.
    EXPECT_EQ(world.log().count(unreadable), GetParam().target ? 0u : 1u);
}

// Texts without a zone are local time: 13:30 at one hour east is 12:30 UTC, 150 minutes after the
// start. As 24 cannot be a month, both slash orders have one reading. A target three days ahead is
// cut to 24 hours and stored again in ISO form, while the other texts stay as they were.
INSTANTIATE_TEST_SUITE_P(
    Forms, StoredTarget,
    ::testing::Values(StoredCase{"Iso", "2026-12-24T12:30:00Z", kTen + 150min, "2026-12-24T12:30:00Z"},
                      StoredCase{"IsoPast", "2026-12-23T12:30:00Z", kTen - 21h - 30min, "2026-12-23T12:30:00Z"},
                      StoredCase{"MonthFirst", "12/24/2026 13:30:00", kTen + 150min, "12/24/2026 13:30:00"},
                      StoredCase{"TwelveHour", "12/24/2026 1:30:00 PM", kTen + 150min, "12/24/2026 1:30:00 PM"},
                      StoredCase{"DayFirst", "24/12/2026 13:30:00", kTen + 150min, "24/12/2026 13:30:00"},
                      StoredCase{"Dotted", "24.12.2026 13:30:00", kTen + 150min, "24.12.2026 13:30:00"},
                      StoredCase{"Garbage", "Donnerstag, 24. Dezember", std::nullopt, "Donnerstag, 24. Dezember"},
                      StoredCase{"Empty", "", std::nullopt, ""},
                      StoredCase{"ThreeDaysAhead", "2026-12-27T10:00:00Z", kTen + 24h, "2026-12-25T10:00:00Z"}),
    testing::caseName);

TEST_F(Gift, ClaimingAfterAnUnreadableValueStoresAFreshOne) {
    world.store().setString(kKey, "garbage");
    SpinGift& gift = build();
    EXPECT_TRUE(gift.GiftBtn->click());
    EXPECT_EQ(stored(), "2026-12-25T10:00:00Z");
}

TEST_F(Gift, ATimeZoneChangeDoesNotShiftTheNextGift) {
    build().OnBtnRewardClick();
    world.clock().set(kTen + 20h);
    // The zone moves from +1 to -8 hours. A moment saved as local text would now read nine hours
    // off; the stored one is in UTC, so four hours remain.
    world.clock().setLocalOffset(-hours{8});
    frame();
    EXPECT_EQ(label(), "04:00:00");
    // The next mission reads the stored moment under the new zone.
    world.destroy(SpinGift::_instance()->gameObject());
    // This frame lets the destruction finish before build() makes the next gift.
    frame();
    SpinGift& next = build();
    EXPECT_EQ(next.target_date, kTen + 24h);
    EXPECT_EQ(label(), "04:00:00");
    world.clock().set(kTen + 24h - 1s);
    frame();
    EXPECT_FALSE(due());
    world.clock().set(kTen + 24h);
    frame();
    EXPECT_TRUE(due());
}

}  // namespace
}  // namespace outpost::game::arsenal
