#pragma once
// What a picture of a world holds, read from the world without changing it: the shape of every
// collider (or mesh shape) drawn in the colour of its object's mesh renderer, the line
// renderers' strokes, the lights, the ambient light and the sky.

#include <string_view>
#include <vector>

#include "engine/core/Quat.hpp"
#include "engine/core/Vec3.hpp"
#include "engine/ui/Color.hpp"

namespace outpost::engine {
class World;
}  // namespace outpost::engine

namespace outpost::render {

// A box, sphere or capsule in world space. A box spans halfExtents about its centre; a sphere
// has radius; a capsule is a cylinder of length cylinder along its rotated y with a hemisphere
// of radius at each end. A see-through shape is drawn lighter and blended over the solid ones.
struct Shape {
    enum class Kind { Box, Sphere, Capsule };
    Kind kind = Kind::Box;
    engine::Vec3 center;       // m, world space
    engine::Quat rotation;     // world space
    engine::Vec3 halfExtents;  // m
    float radius = 0.0f;       // m
    float cylinder = 0.0f;     // m
    engine::Color color;       // RGBA, 0..1
    bool seeThrough = false;
};

// Light of colour times intensity. With a range of 0 it arrives along direction everywhere
// (the light object's forward); otherwise it is a spot at position shining along direction in
// a cone whose half angle has the cosine coneCosine, fading out by range.
struct DirectionalLight {
    engine::Vec3 direction;   // unit length, world space
    engine::Color color;      // RGBA, 0..1
    engine::Vec3 position{};  // m, world space
    float range = 0.0f;       // m
    float coneCosine = 0.0f;  // cosine of the cone's half angle
};

// A straight stroke between two world points, drawn unlit in its colour.
struct Line {
    engine::Vec3 from;    // m, world space
    engine::Vec3 to;      // m, world space
    engine::Color color;  // RGBA, 0..1
};

struct SceneShapes {
    // Drawn where a collider has no mesh renderer on its object.
    static constexpr engine::Color kUnpaintedColor{0.72f, 0.72f, 0.72f, 1.0f};
    // The sky where the world names no sky material.
    static constexpr engine::Color kDefaultSky{0.53f, 0.70f, 0.92f, 1.0f};
    // The shader of the x-ray look, which shows what it covers through it.
    static constexpr std::string_view kSeeThroughShader = "Outpost/XRay";

    std::vector<Shape> shapes;
    std::vector<Line> lines;
    std::vector<DirectionalLight> lights;
    engine::Color ambient;  // RGBA, 0..1
    engine::Color sky;      // RGBA, 0..1
    // The world names a sky material: it sets its own lighting, even when that is no light.
    bool skyNamed = false;

    // A collider is drawn when it is enabled on an active object and either solid or seen
    // through an enabled mesh renderer of its object; a switched-off mesh renderer hides it.
    // An enabled mesh renderer with a mesh shape and no collider draws that shape. An enabled
    // line renderer on an active object draws its polyline.
    static SceneShapes of(engine::World& world);

    // A sun from high on one side for a world with no lighting of its own at all, no light on
    // and no sky named (the laboratory's), which would otherwise show only the ambient light;
    // a world that sets its lighting (a night mission) stays as dark as it made itself.
    void addSunWhenUnlit();
};

}  // namespace outpost::render
