/*
 * Builds each mesh as a flat list of floats, nine to a triangle and without indices, so corners
 * shared by triangles are repeated. The shapes are all put together from quads, which addQuad
 * splits in two. The round ones turn about the y axis in kAround steps, and sphere and hemisphere
 * differ only in how many rings they go down.
 */
#include "render/ShapeMeshes.hpp"

#include <array>
#include <cmath>
#include <numbers>

namespace outpost::render::shape_meshes {

namespace {

constexpr int kAround = 24;
// Must stay even: hemisphere() stops at ring kRings / 2, and 6 of 12 is a quarter turn from the
// pole, exactly the equator.
constexpr int kRings = 12;

using Point = std::array<float, 3>;

void addTriangle(std::vector<float>& out, const Point& a, const Point& b, const Point& c) {
    for (const Point* p : {&a, &b, &c})
        out.insert(out.end(), p->begin(), p->end());
}

// The corners must follow each other round the quad, since it is cut along the line from a to c.
void addQuad(std::vector<float>& out, const Point& a, const Point& b, const Point& c, const Point& d) {
    addTriangle(out, a, b, c);
    addTriangle(out, a, c, d);
}

float turn(int step, int steps) { return 2.0f * std::numbers::pi_v<float> * static_cast<float>(step) / steps; }

// The rings from the top down to the given one.
std::vector<float> sphereDownTo(int lastRing) {
    std::vector<float> out;
    auto at = [](int ring, int step) {
        const float polar = std::numbers::pi_v<float> * static_cast<float>(ring) / kRings;
        const float azimuth = turn(step, kAround);
        return Point{std::sin(polar) * std::cos(azimuth), std::cos(polar), std::sin(polar) * std::sin(azimuth)};
    };
    for (int ring = 0; ring < lastRing; ++ring) {
        for (int step = 0; step < kAround; ++step) {
            // At the poles two corners coincide, so one triangle of each quad there has no area.
            addQuad(out, at(ring, step), at(ring + 1, step), at(ring + 1, step + 1), at(ring, step + 1));
        }
    }
    return out;
}

}  // namespace

std::vector<float> cube() {
    std::vector<float> out;
    // Each face: its axis, its side, and two axes along it.
    for (int axis = 0; axis < 3; ++axis) {
        // The other two axes follow in a cycle: axis 1 gives u = 2 and v = 0, so each corner gets
        // all three coordinates.
        const int u = (axis + 1) % 3;
        const int v = (axis + 2) % 3;
        for (const float side : {-1.0f, 1.0f}) {
            std::array<Point, 4> corners{};
            const std::array<std::array<float, 2>, 4> uv{{{-1, -1}, {1, -1}, {1, 1}, {-1, 1}}};
            for (int i = 0; i < 4; ++i) {
                corners[i][axis] = side;
                corners[i][u] = uv[i][0];
                corners[i][v] = uv[i][1];
            }
            addQuad(out, corners[0], corners[1], corners[2], corners[3]);
        }
    }
    return out;
}

std::vector<float> sphere() { return sphereDownTo(kRings); }

std::vector<float> hemisphere() { return sphereDownTo(kRings / 2); }

std::vector<float> cylinder() {
    std::vector<float> out;
    for (int step = 0; step < kAround; ++step) {
        const float a = turn(step, kAround);
        const float b = turn(step + 1, kAround);
        addQuad(out, {std::cos(a), -0.5f, std::sin(a)}, {std::cos(b), -0.5f, std::sin(b)},
                {std::cos(b), 0.5f, std::sin(b)}, {std::cos(a), 0.5f, std::sin(a)});
    }
    return out;
}

}  // namespace outpost::render::shape_meshes
