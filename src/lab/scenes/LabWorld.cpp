/*
 * Supplies the world options, ground and optional gains of a flight scene, and looks at the flight
 * between frames. The observers take the snapshot at most once, then call the watch on every look.
 */
#include "lab/scenes/LabWorld.hpp"

#include <chrono>

#include "engine/physics/BoxCollider.hpp"
#include "lab/scenes/GivenGains.hpp"

namespace outpost::lab::scenes {

using engine::GameObject;
using engine::World;

engine::WorldOptions labWorldOptions(std::uint32_t seed, bool echoLog) {
    return engine::WorldOptions{.seed = seed, .echoLog = echoLog};
}

GameObject& buildLabGround(World& world) {
    GameObject& ground = world.createObject("Ground");
    ground.transform().setPosition({0.0f, -0.5f, 0.0f});
    // One unit thick and centred at -0.5, so its top face lies at y = 0.
    ground.addComponent<engine::BoxCollider>().size = {400.0f, 1.0f, 400.0f};
    return ground;
}

void readGainsIfGiven(GameObject& drone, const std::optional<std::vector<float>>& gains) {
    if (gains) drone.addComponent<GivenGains>().gains = *gains;
}

void FlightObservers::operator()(World& world, const GameObject& drone, float frameSeconds) {
    // Half a frame of lead picks the nearest frame: at 60 frames a second, a snapshot due at 1 s
    // is taken at the first look later than about 0.992 s.
    if (!taken_ && world.time().time + 0.5 * frameSeconds > snapshot_.at) {
        const auto start = std::chrono::steady_clock::now();
        snapshot_.take(world, drone);
        picturing_ = std::chrono::steady_clock::now() - start;
        taken_ = true;
    }
    if (watch_) watch_(world, drone);
}

}  // namespace outpost::lab::scenes
