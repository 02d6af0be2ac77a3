/*
 * Turns a world's colliders, lights and render settings into plain lists and colours that can be
 * drawn without the world. Each collider that passes the filters goes through shapeOf, which
 * applies the object's pose and the combined scale of its parents. No lines are added here, and
 * the fallback sun is a separate step that has to come after the lights are gathered.
 */
#include "platform/render/SceneShapes.hpp"

#include <algorithm>
#include <cmath>

#include "platform/media/Light.hpp"
#include "platform/media/MeshRenderer.hpp"
#include "platform/physics/Collider.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/World.hpp"

namespace outpost::platform {

namespace {

// Multiplies the scales up the parent chain axis by axis and drops the signs: an x scale of 2
// under a parent's -3 gives 6.
Vec3 worldScale(const Transform& t) {
    Vec3 scale = t.localScale();
    for (const Transform* p = t.parent(); p; p = p->parent())
        scale = Vec3::scale(scale, p->localScale());
    return {std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)};
}

Color scaled(Color c, float s) { return {c.r * s, c.g * s, c.b * s, c.a}; }

// Turns the capsule's own y onto the collider's axis.
Quat capsuleTurn(int axis) {
    if (axis == 0) return Quat::lookRotation(Vec3::forward(), Vec3::right());
    if (axis == 2) return Quat::lookRotation(Vec3::right(), Vec3::forward());
    return Quat::identity();
}

// The collider's shape as physics builds it from the collider and its object's scale.
Shape shapeOf(const Collider& collider, Color color) {
    const Transform& t = collider.transform();
    const Vec3 s = worldScale(t);
    const Collider::ShapeSize size = collider.shapeSize();
    const Vec3 e{std::abs(size.extent.x), std::abs(size.extent.y), std::abs(size.extent.z)};
    Shape shape;
    shape.center = t.transformPoint(collider.center);
    shape.rotation = t.rotation();
    shape.color = color;
    switch (size.kind) {
        case Collider::ShapeKind::Box:
            shape.kind = Shape::Kind::Box;
            // The extent is a full edge length, so an edge of 2 at scale 3 gives a half extent of
            // 3.
            shape.halfExtents = Vec3::scale(e, s) * 0.5f;
            break;
        case Collider::ShapeKind::Sphere:
            shape.kind = Shape::Kind::Sphere;
            shape.radius = e.x * std::max({s.x, s.y, s.z});
            break;
        case Collider::ShapeKind::Capsule: {
            const int axis = std::clamp(size.axis, 0, 2);
            shape.kind = Shape::Kind::Capsule;
            // Multiplied on the right, so the turn happens in the collider's own space before the
            // object's rotation.
            shape.rotation = shape.rotation * capsuleTurn(axis);
            shape.radius = e.x * std::max(s[(axis + 1) % 3], s[(axis + 2) % 3]);
            // The extent's y is the full height, caps included: height 2 with radius 0.5 leaves a
            // cylinder of 1. A height below the diameter gives 0, and the capsule becomes a
            // sphere.
            shape.cylinder = std::max(0.0f, e.y * s[axis] - 2.0f * shape.radius);
            break;
        }
    }
    return shape;
}

}  // namespace

void SceneShapes::addSunWhenUnlit() {
    if (lights.empty())
        lights.push_back({Quat::euler(50.0f, -30.0f, 0.0f) * Vec3::forward(), {1.0f, 0.957f, 0.839f, 1.0f}});
}

SceneShapes SceneShapes::of(World& world) {
    SceneShapes scene;
    for (const Collider* collider : world.findObjectsOfType<Collider>()) {
        if (!collider->enabled()) continue;
        const MeshRenderer* renderer = collider->getComponent<MeshRenderer>();
        // With a renderer, only its switch decides, so a trigger can be drawn; without one,
        // triggers are skipped.
        if (renderer ? !renderer->enabled() : collider->isTrigger) continue;
        scene.shapes.push_back(shapeOf(*collider, renderer ? renderer->material.color : kUnpaintedColor));
    }
    for (const Light* light : world.findObjectsOfType<Light>()) {
        if (light->enabled())
            scene.lights.push_back({light->transform().forward(), scaled(light->color, light->intensity)});
    }
    const RenderSettings& settings = world.media().renderSettings;
    scene.ambient = scaled(settings.ambientLight, settings.ambientIntensity);
    // No material under the skybox's name gives null, and the default sky stands in.
    const Material* sky = world.media().materials.find(settings.skybox);
    scene.sky = sky ? sky->color : kDefaultSky;
    return scene;
}

}  // namespace outpost::platform
