#pragma once
// What the laboratory shows of a world beyond its colliders: each drone's four rotors, its route
// (the held point, or a circuit's markers and the curve through them), the route point it is sent
// to and the point it faces, and a maze's occupancy grid laid on the floor under the exploration
// graph. It only reads the world, so a flight it is drawn from goes on as it would unseen.

#include "engine/ui/Color.hpp"
#include "render/SceneShapes.hpp"

namespace outpost::engine {
class World;
}  // namespace outpost::engine

namespace outpost::apps {

class LabOverlay {
public:
    // RGBA, 0..1.
    static constexpr engine::Color kRotorColor{0.15f, 0.15f, 0.18f, 1.0f};
    static constexpr engine::Color kHeldPointColor{1.0f, 0.85f, 0.1f, 1.0f};
    static constexpr engine::Color kMarkerColor{0.95f, 0.45f, 0.1f, 1.0f};
    static constexpr engine::Color kRouteColor{0.95f, 0.65f, 0.2f, 1.0f};
    static constexpr engine::Color kRoutePointColor{0.9f, 0.1f, 0.1f, 1.0f};
    static constexpr engine::Color kLookingPointColor{0.1f, 0.35f, 0.95f, 1.0f};
    static constexpr engine::Color kFreeCellColor{0.55f, 0.82f, 0.55f, 1.0f};
    static constexpr engine::Color kBlockedCellColor{0.62f, 0.22f, 0.2f, 1.0f};
    static constexpr engine::Color kNodeColor{0.95f, 0.9f, 0.2f, 1.0f};
    static constexpr engine::Color kDeadNodeColor{0.45f, 0.45f, 0.45f, 1.0f};
    static constexpr engine::Color kEdgeColor{0.2f, 0.2f, 0.9f, 1.0f};
    // Straight pieces of the route's curve between two markers.
    static constexpr int kRouteStepsPerMarker = 12;

    explicit LabOverlay(engine::World& world) : world_(world) {}

    void addTo(render::SceneShapes& scene) const;
    // The same for a picture's hook.
    static void add(engine::World& world, render::SceneShapes& scene) { LabOverlay(world).addTo(scene); }

private:
    void addDrones(render::SceneShapes& scene) const;
    void addHeldPoints(render::SceneShapes& scene) const;
    void addCircuits(render::SceneShapes& scene) const;
    void addGrid(render::SceneShapes& scene) const;
    void addGraphs(render::SceneShapes& scene) const;

    engine::World& world_;
};

}  // namespace outpost::apps
