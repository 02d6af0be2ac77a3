// Flies the hover and the point-to-point cases over a coarse grid of drone settings, then over
// a finer grid around the best of them, and prints for each setting the worst errors over a
// few seeds, best first; then flies the best for ten minutes. The defaults of DroneConfig are
// chosen from its output.
//
// Usage: drone_settings_search [SEEDS] [ROWS]   (defaults 3 and 20)

#include <algorithm>
#include <cstdio>
#include <cstdlib>
#include <vector>

#include "lab/scenes/LabFlight.hpp"

namespace {

using outpost::engine::Vec3;
using outpost::lab::scenes::DroneConfig;
using outpost::lab::scenes::flyLab;
using outpost::lab::scenes::LabFlightOptions;
using outpost::lab::scenes::LabFlightResult;

// The targets the defaults must meet.
constexpr float kHoverRadius = 0.2f;
constexpr float kHeadingError = 0.05f;
constexpr double kReachSeconds = 20.0;
constexpr float kStayRadius = 0.3f;

// The worst figures of one setting over all its seeds, so one bad seed is enough to spoil its
// score.
struct Outcome {
    DroneConfig drone;
    float hoverMax = 0.0f;
    float hoverHeading = 0.0f;
    double reachedAt = 0.0;
    float stayMax = 0.0f;
    bool failed = false;
    // The largest share of a target used up; below 1 meets them all.
    [[nodiscard]] float score() const {
        // A setting that only misses the point scores 1e9 / 20 = 5e7, so failed flights still sort
        // below it.
        if (failed) return 1e9f;
        // With 0.1 m of hover error, 0.01 of heading error, 15 s to the point and 0.15 m held
        // there, the shares are 0.5, 0.2, 0.75 and 0.5, and the score is 0.75.
        return std::max({hoverMax / kHoverRadius, hoverHeading / kHeadingError,
                         static_cast<float>(reachedAt / kReachSeconds), stayMax / kStayRadius});
    }
};

LabFlightResult fly(const DroneConfig& drone, Vec3 point, double settle, std::uint32_t seed) {
    LabFlightOptions options;
    options.run.drone = drone;
    options.point = point;
    options.settle = settle;
    options.run.seed = seed;
    return flyLab(options);
}

// Every setting flies the same seeds, 0 to seeds - 1, and the same two cases, so the scores can be
// compared. The settle times, 10 s and 25 s, and the point are repeated as text in main's heading
// and must change together with it.
Outcome evaluate(const DroneConfig& drone, int seeds) {
    Outcome o{drone};
    for (int s = 0; s < seeds; ++s) {
        const auto seed = static_cast<std::uint32_t>(s);
        const LabFlightResult hover = fly(drone, {0.0f, 5.0f, 0.0f}, 10.0, seed);
        const LabFlightResult toPoint = fly(drone, {8.0f, 6.0f, 6.0f}, 25.0, seed);
        o.hoverMax = std::max(o.hoverMax, hover.maxError);
        o.hoverHeading = std::max(o.hoverHeading, hover.maxHeadingError);
        // A negative time means the point was not reached. The 1e9 put in its place survives later
        // seeds through the maximum: 14, -1 and 16 give 14, then 1e9, then 1e9.
        o.reachedAt = toPoint.reachedAt < 0.0 ? 1e9 : std::max(o.reachedAt, toPoint.reachedAt);
        o.stayMax = std::max(o.stayMax, toPoint.maxError);
        // std::max(a, NaN) answers a, so the maxima above can hide a flight that went NaN;
        // allFinite catches it.
        o.failed = o.failed || hover.touchedGround || toPoint.touchedGround || !hover.allFinite || !toPoint.allFinite;
    }
    return o;
}

// 7 x 5 x 4 x 4 x 3 = 1680 settings. At three seeds and two flights a seed that is 10080 flights,
// so each value added to a list costs noticeable time.
std::vector<DroneConfig> coarseGrid() {
    std::vector<DroneConfig> configs;
    for (float mass : {0.6f, 0.7f, 0.8f, 0.9f, 1.0f, 1.05f, 1.1f}) {
        for (float drag : {0.5f, 1.0f, 2.0f, 3.0f, 5.0f}) {
            for (float angularDrag : {0.05f, 0.5f, 2.0f, 5.0f}) {
                for (float spacing : {0.2f, 0.3f, 0.45f, 0.59f}) {
                    for (float side : {0.6f, 1.2f, 2.4f}) {
                        // Filled by position, so the values must follow the field order of
                        // DroneConfig. The body is square in x and z, with a fixed height of 0.1.
                        configs.push_back({mass, drag, angularDrag, spacing, {side, 0.1f, side}});
                    }
                }
            }
        }
    }
    return configs;
}

// The mass sets the hover command, which the loops are most sensitive to, so it moves least.
std::vector<DroneConfig> fineGrid(const DroneConfig& c) {
    // The numbers below are factors on the centre, not settings: a spacing of 0.4 is tried at
    // 0.32, 0.4 and 0.5. Every list includes 1.0, so the centre itself is among the 3^5 = 243
    // settings and competes again.
    std::vector<DroneConfig> configs;
    for (float mass : {0.97f, 1.0f, 1.03f}) {
        for (float drag : {0.7f, 1.0f, 1.4f}) {
            for (float angularDrag : {0.7f, 1.0f, 1.4f}) {
                for (float spacing : {0.8f, 1.0f, 1.25f}) {
                    for (float side : {0.8f, 1.0f, 1.25f}) {
                        // One factor scales both x and z, which keeps their ratio, while the
                        // height stays as it was.
                        const Vec3 size{c.bodySize.x * side, c.bodySize.y, c.bodySize.z * side};
                        configs.push_back({c.mass * mass, c.drag * drag, c.angularDrag * angularDrag,
                                           c.rotorSpacing * spacing, size});
                    }
                }
            }
        }
    }
    return configs;
}

std::vector<Outcome> search(const std::vector<DroneConfig>& configs, int seeds) {
    std::vector<Outcome> outcomes;
    outcomes.reserve(configs.size());
    for (const DroneConfig& drone : configs) {
        outcomes.push_back(evaluate(drone, seeds));
    }
    // The lowest score comes first; main relies on this when it takes front() as the best.
    std::sort(outcomes.begin(), outcomes.end(),
              [](const Outcome& a, const Outcome& b) { return a.score() < b.score(); });
    return outcomes;
}

void printRow(const Outcome& o) {
    const DroneConfig& d = o.drone;
    std::printf(
        "| %5.3f | %5.3f | %5.3f | %5.3f | %5.3f x %4.2f x %5.3f | %6.3f | %6.4f | %6.2f | %6.3f | %s | %6.2f |\n",
        d.mass, d.drag, d.angularDrag, d.rotorSpacing, d.bodySize.x, d.bodySize.y, d.bodySize.z, o.hoverMax,
        o.hoverHeading, o.reachedAt > 1e8 ? -1.0 : o.reachedAt, o.stayMax, o.failed ? "yes" : "no ",
        o.failed ? -1.0f : o.score());
}

void printTable(const char* title, const std::vector<Outcome>& outcomes, int seeds, int rows) {
    std::printf("%s: %zu settings, worst of %d seeds each\n\n", title, outcomes.size(), seeds);
    std::printf(
        "| mass (kg) | drag | angular drag | rotor spacing (m) | body (m) | hover max (m) | hover heading | "
        "reached (s) | held max (m) | ground or NaN | score |\n|---|---|---|---|---|---|---|---|---|---|---|\n");
    // Asking for more rows than there are settings prints them all. The title still gives the full
    // number tried.
    for (int i = 0; i < rows && i < static_cast<int>(outcomes.size()); ++i) {
        printRow(outcomes[static_cast<std::size_t>(i)]);
    }
    std::printf("\n");
}

// Reports only, with no effect on the ranking. Seed and settle time are not set here, so the
// defaults of LabFlightOptions apply.
void flyTenMinutes(const DroneConfig& drone) {
    for (const Vec3 point : {Vec3{0.0f, 5.0f, 0.0f}, Vec3{8.0f, 6.0f, 6.0f}}) {
        LabFlightOptions options;
        options.run.drone = drone;
        options.point = point;
        options.run.seconds = 600.0;
        const LabFlightResult r = flyLab(options);
        std::printf("ten minutes holding (%g, %g, %g): all finite %s, touched ground %s, max error from 10 s %.3f m\n",
                    point.x, point.y, point.z, r.allFinite ? "yes" : "no", r.touchedGround ? "yes" : "no", r.maxError);
    }
}

}  // namespace

int main(int argc, char** argv) {
    const int seeds = argc > 1 ? std::atoi(argv[1]) : 3;
    const int rows = argc > 2 ? std::atoi(argv[2]) : 20;
    std::printf(
        "Targets: hover within %.1f m and heading error below %.2f from 10 s; point (8, 6, 6) reached "
        "within %.0f s and held within %.1f m from 25 s; score = largest share of a target used\n\n",
        kHoverRadius, kHeadingError, kReachSeconds, kStayRadius);
    const std::vector<Outcome> coarse = search(coarseGrid(), seeds);
    printTable("Coarse grid", coarse, seeds, rows);
    // The second search starts from the coarse winner alone. front() is valid because both grids
    // are built from fixed, non-empty lists.
    const std::vector<Outcome> fine = search(fineGrid(coarse.front().drone), seeds);
    printTable("Fine grid around the best", fine, seeds, rows);
    flyTenMinutes(fine.front().drone);
    return 0;
}
