/*
 * Works out headings from horizontal geometry: the rotor pairs give the nose direction, the fixed
 * pole the reference, and a separate side test the sign. The measured heading is stored each
 * physics step for the noisy reads, while headings toward points are computed on demand.
 */
#include "lab/flight/Magnetometer.hpp"

#include <cmath>

#include "engine/scene/GameObject.hpp"
#include "engine/time/Time.hpp"
#include "lab/flight/droneMovementController.hpp"
#include "lab/flight/droneSettings.hpp"
#include "lab/flight/rotor.hpp"

namespace outpost::lab::flight {

using engine::Quat;
using engine::Vec3;

namespace {

Vec3 flat(Vec3 v) { return {v.x, 0.0f, v.z}; }

Vec3 pole() { return {Magnetometer::northPolePosition[0], 0.0f, Magnetometer::northPolePosition[1]}; }

Vec3 flatPosition(const engine::Ref<rotor>& r) { return flat(r->transform().position()); }

}  // namespace

void Magnetometer::awake() {
    NoiseDraws& draws = NoiseDraws::of(world());
    nYaw.emplace(draws);
    nSpeed.emplace(draws);
    const engine::Ref<droneMovementController> controller = require<droneMovementController>();
    if (!controller || !controller->lendRotors(helixV1, helixV2, helixO1, helixO2)) return;
    yaw = getYawINT();
    // Seeded so that the first step's turn rate is not measured from 0.
    lastYaw = yaw;
}

void Magnetometer::fixedUpdate() {
    if (!helixV1 || !helixV2 || !helixO1 || !helixO2) return;
    const float y = getYawINT();
    float delta = y - lastYaw;
    // Across +-180 degrees the short way round is the real turn.
    if (std::abs(delta) >= 1.0f) delta = delta > 0.0f ? delta - 2.0f : delta + 2.0f;
    // From 0.99 to -0.99 the raw change is -1.98, corrected to 0.02; over 0.02 s that is 1 per
    // second.
    yawVel = delta / time().deltaTime;
    yaw = y;
    lastYaw = y;
}

float Magnetometer::getYawINT() const {
    const Vec3 v1 = flatPosition(helixV1);
    const Vec3 v2 = flatPosition(helixV2);
    const Vec3 o1 = flatPosition(helixO1);
    const Vec3 o2 = flatPosition(helixO2);
    const Vec3 heading = (v1 + o1) * 0.5f - (v2 + o2) * 0.5f;
    const Vec3 toPole = pole() - flat(transform().position());
    const float alpha = Vec3::angle(heading, toPole);
    // The angle alone cannot tell left from right. Turning toward -x swings the left pair away
    // from the pole, so 90 degrees that way gives 0.5.
    const bool leftFarther = Vec3::distance((o1 + v2) * 0.5f, pole()) > Vec3::distance((o2 + v1) * 0.5f, pole());
    return (leftFarther ? 1.0f : -1.0f) * droneSettings::normalizeBetween(alpha, 0.0f, 180.0f);
}

float Magnetometer::getYawToCenterOn(Vec3 destPoint) const { return getYawToCenterOn(destPoint.x, destPoint.z); }

float Magnetometer::getYawToCenterOn(float x, float z) const {
    const Vec3 p = flat(transform().position());
    const float alpha = Vec3::angle(Vec3{x, 0.0f, z} - p, pole() - p);
    return (x < p.x ? 1.0f : -1.0f) * droneSettings::normalizeBetween(alpha, 0.0f, 180.0f);
}

Vec3 Magnetometer::worldToLocalPoint(Vec3 worldPt, float towardLook) {
    const engine::Transform& t = transform();
    const float d = Vec3::distance(t.position(), worldPt);
    // Reads the noisy heading exactly once, which the controller's count of planned draws relies
    // on. With 0.5 wanted and 0.25 read, the turn is -45 degrees.
    const float theta = (towardLook - getYaw()) * -180.0f;
    return Quat::angleAxis(theta, t.up()) * Vec3{0.0f, 0.0f, d};
}

}  // namespace outpost::lab::flight
