#pragma once
// The menu's settings panel and its sound switch. The switch starts from the stored sound
// setting, so the first tap always inverts what the player hears.

#include <array>

#include "engine/core/Ref.hpp"
#include "engine/scene/Component.hpp"

namespace outpost::engine {
class GameObject;
}  // namespace outpost::engine

namespace outpost::game::shell {

class SettingsPanel : public engine::Component {
public:
    using Object = engine::Ref<engine::GameObject>;

    Object settingPanel;
    // The menu's main screen, hidden while the panel is open.
    Object menuscreen;
    // 0: the sound-on icon, 1: the sound-off icon.
    std::array<Object, 2> soundImages;
    bool isSoundOff = false;

    void start() override;

    void setting_panel();
    void Close_setting_panel();
    void soundOnofff();
    // Takes isSoundOff from "IsSoundOn" (absent reads as on) and shows it: icons and volume.
    void showStoredSound();

private:
    void showSound();
};

}  // namespace outpost::game::shell
