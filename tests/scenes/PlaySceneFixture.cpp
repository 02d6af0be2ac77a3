/*
 * Builds the world a play-scene test runs in and reaches into it by object name. start() fills the
 * store before any frame runs, because its two frames are what build the scene from those choices.
 * The other helpers read the world that start() made, so they need it to have run first. shown(),
 * tap() and text() go through object(), while shoot() takes the player from mission().
 */
#include "PlaySceneFixture.hpp"

#include "combat/LocationDamage.hpp"
#include "platform/scene/SceneObjects.hpp"
#include "platform/scene/World.hpp"
#include "platform/store/SettingsStore.hpp"
#include "platform/ui/Button.hpp"
#include "platform/ui/Text.hpp"
#include "scenes/GameSceneSet.hpp"
#include "shell/LevelStart.hpp"
#include "shell/StoredKeys.hpp"

namespace outpost::testing {

void PlaySceneTest::start(int level, std::uint32_t seed, bool arrival) {
    // The old world goes first: worlds are entered and left in nested order.
    world.reset();
    // developerMode is read here, so a test sets it before calling start().
    world = std::make_unique<TestWorld>(platform::WorldOptions{seed, false, developerMode});
    scenes::registerGameScenes(*world);
    ASSERT_TRUE(shell::startLevel(*world, level));
    if (!arrival) world->store().setInt(shell::kCutsceneKey, 0);
    // Runs after the cutscene key is written, so a test's own hook has the last word on the store.
    if (beforeScene) beforeScene(*world);
    // One frame publishes the record and builds the scene; the next runs its first frame.
    frames(2);
    ASSERT_TRUE(shell::gamePlayManager::instance());
}

shell::gamePlayManager& PlaySceneTest::mission() const { return *shell::gamePlayManager::instance(); }

shell::levelLoad& PlaySceneTest::loader() const { return *shell::levelLoad::instance(); }

platform::KitPlayer& PlaySceneTest::player() const { return *mission().player(); }

platform::GameObject& PlaySceneTest::object(std::string_view name) const {
    platform::GameObject* found = world->find(name);
    if (!found) found = platform::findAnyObject(*world, name);
    EXPECT_NE(found, nullptr) << name;
    return *found;
}

bool PlaySceneTest::shown(std::string_view name) const { return object(name).activeInHierarchy(); }

bool PlaySceneTest::tap(std::string_view name) const {
    auto* button = object(name).getComponent<platform::Button>();
    return button && button->click();
}

int PlaySceneTest::stored(std::string_view key) const { return world->store().getInt(key); }

std::string PlaySceneTest::text(std::string_view name) const {
    const auto* label = object(name).getComponent<platform::Text>();
    EXPECT_NE(label, nullptr) << name;
    return label ? label->text : std::string();
}

// The hit point lies distance units along +z from the part and the direction is -z, back towards
// it: a part at z = 4 hit from 10 gives z = 14.
void PlaySceneTest::shoot(platform::KitNpcDamage& npc, std::string_view part, float damage, float distance) const {
    platform::Transform* struck = npc.transform().find(part);
    ASSERT_NE(struck, nullptr) << part;
    const platform::Vec3 at = struck->position();
    struck->gameObject().getComponent<combat::LocationDamage>()->ApplyDamage(
        damage, {0.0f, 0.0f, -1.0f}, at + platform::Vec3{0.0f, 0.0f, distance}, &player().transform(), true, false);
}

}  // namespace outpost::testing
