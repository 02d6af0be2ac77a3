#include "navigation/cameraBehaviour.hpp"

#include <cmath>

#include "navigation/Facing.hpp"
#include "platform/input/Input.hpp"
#include "platform/scene/GameObject.hpp"
#include "platform/scene/World.hpp"
#include "platform/time/Time.hpp"

namespace outpost::navigation {

using platform::Vec3;

void cameraBehaviour::update() {
    steer();
    orbit();
}

void cameraBehaviour::steer() {
    const platform::Input& in = world().input();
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

}  // namespace outpost::navigation
