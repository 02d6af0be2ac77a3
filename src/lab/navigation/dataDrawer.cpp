/*
 * Draws the grid as a flat map in timed steps. Once start has built the outline and the drone
 * pins, update counts down and lets drawStep turn changed cells into wall pins and move the drone
 * pins. The queue of changed cells belongs to the grid, so drawing drains it.
 */
#include "lab/navigation/dataDrawer.hpp"

#include "engine/media/LineRenderer.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/World.hpp"
#include "lab/navigation/Data.hpp"
#include "lab/navigation/dataCollector.hpp"

namespace outpost::lab::navigation {

using engine::GameObject;
using engine::Quat;
using engine::Vec3;

namespace {

// Pins stand up from a map drawn flat on the ground.
Quat pinRotation() { return Quat::angleAxis(90.0f, Vec3::right()); }

}  // namespace

engine::Ref<GameObject> dataDrawer::child(const char* name) const {
    engine::Transform* found = transform().find(name);
    if (!found) return {};
    return found->gameObject().ref();
}

void dataDrawer::start() {
    dC = require<dataCollector>();
    wallspinscontainer = child("wallspinscontainer");
    dronepinscontainer = child("dronepinscontainer");
    auto& outline = gameObject().addComponent<engine::LineRenderer>();
    const Vec3 p0 = transform().position();
    const Vec3 p1 = p0 + Vec3::right() * maxMapSize;
    const Vec3 p2 = p1 + Vec3::forward() * maxMapSize;
    const Vec3 p3 = p2 - Vec3::right() * maxMapSize;
    // The fifth point falls back on p0 and closes the square.
    outline.setPositions({p0, p1, p2, p3, p3 - Vec3::forward() * maxMapSize});
    lr = engine::makeRef(outline);
    // Without a template the pins stay empty, which is why drawStep tests each one.
    if (!dronePin) return;
    for (auto& pin : dronesPins) {
        pin = world().instantiate(dronePin, Vec3{}, pinRotation(), dronepinscontainer.get()).ref();
    }
}

void dataDrawer::update() {
    actualTime -= time().deltaTime;
    if (actualTime >= 0.0f) return;
    // Adding the interval keeps the overshoot: -0.004 becomes 0.006. A frame draws one step at
    // most, so time lost in a slow frame is caught up over later ones.
    actualTime += interval;
    if (data && dC) drawStep();
}

// The object's position is the map's corner for cell (0, 0); with 1000 cells on 200 m, cell 500
// lies 100 m along.
Vec3 dataDrawer::mapPosition(indx cell) const {
    const auto side = static_cast<float>(data->getArraySize());
    return transform().position() +
           Vec3{static_cast<float>(cell.x) / side, 0.0f, static_cast<float>(cell.z) / side} * maxMapSize;
}

void dataDrawer::drawStep() {
    auto& dirty = data->getDirtyValuesList();
    for (int k = 0; k < kPinsPerStep && !dirty.empty(); ++k) {
        if (wallObject)
            world().instantiate(wallObject, mapPosition(dirty.front()), pinRotation(), wallspinscontainer.get());
        // The cell leaves the queue even when there is no wall template, so the queue still
        // empties.
        dirty.pop_front();
        ++nrOfBricks;
    }
    for (int t = 0; t < dC->ticket && t < kPins; ++t) {
        if (dronesPins[static_cast<std::size_t>(t)]) {
            dronesPins[static_cast<std::size_t>(t)]->transform().setPosition(
                mapPosition(dC->dronesPositions[static_cast<std::size_t>(t)]));
        }
    }
}

}  // namespace outpost::lab::navigation
