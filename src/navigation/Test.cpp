/*
 * Gathers the whole listing into one string and logs it in a single call after the greeting, so an
 * object without skinned meshes still logs a second, empty warning.
 */
#include "navigation/Test.hpp"

#include <string>

#include "platform/media/SkinnedMeshRenderer.hpp"
#include "platform/scene/GameObject.hpp"

namespace outpost::navigation {

void Test::start() {
    logWarning(kGreeting);
    std::string listing;
    for (const platform::SkinnedMeshRenderer* mesh :
         gameObject().getComponentsInChildren<platform::SkinnedMeshRenderer>()) {
        listing += mesh->meshName + "\n";
        for (const std::string& shape : mesh->blendShapes)
            listing += std::string(kIndent) + shape + "\n";
    }
    logWarning(listing);
}

}  // namespace outpost::navigation
