#pragma once
// What the laboratory shows of a world beyond its colliders: each drone's four rotors, its route
// (the held point, or a circuit's markers and the curve through them), the route point it is sent
// to and the point it faces, and a maze's occupancy grid laid on the floor under the exploration
// graph. It only reads the world, so a flight it is drawn from goes on as it would unseen.

#include "platform/render/SceneShapes.hpp"
#include "platform/ui/Color.hpp"

namespace outpost::platform {
class World;
}  // namespace outpost::platform

namespace outpost::apps {

class LabOverlay {
public:
    static constexpr platform::Color kRotorColor{0.15f, 0.15f, 0.18f, 1.0f};
    static constexpr platform::Color kHeldPointColor{1.0f, 0.85f, 0.1f, 1.0f};
    static constexpr platform::Color kMarkerColor{0.95f, 0.45f, 0.1f, 1.0f};
    static constexpr platform::Color kRouteColor{0.95f, 0.65f, 0.2f, 1.0f};
    static constexpr platform::Color kRoutePointColor{0.9f, 0.1f, 0.1f, 1.0f};
    static constexpr platform::Color kLookingPointColor{0.1f, 0.35f, 0.95f, 1.0f};
    static constexpr platform::Color kFreeCellColor{0.55f, 0.82f, 0.55f, 1.0f};
    static constexpr platform::Color kBlockedCellColor{0.62f, 0.22f, 0.2f, 1.0f};
    static constexpr platform::Color kNodeColor{0.95f, 0.9f, 0.2f, 1.0f};
    static constexpr platform::Color kDeadNodeColor{0.45f, 0.45f, 0.45f, 1.0f};
    static constexpr platform::Color kEdgeColor{0.2f, 0.2f, 0.9f, 1.0f};
    // Straight pieces of the route's curve between two markers.
    static constexpr int kRouteStepsPerMarker = 12;

    explicit LabOverlay(platform::World& world) : world_(world) {}

    void addTo(platform::SceneShapes& scene) const;
    // The same for a picture's hook.
    static void add(platform::World& world, platform::SceneShapes& scene) { LabOverlay(world).addTo(scene); }

private:
    void addDrones(platform::SceneShapes& scene) const;
    void addHeldPoints(platform::SceneShapes& scene) const;
    void addCircuits(platform::SceneShapes& scene) const;
    void addGrid(platform::SceneShapes& scene) const;
    void addGraphs(platform::SceneShapes& scene) const;

    platform::World& world_;
};

}  // namespace outpost::apps
