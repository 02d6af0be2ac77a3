/*
 * Checks every camera on each tagged object, so a disabled one does not hide an enabled one beside
 * it.
 */
#include "engine/media/Camera.hpp"

#include "engine/scene/World.hpp"

namespace outpost::engine {

Camera* Camera::main(const World& world) {
    for (GameObject* object : world.findGameObjectsWithTag(kMainCameraTag)) {
        for (Camera* camera : object->getComponents<Camera>()) {
            if (camera->enabled()) {
                return camera;
            }
        }
    }
    return nullptr;
}

}  // namespace outpost::engine
