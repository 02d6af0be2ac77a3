#pragma once
// The timed gift of the play scene: a button that may be used once a day (every thirty
// seconds when testing), a countdown beside it while it waits, and a supply crate dropped at
// the current mode's drop point when it is claimed. The next gift's moment is stored, so the
// wait carries across missions and restarts.

#include <array>
#include <chrono>
#include <string>

#include "engine/core/Ref.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/Template.hpp"
#include "engine/scene/WorldStatic.hpp"
#include "engine/time/WallClock.hpp"

namespace outpost::engine {
class Button;
class GameObject;
class Text;
}  // namespace outpost::engine

namespace outpost::game::arsenal {

class SpinGift : public engine::Component {
public:
    using Instant = engine::WallClock::Instant;
    static constexpr const char* kTargetTimeKey = "TargetTime";
    static constexpr std::chrono::hours kWait{24};           // wall-clock time between two gifts
    static constexpr std::chrono::seconds kTestingWait{30};  // the same while testing

    static inline const engine::WorldStatic<engine::Ref<SpinGift>> _instance;

    engine::Ref<engine::Text> timerIntervalText;
    Instant current_date{};
    Instant target_date{};
    Instant::duration timeInterval{};
    bool isDisplayCountdown = false;
    engine::Ref<engine::Button> GiftBtn;
    engine::Template paraSoutAirDrop;
    std::array<engine::Ref<engine::GameObject>, 3> ParasoutPositions;
    bool testing = false;

    void start() override;
    void update() override;

    // Claims the gift: only while it is due and in a mode with a drop point.
    void OnBtnRewardClick();
    // Drops a crate at the current mode's drop point; other modes drop nothing.
    void callForAirDrop();
    void CheckAndShowRemainingTime();

    // "HH:MM:SS" of a wait, the hours within the day; a wait that is over reads "00:00:00".
    [[nodiscard]] static std::string countdownText(Instant::duration wait);

private:
    [[nodiscard]] Instant now() const;
    [[nodiscard]] Instant::duration wait() const;
    // The drop point of the current mode, or null for a mode without one.
    [[nodiscard]] engine::GameObject* dropPoint();
    // Reads the stored moment; one that cannot be read leaves the gift due.
    void readTarget();
    void storeTarget();
    void showDue(bool due);
};

}  // namespace outpost::game::arsenal
