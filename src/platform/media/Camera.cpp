/*
 * Finds the main camera by tag, trying objects in the order the world's search returns them and
 * passing over disabled cameras.
 */
#include "platform/media/Camera.hpp"

#include "platform/scene/World.hpp"

namespace outpost::platform {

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

}  // namespace outpost::platform
