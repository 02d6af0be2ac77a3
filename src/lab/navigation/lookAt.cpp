/*
 * Moves a viewpoint through its stored positions on a key press, then turns it to the target, so
 * the facing already fits the new place.
 */
#include "lab/navigation/lookAt.hpp"

#include "engine/input/Input.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/World.hpp"
#include "lab/navigation/Facing.hpp"

namespace outpost::lab::navigation {

void lookAt::start() {
    if (positions.empty()) positions.push_back(transform().position());
    moveToCurrent();
}

void lookAt::update() {
    if (world().input().getKeyDown(kNextKey)) {
        ++indx;
        moveToCurrent();
    }
    if (!target) {
        reportMissing("target");
        return;
    }
    turnToFace(transform(), target->transform().position());
}

void lookAt::moveToCurrent() {
    // The list is public and may have been emptied since start; the index needs at least one
    // position.
    if (positions.empty()) return;
    indx = wrapIndex(indx, static_cast<int>(positions.size()));
    transform().setPosition(positions[static_cast<std::size_t>(indx)]);
}

}  // namespace outpost::lab::navigation
