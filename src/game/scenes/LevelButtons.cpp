/*
 * Builds the level buttons of a mode's page and later gives them their places. buildLevelButtons
 * fills the menu's list for the mode in index order, and levelButton gives a button its children
 * and a tap that runs pick, which copies the level's catalogue row into the shared selectLevel
 * record. layOutLevelButtons then works from the same list, once the buttons exist.
 */
#include "game/scenes/LevelButtons.hpp"

#include <string>

#include "engine/media/Animator.hpp"
#include "engine/scene/World.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Image.hpp"
#include "engine/ui/ScreenRect.hpp"
#include "game/scenes/SceneParts.hpp"
#include "game/shell/LevelCatalogue.hpp"
#include "game/shell/SharedState.hpp"
#include "game/shell/menuManager.hpp"
#include "game/shell/selectLevel.hpp"

namespace outpost::game::scenes {

namespace {

using engine::GameObject;
using engine::Ref;
using engine::World;
using shell::menuManager;
using shell::selectLevel;

// These child numbers follow from the order of the node calls in levelButton; a child added before
// the lock shifts both.
constexpr int kLockChild = 3;
constexpr int kHighlightChild = 4;
constexpr engine::Color kHighlightTint{1.0f, 0.82f, 0.2f, 0.3f};

// Indexed by mode - 1, so mode 3 is set through currentLevel2func.
constexpr void (selectLevel::*kCurrentLevelOf[])(int) = {
    &selectLevel::currentLevelfunc, &selectLevel::currentLevel1func, &selectLevel::currentLevel2func};

// The button's values in the order the record's setters run; the store opens last.
void pick(selectLevel& record, int level) {
    // The row is read without a check, so level has to be one the catalogue knows; levelButton
    // makes it from the mode and the button's index.
    const shell::LevelRow row = *shell::levelRow(level);
    const int mode = shell::modeOfLevel(level);
    record.funSelectedLevel(level);
    record.funActiveNpc(row.activeNpc);
    record.huntplayerfunc(row.HuntPlayer);
    record.enemiesPowerFunc(row.powerOfEnemies);
    record.healthPickupfunc(row.healthPickup);
    record.gunPickupfunc(row.gunPickup);
    record.ammoPickupfunc(row.ammoPickup);
    (record.*kCurrentLevelOf[mode - 1])(shell::modeLocalLevel(level));
    record.timerLevel(row.TimeofLevel);
    record.funNpctoSpawn(row.npctoSpawn);
}

// Children 0..4: background, number, stars, the lock icon and the highlight image. Only the
// mode's first level is playable as built; the menu unlocks the others at its start.
GameObject& levelButton(World& world, GameObject& group, int mode, int index, const Ref<selectLevel>& record) {
    GameObject& object = node(world, levelButtonName(mode, index), group);
    auto& tap = object.addComponent<engine::Button>();
    tap.interactable = index == 0;
    // The record takes a level number that runs on across the modes, while the label shows the
    // place within the mode: index 5 reads 6 on any page.
    const int level = shell::firstLevelOfMode(mode) + index;
    // The tap holds a Ref and looks the record up when it runs, so a tap after the record is gone
    // does nothing.
    tap.onClick.addListener([record, level] {
        if (selectLevel* r = record.get()) pick(*r, level);
    });
    node(world, "background", object);
    label(world, "number", object, std::to_string(index + 1));
    node(world, "stars", object);
    node(world, "lock", object, index != 0);
    node(world, "highlight", object, false);
    return object;
}

// Where each of a page group's four buttons sits, its lock at its foot and its highlight over it.
constexpr float kSlotX[menuManager::kLevelsPerGroup] = {-360.0f, -120.0f, 120.0f, 360.0f};
constexpr float kSlotY = 10.0f;
constexpr float kSlotWidth = 200.0f;
constexpr float kSlotHeight = 180.0f;
constexpr float kLockSide = 56.0f;

void place(GameObject& object, float x, float y, float width, float height) {
    auto* rect = object.getComponent<engine::ScreenRect>();
    if (!rect) rect = &object.addComponent<engine::ScreenRect>();
    rect->x = x;
    rect->y = y;
    rect->width = width;
    rect->height = height;
}

}  // namespace

void layOutLevelButtons(const menuManager::LevelButtons& buttons) {
    for (std::size_t index = 0; index < buttons.size(); ++index) {
        GameObject* button = buttons[index].get();
        if (!button) continue;
        // The groups share the same four slots: index 6 gives 6 % 4 = 2, the slot at x = 120.
        const float x = kSlotX[index % menuManager::kLevelsPerGroup];
        place(*button, x, kSlotY, kSlotWidth, kSlotHeight);
        GameObject& lock = button->transform().child(kLockChild).gameObject();
        // Child rects use the screen's coordinates, not the button's, so the lock repeats the
        // button's x; its y is 10 - 180 * 0.3 = -44.
        place(lock, x, kSlotY - kSlotHeight * 0.3f, kLockSide, kLockSide);
        // The Image is added on every run, unlike the rect, which place reuses, so a page is to be
        // laid out once.
        lock.addComponent<engine::Image>().sprite = "lock";
        GameObject& glow = button->transform().child(kHighlightChild).gameObject();
        place(glow, x, kSlotY, kSlotWidth, kSlotHeight);
        glow.addComponent<engine::Image>().color = kHighlightTint;
    }
}

std::string levelButtonName(int mode, int index) {
    return element("mode" + std::to_string(mode) + "Levels", static_cast<std::size_t>(index));
}

void buildLevelButtons(World& world, GameObject& groups, int mode, menuManager& menu) {
    const Ref<selectLevel> record = engine::makeRef(shell::SharedState::of(world).record());
    menuManager::LevelButtons& buttons = *menu.levelButtonsOf(mode);
    for (int g = 0; g < menuManager::kPageGroups; ++g) {
        GameObject& group = node(world, "group" + std::to_string(g), groups, g == 0);
        group.addComponent<engine::Animator>().setEnabled(false);
        for (int index = g * menuManager::kLevelsPerGroup; index < (g + 1) * menuManager::kLevelsPerGroup; ++index)
            buttons[static_cast<std::size_t>(index)] = levelButton(world, group, mode, index, record).ref();
    }
}

GameObject& levelToStoreButton(World& world, const std::string& name, GameObject& parent) {
    return button(world, name, parent, shell::SharedState::of(world).record(), &selectLevel::leveltostoreLoading);
}

}  // namespace outpost::game::scenes
