/*
 * Flattens a world's components into lists of shapes, lines and lights in world space, which can
 * then be drawn without the world. The walk in of hands each component to the helper for its kind;
 * colliders and mesh shapes both end in shapeOf, which turns local sizes into world ones. Ambient
 * light and sky come from the world's render settings. addSunWhenUnlit is a separate step that
 * reads the lights and skyNamed, so it belongs after of.
 */
#include "render/SceneShapes.hpp"

#include <algorithm>
#include <cmath>
#include <cstddef>

#include "engine/core/Mathf.hpp"
#include "engine/media/Light.hpp"
#include "engine/media/LineRenderer.hpp"
#include "engine/media/MeshRenderer.hpp"
#include "engine/media/MeshShape.hpp"
#include "engine/physics/Collider.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/World.hpp"

namespace outpost::render {

namespace {

// Multiplies the scales up the parent chain axis by axis, without the rotations between them.
// Signs are dropped, so 2 under a parent of -3 gives 6 and sizes stay positive.
engine::Vec3 worldScale(const engine::Transform& t) {
    engine::Vec3 scale = t.localScale();
    for (const engine::Transform* p = t.parent(); p; p = p->parent())
        scale = engine::Vec3::scale(scale, p->localScale());
    return {std::abs(scale.x), std::abs(scale.y), std::abs(scale.z)};
}

engine::Color scaled(engine::Color c, float s) { return {c.r * s, c.g * s, c.b * s, c.a}; }

// Turns the capsule's own y onto the collider's axis.
engine::Quat capsuleTurn(int axis) {
    // The second argument is where y ends up; the first need only be perpendicular to it, as a
    // capsule is round about its axis.
    if (axis == 0) return engine::Quat::lookRotation(engine::Vec3::forward(), engine::Vec3::right());
    if (axis == 2) return engine::Quat::lookRotation(engine::Vec3::right(), engine::Vec3::forward());
    return engine::Quat::identity();
}

// The shape as physics builds it from a collider of that size and centre on the object.
Shape shapeOf(const engine::Transform& t, engine::Vec3 center, const engine::Collider::ShapeSize& size,
              const engine::MeshRenderer* renderer) {
    const engine::Vec3 s = worldScale(t);
    const engine::Vec3 e{std::abs(size.extent.x), std::abs(size.extent.y), std::abs(size.extent.z)};
    Shape shape;
    shape.center = t.transformPoint(center);
    shape.rotation = t.rotation();
    shape.color = renderer ? renderer->material.color : SceneShapes::kUnpaintedColor;
    shape.seeThrough = renderer && renderer->material.shader == SceneShapes::kSeeThroughShader;
    switch (size.kind) {
        case engine::Collider::ShapeKind::Box:
            shape.kind = Shape::Kind::Box;
            shape.halfExtents = engine::Vec3::scale(e, s) * 0.5f;
            break;
        case engine::Collider::ShapeKind::Sphere:
            shape.kind = Shape::Kind::Sphere;
            // A sphere stays round under uneven scale by taking the largest: 0.5 scaled by (1, 3,
            // 2) gives 1.5.
            shape.radius = e.x * std::max({s.x, s.y, s.z});
            break;
        case engine::Collider::ShapeKind::Capsule: {
            const int axis = std::clamp(size.axis, 0, 2);
            shape.kind = Shape::Kind::Capsule;
            // The turn stands on the right so that it acts in the object's own space, before the
            // object's rotation.
            shape.rotation = shape.rotation * capsuleTurn(axis);
            shape.radius = e.x * std::max(s[(axis + 1) % 3], s[(axis + 2) % 3]);
            // The extent's y is the whole height, caps included: at scale 1, height 2 with radius
            // 0.5 leaves a straight part of 1. A height below two radii leaves 0, so the caps meet
            // as a sphere.
            shape.cylinder = std::max(0.0f, e.y * s[axis] - 2.0f * shape.radius);
            break;
        }
    }
    return shape;
}

void addCollider(SceneShapes& scene, const engine::Collider& collider) {
    if (!collider.enabled()) return;
    const engine::MeshRenderer* renderer = collider.getComponent<engine::MeshRenderer>();
    // A renderer decides by its own enabled flag, even for a trigger; without one, only solid
    // colliders are drawn.
    if (renderer ? !renderer->enabled() : collider.isTrigger) return;
    scene.shapes.push_back(shapeOf(collider.transform(), collider.center, collider.shapeSize(), renderer));
}

void addMeshShape(SceneShapes& scene, const engine::MeshShape& mesh) {
    const engine::MeshRenderer* renderer = mesh.getComponent<engine::MeshRenderer>();
    // An object with a collider is left to addCollider, or it could be drawn twice.
    if (!mesh.enabled() || !renderer || !renderer->enabled() || mesh.getComponent<engine::Collider>()) return;
    scene.shapes.push_back(shapeOf(mesh.transform(), mesh.center, mesh.size, renderer));
}

void addLine(SceneShapes& scene, const engine::LineRenderer& line) {
    const std::vector<engine::Vec3>& points = line.positions();
    if (!line.enabled() || points.size() < 2) return;
    const engine::Transform& t = line.transform();
    auto at = [&](std::size_t i) { return line.useWorldSpace ? points[i] : t.transformPoint(points[i]); };
    // Three points make two strokes, or three when looped, the last wrapping to point 0. Looping
    // two points would only repeat their one stroke.
    const std::size_t strokes = line.loop && points.size() > 2 ? points.size() : points.size() - 1;
    for (std::size_t i = 0; i < strokes; ++i)
        scene.lines.push_back({at(i), at((i + 1) % points.size()), line.material.color});
}

void addLight(SceneShapes& scene, const engine::Light& light) {
    if (!light.enabled()) return;
    DirectionalLight lit{light.transform().forward(), scaled(light.color, light.intensity)};
    if (light.type == engine::Light::Type::Spot) {
        lit.position = light.transform().position();
        // SceneDrawer takes a range above zero as the mark of a spot light and divides by it, so
        // zero is raised.
        lit.range = std::max(light.range, 1e-3f);
        // The angle is the cone's full opening: 60 degrees gives the cosine of 30, about 0.866.
        lit.coneCosine = std::cos(std::clamp(light.spotAngle, 0.0f, 179.0f) * 0.5f * engine::Mathf::kDeg2Rad);
    }
    scene.lights.push_back(lit);
}

}  // namespace

void SceneShapes::addSunWhenUnlit() {
    if (lights.empty() && !skyNamed)
        lights.push_back(
            {engine::Quat::euler(50.0f, -30.0f, 0.0f) * engine::Vec3::forward(), {1.0f, 0.957f, 0.839f, 1.0f}});
}

SceneShapes SceneShapes::of(engine::World& world) {
    SceneShapes scene;
    // One walk over the components in creation order, which the picture keeps.
    for (const engine::Component* component : world.findObjectsOfType<engine::Component>()) {
        if (const auto* collider = dynamic_cast<const engine::Collider*>(component)) {
            addCollider(scene, *collider);
        } else if (const auto* mesh = dynamic_cast<const engine::MeshShape*>(component)) {
            addMeshShape(scene, *mesh);
        } else if (const auto* line = dynamic_cast<const engine::LineRenderer*>(component)) {
            addLine(scene, *line);
        } else if (const auto* light = dynamic_cast<const engine::Light*>(component)) {
            addLight(scene, *light);
        }
    }
    const engine::RenderSettings& settings = world.media().renderSettings;
    scene.ambient = scaled(settings.ambientLight, settings.ambientIntensity);
    const engine::Material* sky = world.media().materials.find(settings.skybox);
    scene.sky = sky ? sky->color : kDefaultSky;
    // Set even when no material has that name, so a scene with the default sky can still go
    // without the added sun.
    scene.skyNamed = !settings.skybox.empty();
    return scene;
}

}  // namespace outpost::render
