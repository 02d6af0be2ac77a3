// The settings panel and its sound switch, from every stored sound setting.

#include <gtest/gtest.h>

#include <optional>

#include "engine/scene/SceneObjects.hpp"
#include "game/shell/SettingsPanel.hpp"
#include "support/CaseNames.hpp"
#include "support/TestWorld.hpp"

namespace outpost::game::shell {
namespace {

using engine::isShown;
using testing::TestWorld;

class Settings : public ::testing::Test {
protected:
    // A menu whose first frame has run, with "IsSoundOn" as stored beforehand.
    void build(std::optional<int> soundOn) {
        // With no value the key stays absent, which is how a first run looks. It has to be stored
        // before the frame below, in which the panel starts.
        if (soundOn) world.store().setInt("IsSoundOn", *soundOn);
        engine::GameObject& menu = world.createObject("menu");
        panel = &menu.addComponent<SettingsPanel>();
        panel->menuscreen = world.createObject("menuscreen").ref();
        engine::GameObject& settings = world.createObject("settingPanel");
        settings.setActive(false);
        panel->settingPanel = settings.ref();
        // The order matters: image 0 is the icon for sound on, image 1 the one for sound off.
        panel->soundImages = {world.createObject("soundImages[0]").ref(), world.createObject("soundImages[1]").ref()};
        world.frames(1);
    }

    // Sound is heard exactly as stored, and both icons say so.
    void expectSound(bool on) {
        // The flag has the opposite sense to the stored key: IsSoundOn = 0 gives isSoundOff =
        // true.
        EXPECT_EQ(panel->isSoundOff, !on);
        EXPECT_EQ(isShown(panel->soundImages[0]), on);
        EXPECT_EQ(isShown(panel->soundImages[1]), !on);
        EXPECT_FLOAT_EQ(world.media().listenerVolume, on ? 1.0f : 0.0f);
    }

    TestWorld world;
    // Null until build has run, so a test calls build before it touches the panel.
    SettingsPanel* panel = nullptr;
};

struct StoredSound {
    const char* name;
    std::optional<int> soundOn;
    // Expected state after the first frame: a missing key counts as on, and so does 7, not just 1.
    bool onAtStart;
};

// Joins the Settings fixture to the parameter, so that the parameterized test can use build and
// expectSound.
class SoundSwitch : public Settings, public ::testing::WithParamInterface<StoredSound> {};

TEST_P(SoundSwitch, StartsFromTheStoredSettingAndEachTapInvertsAndStoresIt) {
    build(GetParam().soundOn);
    const bool on = GetParam().onAtStart;
    expectSound(on);
    // Starting must not write the setting: on a first run the key is still missing here, although
    // sound is on.
    EXPECT_EQ(world.store().hasKey("IsSoundOn"), GetParam().soundOn.has_value());

    panel->soundOnofff();
    expectSound(!on);
    // A tap stores a plain 0 or 1. Started from 7, the first tap stores 0 and the second stores 1,
    // so the 7 does not come back.
    EXPECT_EQ(world.store().getInt("IsSoundOn"), on ? 0 : 1);

    panel->soundOnofff();
    expectSound(on);
    EXPECT_EQ(world.store().getInt("IsSoundOn"), on ? 1 : 0);
}

INSTANTIATE_TEST_SUITE_P(Stored, SoundSwitch,
                         ::testing::Values(StoredSound{"FirstRun", std::nullopt, true}, StoredSound{"On", 1, true},
                                           StoredSound{"Off", 0, false}, StoredSound{"OddValue", 7, true}),
                         testing::caseName);

TEST_F(Settings, OpeningHidesTheMainScreenAndClosingBringsItBack) {
    build(1);
    panel->setting_panel();
    EXPECT_TRUE(isShown(panel->settingPanel));
    EXPECT_FALSE(isShown(panel->menuscreen));
    panel->Close_setting_panel();
    EXPECT_FALSE(isShown(panel->settingPanel));
    EXPECT_TRUE(isShown(panel->menuscreen));
}

}  // namespace
}  // namespace outpost::game::shell
