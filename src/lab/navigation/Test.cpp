/*
 * Gathers the whole listing in one string before logging it, so it comes out as a single warning;
 * without any skinned mesh that warning is still logged, with empty text.
 */
#include "lab/navigation/Test.hpp"

#include <string>

#include "engine/media/SkinnedMeshRenderer.hpp"
#include "engine/scene/GameObject.hpp"

namespace outpost::lab::navigation {

void Test::start() {
    logWarning(kGreeting);
    std::string listing;
    for (const engine::SkinnedMeshRenderer* mesh :
         gameObject().getComponentsInChildren<engine::SkinnedMeshRenderer>()) {
        listing += mesh->meshName + "\n";
        for (const std::string& shape : mesh->blendShapes)
            listing += std::string(kIndent) + shape + "\n";
    }
    logWarning(listing);
}

}  // namespace outpost::lab::navigation
