/*
 * Offers a gift that falls due at a stored moment and is dropped into the scene when claimed.
 * start() loads or creates target_date, update() keeps the countdown current, and
 * OnBtnRewardClick() moves the target one wait ahead before spawning the drop. The target is
 * written to the settings store whenever it is set here, so a later start() picks up the wait
 * where it stands. The label and the button are switched together by showDue().
 */
#include "game/arsenal/SpinGift.hpp"

#include <algorithm>
#include <array>
#include <cstdio>
#include <optional>

#include "engine/core/DateText.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/World.hpp"
#include "engine/store/SettingsStore.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"
#include "game/shell/SharedState.hpp"

namespace outpost::game::arsenal {

namespace {

using namespace std::chrono;

// Element of ParasoutPositions for modes 1, 2 and 3.
constexpr std::array<std::size_t, 3> kDropPointOfMode{0, 2, 1};

}  // namespace

void SpinGift::start() {
    _instance() = engine::makeRef(*this);
    if (world().store().hasKey(kTargetTimeKey)) {
        readTarget();
    } else {
        current_date = now();
        // With nothing stored, the target is put one second in the past, so the first gift is due
        // at once.
        target_date = current_date - seconds{1};
        storeTarget();
    }
    current_date = now();
    showDue(current_date >= target_date);
}

void SpinGift::update() {
    if (isDisplayCountdown) CheckAndShowRemainingTime();
    // While the gift is due, current_date is not refreshed; the comparison stays true until a
    // claim moves target_date.
    const bool due = target_date <= current_date;
    // A countdown that starts now (just after a claim) shows its first figure at once rather
    // than whatever the label last held.
    if (!due && !isDisplayCountdown) CheckAndShowRemainingTime();
    showDue(due);
}

void SpinGift::OnBtnRewardClick() {
    // Read afresh, because current_date stands still while the gift is due.
    const Instant claimed = now();
    if (claimed < target_date) {
        log("gift: not due yet; the next one is due at " + engine::formatIsoInstant(target_date));
        return;
    }
    // Checked before the target moves, so a mode without a drop point does not use up the gift.
    if (!dropPoint()) {
        log("gift: mode " + std::to_string(shell::SharedState::of(world()).modeNo) +
            " has no drop point; the gift is kept");
        return;
    }
    target_date = claimed + wait();
    storeTarget();
    callForAirDrop();
}

void SpinGift::callForAirDrop() {
    engine::GameObject* point = dropPoint();
    if (!point) return;
    if (!paraSoutAirDrop) {
        reportMissing("paraSoutAirDrop");
        return;
    }
    world().instantiate(paraSoutAirDrop, point->transform().position(), point->transform().rotation());
}

void SpinGift::CheckAndShowRemainingTime() {
    current_date = now();
    timeInterval = target_date - current_date;
    if (engine::Text* label = timerIntervalText.get()) label->text = countdownText(timeInterval);
}

std::string SpinGift::countdownText(Instant::duration wait) {
    // Rounds down and stops at zero: 3661.9 s reads 01:01:01, and a target already past reads
    // 00:00:00.
    const seconds whole = std::max(floor<seconds>(wait), seconds{0});
    const hh_mm_ss parts{whole};
    std::array<char, 16> out{};
    std::snprintf(out.data(), out.size(), "%02d:%02d:%02d", static_cast<int>(parts.hours().count() % 24),
                  static_cast<int>(parts.minutes().count()), static_cast<int>(parts.seconds().count()));
    return out.data();
}

SpinGift::Instant SpinGift::now() const { return world().clock().now(); }

SpinGift::Instant::duration SpinGift::wait() const {
    return testing ? duration_cast<Instant::duration>(kTestingWait) : duration_cast<Instant::duration>(kWait);
}

engine::GameObject* SpinGift::dropPoint() {
    const int mode = shell::SharedState::of(world()).modeNo;
    // The range check must come first, since mode - 1 indexes the table: mode 2 takes element 2,
    // mode 3 element 1.
    if (mode < 1 || mode > 3) return nullptr;
    const std::size_t index = kDropPointOfMode[static_cast<std::size_t>(mode - 1)];
    engine::GameObject* point = ParasoutPositions[index].get();
    if (!point) reportMissing("ParasoutPositions[" + std::to_string(index) + "]");
    return point;
}

void SpinGift::readTarget() {
    const std::string text = world().store().getString(kTargetTimeKey);
    std::optional<Instant> target = engine::parseIsoInstant(text);
    if (!target) {
        // Text that is not ISO is tried as a local date and time, which the clock turns into UTC.
        if (const auto local = engine::parseGeneralDateTime(text)) target = world().clock().fromLocal(*local);
    }
    if (!target) {
        logWarning("gift: the stored TargetTime \"" + text + "\" is no date; the gift is due");
        return;
    }
    target_date = *target;
    // A moment further ahead than one wait was written by a clock that has since gone back,
    // or by hand; the gift comes no later than one wait from now.
    const Instant latest = now() + wait();
    if (target_date > latest) {
        logWarning("gift: the stored TargetTime " + text + " is more than one wait ahead; it is brought back to " +
                   engine::formatIsoInstant(latest));
        target_date = latest;
        // Without this write, a later start() could find the distant moment again and begin
        // another full wait.
        storeTarget();
    }
}

void SpinGift::storeTarget() { world().store().setString(kTargetTimeKey, engine::formatIsoInstant(target_date)); }

void SpinGift::showDue(bool due) {
    // This flag makes the next update() refresh the clock, so the countdown moves only while the
    // gift is not due.
    isDisplayCountdown = !due;
    if (engine::Text* label = timerIntervalText.get()) label->gameObject().setActive(!due);
    if (engine::Button* button = GiftBtn.get()) button->interactable = due;
}

}  // namespace outpost::game::arsenal
