#pragma once
// Where a picture is taken from: a pose whose +z looks into the picture and whose +y is up
// in it, and a vertical field of view in degrees, as a camera object gives them.

#include <array>
#include <optional>

#include "engine/core/Quat.hpp"
#include "engine/core/Vec3.hpp"

namespace outpost::engine {
class Camera;
}  // namespace outpost::engine

namespace outpost::render {

struct View {
    engine::Vec3 position;      // m, world space
    engine::Quat rotation;      // world space
    float fieldOfView = 60.0f;  // vertical, degrees
    float nearPlane = 0.1f;     // m
    float farPlane = 1000.0f;   // m

    // The camera's view, or nullopt when the camera is switched off or its object inactive.
    static std::optional<View> of(const engine::Camera& camera);
    static View lookingAt(engine::Vec3 eye, engine::Vec3 target, float fieldOfView = 60.0f);

    // Column-major matrix from world coordinates to clip coordinates for a picture of that
    // width over height.
    [[nodiscard]] std::array<float, 16> clipFromWorld(float aspect) const;
    // The pixel (x right, y down from the top-left corner) that a world point falls on, or
    // nullopt when it is behind the view.
    [[nodiscard]] std::optional<std::array<float, 2>> project(engine::Vec3 point, int width, int height) const;
};

}  // namespace outpost::render
