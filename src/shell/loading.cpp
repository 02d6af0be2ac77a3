#include "shell/loading.hpp"

#include "platform/scene/SceneObjects.hpp"
#include "platform/scene/World.hpp"
#include "platform/store/SettingsStore.hpp"
#include "shell/GameScenes.hpp"
#include "shell/StoredKeys.hpp"

namespace outpost::shell {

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

}  // namespace outpost::shell
