#include "lab/navigation/screen.hpp"

#include "engine/core/NumberText.hpp"
#include "engine/scene/World.hpp"
#include "engine/time/Time.hpp"

namespace outpost::lab::navigation {

void screen::start() {
    timer = tic;
    if (pathPrefix.empty() && !world().desktop().root().empty()) {
        pathPrefix = (world().desktop().root() / kFolder / kStem).string();
    }
}

// The timer runs down in every frame, the one that takes a picture too, so pictures come
// every tic seconds on the dot instead of a frame later each time.
void screen::update() {
    timer -= time().deltaTime;
    if (timer > 0.0f) return;
    shoot();
    timer += tic;
}

void screen::shoot() {
    if (pathPrefix.empty()) {
        reportMissing("pathPrefix");
        return;
    }
    world().screenCapture().capture(pathPrefix + engine::formatInt(i) + std::string(kExtension), supersize);
    ++i;
}

}  // namespace outpost::lab::navigation
