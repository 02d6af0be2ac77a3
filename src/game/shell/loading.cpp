#include "game/shell/loading.hpp"

#include "engine/scene/SceneObjects.hpp"
#include "engine/scene/World.hpp"
#include "engine/store/SettingsStore.hpp"
#include "game/shell/GameScenes.hpp"
#include "game/shell/StoredKeys.hpp"

namespace outpost::game::shell {

void loading::start() {
    if (world().store().getInt(kPolicyIsKey) != 1) {
        setShown(policy, true);
        return;
    }
    leaveFor(kMenuDelay);
}

void loading::accept() {
    world().store().setInt(kPolicyIsKey, 1);
    leaveFor(kMenuDelayAfterConsent);
}

void loading::policy_func() { world().links().open(policyLink); }

void loading::load_menu() { world().scenes().loadScene(kMenuSceneIndex); }

void loading::leaveFor(float delay) {
    setShown(policy, false);
    // A scene left frozen by a pause panel would otherwise never get to the menu.
    time().timeScale = 1.0f;
    invoke(&loading::load_menu, delay);
}

}  // namespace outpost::game::shell
