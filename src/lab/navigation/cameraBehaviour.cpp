#include "lab/navigation/cameraBehaviour.hpp"

#include <cmath>

#include "engine/input/Input.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/scene/World.hpp"
#include "engine/time/Time.hpp"
#include "lab/navigation/Facing.hpp"

namespace outpost::lab::navigation {

using engine::Vec3;

void cameraBehaviour::update() {
    steer();
    orbit();
}

void cameraBehaviour::steer() {
    const engine::Input& in = world().input();
    const float turn = turningSpeed * time().deltaTime;
    const float zoom = zoomSpeed * time().deltaTime;
    if (in.getKey(LE)) angle -= turn;
    if (in.getKey(RI)) angle += turn;
    if (in.getKey(UP)) radius -= zoom;
    if (in.getKey(DW)) radius += zoom;
}

void cameraBehaviour::orbit() {
    if (!followThis) {
        reportMissing("followThis");
        return;
    }
    const Vec3 centre = followThis->transform().position();
    const Vec3 eye{centre.x + std::cos(angle) * radius, centre.y + 0.5f * radius, centre.z + std::sin(angle) * radius};
    transform().setPosition(eye);
    // Zoomed in to the centre or through it, the camera would look back at itself or from
    // below; it keeps the view it had until the radius is positive again.
    if (radius <= 0.0f) return;
    turnToFace(transform(), centre);
}

}  // namespace outpost::lab::navigation
