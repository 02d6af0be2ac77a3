#pragma once
// The game's in-memory state that outlives the scenes: the mode being played, each mode's
// current level and the routing of the next rewarded video's reward. These are the menu's
// fields (menuManager.modeNo and its instance fields), kept here so they survive the menu
// scene. It sits on one persistent object together with the level record (selectLevel), and
// goes with the world that owns it.

#include "engine/scene/Component.hpp"

namespace outpost::engine {
class World;
}  // namespace outpost::engine

namespace outpost::game::shell {

class selectLevel;

class SharedState : public engine::Component {
public:
    static constexpr const char* kObjectName = "SharedState";

    int modeNo = 0;         // 1..3; 0 before a mode is chosen
    int currentlevel = 1;   // mode-local level, 1..20
    int currentlevel1 = 1;  // mode-local level, 1..20
    int currentlevel2 = 1;  // mode-local level, 1..20
    bool isAdforCash = false;
    bool IstryGun = false;
    // How often the game has asked for the menu scene; lets a run without the menu notice.
    int menuRequests = 0;

    // The level record on the same persistent object.
    [[nodiscard]] selectLevel& record();
    // currentlevel, currentlevel1 or currentlevel2 for modes 1, 2, 3; null for any other mode.
    [[nodiscard]] int* currentLevelOfMode(int mode);

    // The world's shared state; the first call creates its persistent object and the record.
    static SharedState& of(engine::World& world);
    // Loads the menu scene (home, or the return to the mode screen), counting the request.
    static void loadMenu(engine::World& world);
};

}  // namespace outpost::game::shell
