/*
 * Builds a fresh world, starts a level in it and gives tests short ways to look at and act on the
 * scene. start() has to run first, because the other methods go through the world or the
 * singletons it brings up. Objects are looked up by name on each call, and shown(), tap() and
 * text() all go through object().
 */
#include "PlaySceneFixture.hpp"

#include "engine/scene/SceneObjects.hpp"
#include "engine/scene/World.hpp"
#include "engine/store/SettingsStore.hpp"
#include "engine/ui/Button.hpp"
#include "engine/ui/Text.hpp"
#include "game/combat/LocationDamage.hpp"
#include "game/scenes/GameSceneSet.hpp"
#include "game/shell/LevelStart.hpp"
#include "game/shell/StoredKeys.hpp"

namespace outpost::testing {

void PlaySceneTest::start(int level, std::uint32_t seed, bool arrival) {
    // The old world goes first: worlds are entered and left in nested order.
    world.reset();
    world = std::make_unique<TestWorld>(engine::WorldOptions{seed, false, developerMode});
    game::scenes::registerGameScenes(*world);
    ASSERT_TRUE(game::shell::startLevel(*world, level));
    // Written after the level is started and before any frame runs, so the scene is built with the
    // arrival switched off. beforeScene comes later still and can override it.
    if (!arrival) world->store().setInt(game::shell::kCutsceneKey, 0);
    if (beforeScene) beforeScene(*world);
    // One frame publishes the record and builds the scene; the next runs its first frame.
    frames(2);
    // mission() dereferences this instance without a check of its own.
    ASSERT_TRUE(game::shell::gamePlayManager::instance());
}

game::shell::gamePlayManager& PlaySceneTest::mission() const { return *game::shell::gamePlayManager::instance(); }

game::shell::levelLoad& PlaySceneTest::loader() const { return *game::shell::levelLoad::instance(); }

game::kit::KitPlayer& PlaySceneTest::player() const { return *mission().player(); }

engine::GameObject& PlaySceneTest::object(std::string_view name) const {
    engine::GameObject* found = world->find(name);
    if (!found) found = engine::findAnyObject(*world, name);
    EXPECT_NE(found, nullptr) << name;
    return *found;
}

bool PlaySceneTest::shown(std::string_view name) const { return object(name).activeInHierarchy(); }

// False both when the object has no button and when the button refuses the click.
bool PlaySceneTest::tap(std::string_view name) const {
    auto* button = object(name).getComponent<engine::Button>();
    return button && button->click();
}

int PlaySceneTest::stored(std::string_view key) const { return world->store().getInt(key); }

std::string PlaySceneTest::text(std::string_view name) const {
    const auto* label = object(name).getComponent<engine::Text>();
    EXPECT_NE(label, nullptr) << name;
    return label ? label->text : std::string();
}

void PlaySceneTest::shoot(game::kit::KitNpcDamage& npc, std::string_view part, float damage, float distance) const {
    engine::Transform* struck = npc.transform().find(part);
    ASSERT_NE(struck, nullptr) << part;
    // The hit is given a point displaced along +z from the part and a direction along -z, back
    // towards it. For a part at (0, 1, 0) and a distance of 10, the point is (0, 1, 10).
    const engine::Vec3 at = struck->position();
    struck->gameObject().getComponent<game::combat::LocationDamage>()->ApplyDamage(
        damage, {0.0f, 0.0f, -1.0f}, at + engine::Vec3{0.0f, 0.0f, distance}, &player().transform(), true, false);
}

}  // namespace outpost::testing
