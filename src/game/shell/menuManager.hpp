#pragma once
// The main menu: from the main screen to a mode, a level of that mode, the weapon store and
// into the play scene. It shows which levels are unlocked, scrolls each mode's level list to
// the furthest unlocked level and highlights it, pages through the lists, and maps the back
// key onto the way back. The mode and the current levels it chooses live in the shared state,
// which outlives this scene.

#include <array>
#include <string_view>

#include "engine/core/Ref.hpp"
#include "engine/scene/Component.hpp"
#include "engine/scene/WorldStatic.hpp"

namespace outpost::engine {
class Button;
class GameObject;
class Scrollbar;
class Text;
}  // namespace outpost::engine

namespace outpost::game::shell {

class QuitDialog;
class SettingsPanel;

class menuManager : public engine::Component {
public:
    template <class T>
    using Ref = engine::Ref<T>;
    using Object = Ref<engine::GameObject>;
    using LevelButtons = std::array<Object, 20>;

    static constexpr int kLevelsPerMode = 20;                             // levels
    static constexpr int kPageGroups = 5;                                 // groups a page
    static constexpr int kLevelsPerGroup = kLevelsPerMode / kPageGroups;  // levels
    static constexpr float kLoadingToLevels = 6.0f;                       // s (scaled)
    static constexpr float kLoadingToPlay = 8.0f;                         // s (scaled)
    static constexpr float kPageAnimation = 0.5f;                         // s (scaled)
    // The ambient grey of the main screen, 130 of 255.
    static constexpr float kMenuAmbient = 130.0f / 255.0f;
    static constexpr std::string_view kBackKey = "Escape";

    static inline const engine::WorldStatic<Ref<menuManager>> instance;

    Object menuscreen;
    Object modescreen;
    Object loading;
    Ref<engine::Text> tips;
    std::array<Object, 3> modes;
    LevelButtons mode1Levels;
    LevelButtons mode2Levels;
    LevelButtons mode3Levels;
    Object mode1Next;
    Object mode2Next;
    Object mode3Next;
    // The open page group, 0..4, of the level page of mode 1, 2 and 3.
    int a = 0;
    int b = 0;
    int c = 0;
    Ref<engine::Scrollbar> scrollBar1;
    Ref<engine::Scrollbar> scrollBar2;
    Ref<engine::Scrollbar> scrollBar3;
    bool autolevelMod = true;
    bool autolevelMod1 = true;
    bool autolevelMod2 = true;
    Ref<engine::Button> startNow;
    Object store;
    Object guns;
    std::array<Ref<engine::Text>, 4> cashTexts;

    // The panels over the main screen, which the back key opens and closes.
    Ref<SettingsPanel> settingsPanel;
    Ref<QuitDialog> quitDialog;

    void start() override;
    void update() override;

    void menuPlay();
    void mode1() { chooseMode(1); }
    void mode2() { chooseMode(2); }
    void mode3() { chooseMode(3); }
    void levelsNext();
    void levelsBack();
    void resetLevels();
    void backtoModes();
    void backtoMenu();
    void backtoLevels();
    void startToLoading();
    void levelToStore();
    void hideGlow() { hideGlowOf(1); }
    void hideGlow1() { hideGlowOf(2); }
    void hideGlow2() { hideGlowOf(3); }
    void activeLevelIs() { scrollToFurthest(1); }
    void activeLevelIs1() { scrollToFurthest(2); }
    void activeLevelIs2() { scrollToFurthest(3); }

    void modestolevels();
    void backtomodesafterLoading();
    void loadScene();
    void hideLevels();
    void hideLevels2();

    // The auto-scroll flag of a mode 1..3; null for any other mode.
    [[nodiscard]] bool* autoScrollOf(int mode);
    // The next button, the level buttons and the scroll bar of a mode 1..3; null for any other.
    [[nodiscard]] Object* nextButtonOf(int mode);
    [[nodiscard]] LevelButtons* levelButtonsOf(int mode);
    [[nodiscard]] Ref<engine::Scrollbar>* scrollBarOf(int mode);
    // Switches on the highlight of button index of a mode's list; nothing outside the list.
    void highlight(int mode, int index);

    // The unlock counter of a mode 1..3 as the menu uses it, held inside 1..20.
    [[nodiscard]] int unlockedLevels(int mode) const;
    // The scroll bar value that brings the furthest of n unlocked levels into view; 0 below 5.
    [[nodiscard]] static float scrollValueFor(int unlocked);

private:
    struct ModeParts {
        LevelButtons& levels;
        Ref<engine::Scrollbar>& scrollBar;
        bool& autoScroll;
        int& page;
        Object& next;
    };
    [[nodiscard]] ModeParts partsOf(int mode);

    void restoreSceneValues();
    void showStartScreen();
    void showUnlocked(int mode);
    void chooseMode(int mode);
    void showLevelPageOnly(int mode);
    void hideLevelPages();
    void finishPageAnimation();
    void scrollToFurthest(int mode);
    void hideGlowOf(int mode);
    void setPagingInteractable(int page, bool interactable);
    void pickTip();
    void handleBackKey();
    void setStartNow(bool interactable);
};

}  // namespace outpost::game::shell
