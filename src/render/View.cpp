/*
 * Turns a camera's pose into a drawing matrix and into the pixel a world point lands on. Both
 * paths use focalLength() and turn the pose's forward +z into the eye's -z, so they agree when the
 * matrix gets the same width over height. project() ignores the near and far planes and the
 * picture's borders, so it can return pixels outside the picture.
 */
#include "render/View.hpp"

#include <cmath>
#include <numbers>

#include "engine/media/Camera.hpp"
#include "engine/scene/GameObject.hpp"

namespace outpost::render {

namespace {

// The point in OpenGL's eye space: x right, y up, looking along -z.
engine::Vec3 eyeSpace(const View& view, engine::Vec3 point) {
    // A point 5 m straight ahead of the view comes out as (0, 0, -5).
    return engine::Vec3::scale(view.rotation.inverse() * (point - view.position), {1.0f, 1.0f, -1.0f});
}

// 90 degrees gives 1 and 60 about 1.73; the angle must lie strictly between 0 and 180.
float focalLength(float fieldOfView) {
    return 1.0f / std::tan(fieldOfView * 0.5f * std::numbers::pi_v<float> / 180.0f);
}

}  // namespace

std::optional<View> View::of(const engine::Camera& camera) {
    if (!camera.enabled() || !camera.gameObject().activeInHierarchy()) return std::nullopt;
    const engine::Transform& t = camera.transform();
    return View{.position = t.position(), .rotation = t.rotation(), .fieldOfView = camera.fieldOfView};
}

View View::lookingAt(engine::Vec3 eye, engine::Vec3 target, float fieldOfView) {
    return View{.position = eye, .rotation = engine::Quat::lookRotation(target - eye), .fieldOfView = fieldOfView};
}

std::array<float, 16> View::clipFromWorld(float aspect) const {
    const float f = focalLength(fieldOfView);
    const float n = nearPlane;
    const float fa = farPlane;
    // Rows of eye space from world space, then the perspective of gluPerspective.
    const engine::Vec3 right = rotation * engine::Vec3::right();
    const engine::Vec3 up = rotation * engine::Vec3::up();
    const engine::Vec3 back = rotation * engine::Vec3::forward() * -1.0f;
    const std::array<engine::Vec3, 3> rows{right, up, back};
    // Each offset moves the origin to the eye: dot(row, p) + offset equals dot(row, p - position).
    std::array<float, 3> offsets{};
    for (int i = 0; i < 3; ++i)
        offsets[i] = -engine::Vec3::dot(rows[i], position);
    // The last factor makes clip w the distance ahead, by which the perspective divides. With
    // depthOffset, depth then runs from -1 at the near plane to 1 at the far one.
    const std::array<float, 4> scale{f / aspect, f, (fa + n) / (n - fa), -1.0f};
    const float depthOffset = 2.0f * fa * n / (n - fa);
    std::array<float, 16> m{};
    for (int column = 0; column < 3; ++column) {
        m[column * 4 + 0] = scale[0] * rows[0][column];
        m[column * 4 + 1] = scale[1] * rows[1][column];
        m[column * 4 + 2] = scale[2] * rows[2][column];
        m[column * 4 + 3] = scale[3] * rows[2][column];
    }
    m[12] = scale[0] * offsets[0];
    m[13] = scale[1] * offsets[1];
    m[14] = scale[2] * offsets[2] + depthOffset;
    m[15] = scale[3] * offsets[2];
    return m;
}

std::optional<std::array<float, 2>> View::project(engine::Vec3 point, int width, int height) const {
    const engine::Vec3 e = eyeSpace(*this, point);
    // This also keeps the divisions by -e.z below away from zero.
    if (e.z >= 0.0f) return std::nullopt;
    const float f = focalLength(fieldOfView);
    const float aspect = static_cast<float>(width) / static_cast<float>(height);
    // At 90 degrees and 200 by 100 pixels, a point 1 m right and 1 m ahead has ndcX 0.5 and lands
    // on x = 150, y = 50.
    const float ndcX = f / aspect * e.x / -e.z;
    const float ndcY = f * e.y / -e.z;
    return std::array<float, 2>{(ndcX + 1.0f) * 0.5f * static_cast<float>(width),
                                (1.0f - ndcY) * 0.5f * static_cast<float>(height)};
}

}  // namespace outpost::render
