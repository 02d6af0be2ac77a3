#include "lab/flight/droneMovementController.hpp"

#include <algorithm>
#include <array>
#include <cmath>
#include <cstddef>
#include <initializer_list>
#include <utility>

#include "engine/core/Check.hpp"
#include "engine/core/Mathf.hpp"
#include "engine/scene/GameObject.hpp"
#include "engine/time/Time.hpp"
#include "lab/flight/Accelerometer.hpp"
#include "lab/flight/Barometer.hpp"
#include "lab/flight/GainSource.hpp"
#include "lab/flight/Gyro.hpp"
#include "lab/flight/Magnetometer.hpp"
#include "lab/flight/NoiseDraws.hpp"
#include "lab/flight/droneSettings.hpp"
#include "lab/flight/lineDrawer.hpp"
#include "lab/flight/rotor.hpp"

namespace outpost::lab::flight {

using engine::Quat;
using engine::Vec3;
using engine::Mathf::max;
using limits = droneSettings::saturationValues;

namespace {

// The noise reads of the loops in the order a controlled step makes them, each marked with
// whether its value is used: the forward loop reads acceleration and velocity x, y, z (z used),
// the turn rate (unused) and the heading; the lateral loop the same with x used and without
// the turn rate; altitude, pitch, roll and heading three used reads each.
constexpr std::array<bool, 27> kLoopReads{false, false, true,  false, false, true,  false, true,  // forward
                                          true,  false, false, true,  false, false, true,         // lateral
                                          true,  true,  true,  true,  true,  true,  true,  true,
                                          true,  true,  true,  true};

// A step's reads: before the loops, the set-points read the heading once for each point they
// place in the flight frame.
template <std::size_t SetPointReads>
constexpr std::array<bool, SetPointReads + kLoopReads.size()> stepReads() {
    std::array<bool, SetPointReads + kLoopReads.size()> reads{};
    for (std::size_t i = 0; i < SetPointReads; ++i)
        reads[i] = true;
    for (std::size_t i = 0; i < kLoopReads.size(); ++i)
        reads[SetPointReads + i] = kLoopReads[i];
    return reads;
}
constexpr auto kHoldingReads = stepReads<1>();
constexpr auto kFollowingReads = stepReads<2>();

}  // namespace

void droneMovementController::awake() {
    using s = droneSettings;
    shared_ = {&s::constVerticalIdealVelocity(), &s::constVerticalIdealAcceler(), &s::constAxisIdealVelocity(),
               &s::constAxisIdealAcceler(),      &s::constYawIdealVelocity(),     &s::constHorizontalIdealVelocity(),
               &s::constHorizontalIdealAcceler()};
    draws_ = &NoiseDraws::of(world());
}

void droneMovementController::start() {
    if (!gainsSupplied()) createDefaultPIDs();
    linedrawer = require<lineDrawer>();
    if (!linedrawer) return;
    ticket1 = linedrawer->getTicket();
    ticket2 = linedrawer->getTicket();
    ticket3 = linedrawer->getTicket();
    ticket4 = linedrawer->getTicket();
}

bool droneMovementController::gainsSupplied() const {
    for (const GainSource* source : gameObject().getComponents<GainSource>()) {
        if (source->enabled()) return true;
    }
    return false;
}

void droneMovementController::createDefaultPIDs() {
    using s = droneSettings;
    yPID = std::make_shared<PID>(s::verticalPID_P, s::verticalPID_I, s::verticalPID_D, s::verticalPID_U);
    yawPID = std::make_shared<PID>(s::yawPID_P, s::yawPID_I, s::yawPID_D, s::yawPID_U);
    rollPID = std::make_shared<PID>(s::orizPID_P, s::orizPID_I, s::orizPID_D, s::orizPID_U);
    pitchPID = std::make_shared<PID>(s::orizPID_P, s::orizPID_I, s::orizPID_D, s::orizPID_U);
    zPID = std::make_shared<PID>(s::axisPID_P, s::axisPID_I, s::axisPID_D, s::axisPID_U);
    xPID = std::make_shared<PID>(s::axisPID_P, s::axisPID_I, s::axisPID_D, s::axisPID_U);
}

bool droneMovementController::rotorsWired() const { return helixV1 && helixV2 && helixO1 && helixO2; }

bool droneMovementController::lendRotors(engine::Ref<rotor>& v1, engine::Ref<rotor>& v2, engine::Ref<rotor>& o1,
                                         engine::Ref<rotor>& o2) const {
    if (!rotorsWired()) return false;
    v1 = helixV1;
    v2 = helixV2;
    o1 = helixO1;
    o2 = helixO2;
    return true;
}

const char* droneMovementController::missingPart() const {
    if (!gyro) return "gyro";
    if (!acc) return "acc";
    if (!bar) return "bar";
    if (!gps) return "gps";
    if (!mag) return "mag";
    if (!rotorsWired()) return "rotor";
    if (!target) return "target";
    if (!linedrawer) return "linedrawer";
    if (!(yPID && zPID && xPID && pitchPID && rollPID && yawPID)) return "PID set";
    return nullptr;
}

namespace {

bool finite(std::initializer_list<float> values) {
    return std::all_of(values.begin(), values.end(), [](float v) { return std::isfinite(v); });
}

bool finite(Vec3 v) { return finite({v.x, v.y, v.z}); }

}  // namespace

// A noisy read is finite exactly when the raw values in its window are, so the raw values
// answer for the reads too.
bool droneMovementController::readingsFinite() const {
    if (!finite({pV1, pV2, pO1, pO2})) return false;
    if (gyro && !finite({gyro->pitch, gyro->pitchVel, gyro->pitchAcc, gyro->roll, gyro->rollVel, gyro->rollAcc})) {
        return false;
    }
    if (bar && !finite({bar->height, bar->verticalSpeed, bar->verticalAcc})) return false;
    if (mag && !finite({mag->yaw, mag->yawVel})) return false;
    return !acc || (finite(acc->LocalLinearVelocity) && finite(acc->LocalLinearAcceleration));
}

void droneMovementController::fixedUpdate() {
    startAfter -= time().deltaTime;
    if (startAfter > 0.0f) return;
    if (const char* missing = missingPart()) {
        reportMissing(missing);
        return;
    }
    // The step's reads are known now, so their noise is drawn in one go; a plan that runs short
    // of the reads only leaves the last ones to draw their own, and one that runs long stops
    // the program below, so the draws can never change unnoticed.
    if (stayOnFixedPoint) {
        draws_->drawAhead(kHoldingReads);
    } else {
        draws_->drawAhead(kFollowingReads);
    }
    // The drone stands still through the loops, so the heading toward the looking point is
    // the same wherever the step asks for it.
    const float towardLook = mag->getYawToCenterOn(lookingAtPoint);
    updateSetPoints(towardLook);
    drawSpokes();
    idealPitch = droneSettings::keepOnAbsRange(zStabilization(targetZ), 0.4f);
    idealRoll = droneSettings::keepOnAbsRange(xStabilization(targetX), 0.4f);
    idealYaw = towardLook;
    yStabilization(targetY);
    pitchStabilization(idealPitch);
    rollStabilization(idealRoll);
    const float r = yawStabilization(idealYaw);
    stayOnFixedPoint = r < 0.22f;
    powerRotors();
    OUTPOST_CHECK(draws_->drained(), "a flight step drew more noise ahead than it read");
}

void droneMovementController::updateSetPoints(float towardLook) {
    const Vec3 targetPosition = target->transform().position();
    if (stayOnFixedPoint) {
        const Vec3 local = mag->worldToLocalPoint(routePosition, targetPosition);
        targetX = local.x;
        targetZ = local.z;
        targetY = routePosition.y;
    } else {
        targetZ = mag->worldToLocalPoint(targetPosition, towardLook).z;
        targetX = mag->worldToLocalPoint(routePosition, towardLook).x;
        targetY = (routePosition.y + targetPosition.y) / 2.0f;
    }
}

void droneMovementController::drawSpokes() {
    // The spokes are drawn in the flight frame turned back onto the body's axes.
    static const Quat q = Quat::angleAxis(-45.0f, Vec3::up());
    linedrawer->drawPosition(ticket3, q * Vec3{targetX, targetY - transform().position().y, targetZ});
    linedrawer->drawPosition(ticket1, q * Vec3{targetX, 0.0f, 0.0f});
    linedrawer->drawPosition(ticket2, q * Vec3{0.0f, 0.0f, targetZ});
}

void droneMovementController::powerRotors() {
    // Stored back clamped, so the commands carry over to the next step within [0, 1].
    pV1 = keepOnRange01(pV1);
    pV2 = keepOnRange01(pV2);
    pO1 = keepOnRange01(pO1);
    pO2 = keepOnRange01(pO2);
    helixV1->setPower(denormalizePower(pV1));
    helixV2->setPower(denormalizePower(pV2));
    helixO1->setPower(denormalizePower(pO1));
    helixO2->setPower(denormalizePower(pO2));
    const float torque = torqueGeneratedBy(*helixV1) + torqueGeneratedBy(*helixV2) + torqueGeneratedBy(*helixO1) +
                         torqueGeneratedBy(*helixO2);
    applyTorque(torque);
}

void droneMovementController::setKs(std::shared_ptr<PID> yPID, std::shared_ptr<PID> zPID, std::shared_ptr<PID> xPID,
                                    std::shared_ptr<PID> pitchPID, std::shared_ptr<PID> rollPID,
                                    std::shared_ptr<PID> yawPID) {
    this->yPID = std::move(yPID);
    this->zPID = std::move(zPID);
    this->xPID = std::move(xPID);
    this->pitchPID = std::move(pitchPID);
    this->rollPID = std::move(rollPID);
    this->yawPID = std::move(yawPID);
}

void droneMovementController::setConsts(float vVel, float vAcc, float aVel, float aAcc, float yVel, float orVel,
                                        float orAcc) {
    testing = true;
    constVertVel = vVel;
    constVertAcc = vAcc;
    constAxisVel = aVel;
    constAxisAcc = aAcc;
    constYawVel = yVel;
    constHorizVel = orVel;
    constHorizAcc = orAcc;
}

void droneMovementController::modifyAllRotorsRotation(float i) {
    pV1 += i;
    pV2 += i;
    pO1 += i;
    pO2 += i;
}

void droneMovementController::modifyPitchRotorsRotation(float i) {
    pV1 += i;
    pV2 -= i;
    pO1 += i;
    pO2 -= i;
}

void droneMovementController::modifyRollRotorsRotation(float i) {
    pV1 += i;
    pV2 -= i;
    pO1 -= i;
    pO2 += i;
}

void droneMovementController::modifyPairsRotorsRotation(float i) {
    pV1 += i;
    pV2 += i;
    pO1 -= i;
    pO2 -= i;
}

float droneMovementController::denormalizePower(float p) {
    return denormalize(p, limits::minRotationSpeed, limits::maxRotationSpeed);
}

float droneMovementController::denormalizeTorque(float p) {
    return denormalize(p, limits::minTorque, limits::maxTorque);
}

float droneMovementController::keepOnRange01(float x) {
    if (std::isnan(x)) return 0.0f;
    if (x > 1.0f) return 1.0f;
    return max(x, 0.0f);
}

float droneMovementController::torqueGeneratedBy(const rotor& r) {
    // The rotor's power is already mapped; mapping it once more gives factors 7.6 to 86.
    return (r.counterclockwise ? -1.0f : 1.0f) * denormalizeTorque(r.getPower()) * 10.0f;
}

void droneMovementController::applyTorque(float amount) {
    // The body's world up handed over as an axis in the body's own frame: for small tilts
    // that is the body's own up axis.
    engine::Transform& t = transform();
    t.setLocalRotation(t.localRotation() * Quat::angleAxis(amount * time().deltaTime, t.up()));
}

void droneMovementController::yStabilization(float targetAltitude) {
    const float h = bar->getHeight();
    const float a = bar->getverticalAcc();
    const float v = bar->getverticalSpeed();
    const float d = targetAltitude - h;
    float vd = d * kvv();
    vd = vd > limits::maxVerticalVel ? limits::maxVerticalVel : max(vd, limits::minVerticalVel);
    float ad = (vd - v) * kva();
    ad = ad > limits::maxVerticalAcc ? limits::maxVerticalAcc : max(ad, limits::minVerticalAcc);
    // At rest on the target height: the PID's sample clock does not advance either.
    if (std::abs(v) + std::abs(d) <= 0.005f) return;
    modifyAllRotorsRotation(yPID->getU(ad - a, time().deltaTime));
}

void droneMovementController::pitchStabilization(float idealPitch) {
    const float p = gyro->getPitch();
    const float pa = gyro->getPitchAcc();
    const float pv = gyro->getPitchVel();
    const float e = ((idealPitch - p) * khv() - pv) * kha() - pa;
    modifyPitchRotorsRotation(pitchPID->getU(-e, time().deltaTime));
}

void droneMovementController::rollStabilization(float idealRoll) {
    const float r = gyro->getRoll();
    const float ra = gyro->getRollAcc();
    const float rv = gyro->getRollVel();
    const float e = ((idealRoll - r) * khv() - rv) * kha() - ra;
    modifyRollRotorsRotation(rollPID->getU(-e, time().deltaTime));
}

float droneMovementController::yawStabilization(float idealYaw) {
    float e = mag->getYaw() - idealYaw;
    // Turn the short way across +-180 degrees.
    if (std::abs(e) >= 1.0f) e = e > 0.0f ? e - 2.0f : e + 2.0f;
    const float w = mag->getYawVel();
    const float g = std::abs(e) > 0.3f ? -10.0f : -50.0f;
    modifyPairsRotorsRotation(yawPID->getU(std::abs(e) * g * (-(e * kyv()) - w), time().deltaTime));
    return std::abs(idealYaw - mag->getYaw());
}

float droneMovementController::zStabilization(float targetZ) {
    const float t = droneSettings::keepOnAbsRange(targetZ, 30.0f);
    const float a = acc->getLinearAcceleration(2);
    const float v = acc->getLocalLinearVelocity(2);
    // The turn rate is read only for its noise window.
    mag->readYawVelUnused();
    const float vd = droneSettings::keepOnAbsRange(t * kav(), limits::maxHorizontalVel);
    const float ad = droneSettings::keepOnAbsRange((vd - v) * kaa(), 3.0f);
    return zPID->getU((ad - a) * headingFade(), time().deltaTime);
}

float droneMovementController::xStabilization(float targetX) {
    const float t = droneSettings::keepOnAbsRange(targetX, 30.0f);
    const float a = acc->getLinearAcceleration(0);
    const float v = acc->getLocalLinearVelocity(0);
    const float vd = droneSettings::keepOnAbsRange(t * kav(), limits::maxHorizontalVel);
    const float ad = droneSettings::keepOnAbsRange((vd - v) * kaa(), 3.0f);
    return xPID->getU((ad - a) * headingFade(), time().deltaTime);
}

float droneMovementController::headingFade() {
    // idealYaw still holds the previous step's heading set-point here.
    return 1.0f - keepOnRange01(std::abs(idealYaw - mag->getYaw()));
}

float droneMovementController::kvv() const { return testing ? constVertVel : *shared_.vertVel; }
float droneMovementController::kva() const { return testing ? constVertAcc : *shared_.vertAcc; }
float droneMovementController::kav() const { return testing ? constAxisVel : *shared_.axisVel; }
float droneMovementController::kaa() const { return testing ? constAxisAcc : *shared_.axisAcc; }
float droneMovementController::kyv() const { return testing ? constYawVel : *shared_.yawVel; }
float droneMovementController::khv() const { return testing ? constHorizVel : *shared_.horizVel; }
float droneMovementController::kha() const { return testing ? constHorizAcc : *shared_.horizAcc; }

}  // namespace outpost::lab::flight
