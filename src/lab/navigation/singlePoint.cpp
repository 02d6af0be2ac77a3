#include "lab/navigation/singlePoint.hpp"

#include <cmath>

#include "engine/scene/GameObject.hpp"
#include "engine/scene/World.hpp"
#include "engine/time/Time.hpp"

namespace outpost::lab::navigation {

using engine::Vec3;

void singlePoint::start() { setReferencePoint(transform().position()); }

void singlePoint::setReferencePoint(Vec3 pt) {
    referencePoint = pt;
    transform().setPosition(pt);
}

void singlePoint::moveSinglePoint(Vec3 v) {
    transform().translate(v * pointMovingStep * time().deltaTime);
    setReferencePoint(transform().position());
}

void singlePoint::rotate(int verse) {
    const float sign = verse > 0 ? 1.0f : (verse < 0 ? -1.0f : 0.0f);
    angle += rotationVelocity * sign * time().deltaTime;
}

Vec3 singlePoint::getLookingAtPoint() {
    const Vec3 p = transform().position();
    const Vec3 looking{p.x + std::cos(angle) * distance, p.y, p.z + std::sin(angle) * distance};
    if (viewPoint) viewPoint->transform().setPosition(looking);
    // A view point on the point itself gives no direction: the point stays turned as it was.
    transform().lookAt(looking);
    return looking;
}

Vec3 singlePoint::commandedMove() const {
    const engine::Input& in = world().input();
    Vec3 v;
    if (in.getKey("UpArrow")) {
        v = transform().forward();
    } else if (in.getKey("DownArrow")) {
        v = -transform().forward();
    }
    if (in.getKey("RightArrow")) {
        v = transform().right();
    } else if (in.getKey("LeftArrow")) {
        v = -transform().right();
    }
    if (in.getKey("W")) {
        v = Vec3::up();
    } else if (in.getKey("S")) {
        v = Vec3::down();
    }
    return v;
}

void singlePoint::update() {
    if (!acceptCommands) return;
    const Vec3 v = commandedMove();
    const engine::Input& in = world().input();
    if (in.getKey("A")) {
        rotate(1);
    } else if (in.getKey("D")) {
        rotate(-1);
    }
    if (v != Vec3::zero()) {
        moveSinglePoint(v);
    } else if (moveBackToHomeDuringIdle && home) {
        const Vec3 p = transform().position();
        setReferencePoint(
            Vec3::moveTowards(p, home->transform().position(), pointMovingStep * 0.25f * time().deltaTime));
    }
}

}  // namespace outpost::lab::navigation
