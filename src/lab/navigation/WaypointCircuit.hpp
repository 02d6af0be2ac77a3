#pragma once
// A closed, smooth route through the marker objects placed under it, addressed by route
// distance from the first marker. Marker positions and distances are cached when the circuit is
// created and whenever a marker is appended or removed; a route query is a scan of the cached
// distances and one curve evaluation.

#include <cstddef>
#include <cstdint>
#include <string>
#include <vector>

#include "engine/core/Ref.hpp"
#include "engine/scene/Template.hpp"
#include "lab/navigation/RouteSamples.hpp"
#include "lab/navigation/Waypoint.hpp"

namespace outpost::engine {
class GameObject;
}  // namespace outpost::engine

namespace outpost::lab::navigation {

class WaypointCircuit : public Waypoint {
public:
    struct WaypointList {
        engine::Ref<WaypointCircuit> circuit;
        std::vector<engine::Ref<engine::GameObject>> items;
    };

    // Marker names in string order, but for the number that ends them, which sorts by its value:
    // Waypoint 1000 comes after Waypoint 999, not between 100 and 101.
    struct TransformNameComparer {
        bool operator()(const engine::Ref<engine::GameObject>& a, const engine::Ref<engine::GameObject>& b) const;
    };

    static constexpr int digitsNumber = 3;  // digits of a marker name's number

    engine::Template waypointCircuitSinglePoint;
    WaypointList waypointList;
    int numPoints = 0;                                        // markers
    std::vector<engine::Vec3> points;                         // marker positions, m (world), the first again at the end
    std::vector<float> distances;                             // route distance of each point, m
    static constexpr std::size_t kMaxScanSamples = 1u << 20;  // nearest-point samples at most
    float editorVisualisationSubsteps = 100.0f;               // nearest-point samples: the length in whole metres
    float Length = 0.0f;                                      // m
    int actualChildrenIndx = 2;                               // the next appended marker's name number
    int minChildrenIndx = 0;                                  // the oldest marker's name number
    // The markers about the last route position asked for: their indices, where it lies
    // between P1 and P2, and their positions, m (world).
    int p0n = 0;
    int p1n = 0;
    int p2n = 0;
    int p3n = 0;
    float i = 0.0f;  // 0..1 from P1 to P2
    engine::Vec3 P0;
    engine::Vec3 P1;
    engine::Vec3 P2;
    engine::Vec3 P3;

    void awake() override;

    bool isCircuit() override { return true; }
    std::vector<engine::Vec3> pointsBetween(engine::Vec3 pt1, engine::Vec3 pt2, int nOfPoints) override;
    float getNearestPointTo(engine::Vec3 position) override;
    RoutePoint GetRoutePoint(float distance) override;
    // The route point at distance whose position, GetRoutePosition(distance), is known.
    RoutePoint routePointFrom(float distance, engine::Vec3 position);
    engine::Vec3 GetRoutePosition(float dist) override;

    static std::string toStringOfXdigits(int number);
    void addPointAtTheEndOfTheCircuit(engine::Vec3 pt);
    // True when a marker of the expected name was there to remove.
    bool cleanOldestWaypoint();
    void updatePointsList();
    // Re-collects and re-sorts the markers on every read.
    const std::vector<engine::Ref<engine::GameObject>>& Waypoints();
    void CachePositionsAndDistances();
    [[nodiscard]] float getTotalLengthOfCircuit() const;
    // Rises whenever the markers are cached anew: until then a route distance keeps its position.
    [[nodiscard]] std::uint64_t revision() const { return revision_; }
    // The curve from p1 to p2 as a cubic in i, its terms' factors worked out once.
    struct Cubic {
        engine::Vec3 a, b, c, d;  // m
        static Cubic through(engine::Vec3 p0, engine::Vec3 p1, engine::Vec3 p2, engine::Vec3 p3);
        // The terms are added in the order of the whole formula, so a cached cubic gives the same bits.
        [[nodiscard]] engine::Vec3 at(float i) const { return 0.5f * (a + b * i + c * (i * i) + d * (i * i * i)); }
    };

    static engine::Vec3 CatmullRom(engine::Vec3 p0, engine::Vec3 p1, engine::Vec3 p2, engine::Vec3 p3, float i);

private:
    // The nearest-point scans sample the same route distances every time: they are kept with
    // the cache, so a scan only measures distances.
    void cacheScanSamples();
    // The curve between the markers before and at each cached index, as the route queries
    // that land there evaluate it.
    void cacheSegments();
    // An index from -numPoints up to 2 * numPoints - 1 brought into [0, numPoints).
    [[nodiscard]] int wrapIndex(int index) const {
        if (index < 0) return index + numPoints;
        return index >= numPoints ? index - numPoints : index;
    }

    std::uint64_t revision_ = 0;
    std::vector<Cubic> segments_;
    // The route distances d of the nearest-point scans, with their samples at d + 1.
    RouteSamples scan_;
};

}  // namespace outpost::lab::navigation
