#pragma once
// What a picture of a world holds, read from the world without changing it: the shape of every
// collider drawn in the colour of its object's mesh renderer, the lights, the ambient light and the sky.

#include <vector>

#include "platform/core/Quat.hpp"
#include "platform/core/Vec3.hpp"
#include "platform/ui/Color.hpp"

namespace outpost::platform {

class World;

// A box, sphere or capsule in world space. A box spans halfExtents about its centre; a sphere
// has radius; a capsule is a cylinder of length cylinder along its rotated y with a hemisphere
// of radius at each end.
struct Shape {
    enum class Kind { Box, Sphere, Capsule };
    Kind kind = Kind::Box;
    Vec3 center;
    Quat rotation;
    Vec3 halfExtents;
    float radius = 0.0f;
    float cylinder = 0.0f;
    Color color;
};

// Light that arrives along direction (the light object's forward), of colour times intensity.
struct DirectionalLight {
    Vec3 direction;
    Color color;
};

// A straight stroke between two world points, drawn unlit in its colour.
struct Line {
    Vec3 from;
    Vec3 to;
    Color color;
};

struct SceneShapes {
    // Drawn where a collider has no mesh renderer on its object.
    static constexpr Color kUnpaintedColor{0.72f, 0.72f, 0.72f, 1.0f};
    // The sky where the world names no sky material.
    static constexpr Color kDefaultSky{0.53f, 0.70f, 0.92f, 1.0f};

    std::vector<Shape> shapes;
    std::vector<Line> lines;
    std::vector<DirectionalLight> lights;
    Color ambient;
    Color sky;

    // A collider is drawn when it is enabled on an active object and either solid or seen
    // through an enabled mesh renderer of its object; a switched-off mesh renderer hides it.
    static SceneShapes of(World& world);

    // A sun from high on one side when no light is on, for scenes that hold no lighting of
    // their own (the laboratory's) and would otherwise show only the ambient light.
    void addSunWhenUnlit();
};

}  // namespace outpost::platform
