#pragma once
// The drone's flight controller: every physics step it turns the route it is told to follow
// into set-points, closes six cascaded PID loops on the noisy sensors, adds their outputs to
// four persistent rotor commands, clamps them, powers the rotors and turns the body by the
// rotors' net torque.

#include <memory>

#include "engine/core/Ref.hpp"
#include "engine/core/Vec3.hpp"
#include "engine/scene/Component.hpp"
#include "lab/flight/PID.hpp"

namespace outpost::engine {
class GameObject;
}  // namespace outpost::engine

namespace outpost::lab::flight {

class Accelerometer;
class Barometer;
class GPS;
class Gyro;
class Magnetometer;
class NoiseDraws;
class lineDrawer;
class rotor;

class droneMovementController : public engine::Component {
public:
    engine::Ref<Gyro> gyro;
    engine::Ref<Accelerometer> acc;
    engine::Ref<Barometer> bar;
    engine::Ref<GPS> gps;
    engine::Ref<Magnetometer> mag;
    engine::Ref<rotor> helixV1;
    engine::Ref<rotor> helixV2;
    engine::Ref<rotor> helixO1;
    engine::Ref<rotor> helixO2;
    // Shared with the optimiser individual that built them, if any.
    std::shared_ptr<PID> yawPID;
    std::shared_ptr<PID> rollPID;
    std::shared_ptr<PID> pitchPID;
    std::shared_ptr<PID> yPID;
    std::shared_ptr<PID> zPID;
    std::shared_ptr<PID> xPID;
    // Units: positions in m, speeds in m/s, heights are world heights. Tilts are the height
    // difference of opposite rotors over their spacing (about the sine of the tilt angle);
    // headings are normalised, -1..1 for -180..180 degrees.
    float idealPitch = 0.0f;  // wanted pitch, nose down positive, -0.4..0.4
    float idealRoll = 0.0f;   // wanted roll, banked right positive, -0.4..0.4
    float idealYaw = 0.0f;    // wanted heading, -1..1
    float targetX = 0.0f;     // lateral goal offset in the flight frame, m, right positive
    float targetY = 10.0f;    // goal height, m (world)
    float targetZ = 0.0f;     // forward goal offset in the flight frame, m, ahead positive
    engine::Ref<engine::GameObject> target;
    engine::Vec3 routePosition;   // the route's point to hold or pass, m (world)
    engine::Vec3 lookingAtPoint;  // the point to face, m (world)
    bool stayOnFixedPoint = false;
    bool testing = false;        // use the cascade gains below instead of droneSettings'
    float constVertVel = 0.0f;   // height error to wanted climb rate, (m/s)/m
    float constVertAcc = 0.0f;   // climb-rate error to wanted vertical acceleration, (m/s^2)/(m/s)
    float constAxisVel = 0.0f;   // goal offset to wanted ground speed, (m/s)/m
    float constAxisAcc = 0.0f;   // speed error to wanted acceleration, (m/s^2)/(m/s)
    float constYawVel = 0.0f;    // heading error to wanted turn rate, 1/s (normalised heading)
    float constHorizVel = 0.0f;  // tilt error to wanted tilt rate, 1/s
    float constHorizAcc = 0.0f;  // tilt-rate error to wanted tilt acceleration, 1/s
    // Normalised rotor commands, 0..1 after every step; power is 0.2 + 2.8 * command.
    float pV1 = 0.0f;
    float pV2 = 0.0f;
    float pO1 = 0.0f;
    float pO2 = 0.0f;
    engine::Ref<lineDrawer> linedrawer;
    // The line drawer's vertex indices of the four spokes.
    int ticket1 = 0;
    int ticket2 = 0;
    int ticket3 = 0;
    int ticket4 = 0;
    float startAfter = 0.1f;  // physics time before the first controlled step, s

    void awake() override;
    void start() override;
    void fixedUpdate() override;

    [[nodiscard]] bool rotorsWired() const;
    // Hands the four rotors to a sensor that reads them; false, and nothing handed, while one
    // is missing.
    bool lendRotors(engine::Ref<rotor>& v1, engine::Ref<rotor>& v2, engine::Ref<rotor>& o1,
                    engine::Ref<rotor>& o2) const;
    // The first part the controller needs and lacks (a sensor, a rotor, its target, its line
    // drawer, its gains), by field name; null when it has them all.
    [[nodiscard]] const char* missingPart() const;
    // Whether every value its sensors read and every rotor command is a finite number; a sensor
    // not there reads nothing to doubt.
    [[nodiscard]] bool readingsFinite() const;

    void setRoutePos(engine::Vec3 v) { routePosition = v; }
    void setLookingPoint(engine::Vec3 v) { lookingAtPoint = v; }
    void followTarget(bool b) { stayOnFixedPoint = b; }
    void setKs(std::shared_ptr<PID> yPID, std::shared_ptr<PID> zPID, std::shared_ptr<PID> xPID,
               std::shared_ptr<PID> pitchPID, std::shared_ptr<PID> rollPID, std::shared_ptr<PID> yawPID);
    void setConsts(float vVel, float vAcc, float aVel, float aAcc, float yVel, float orVel, float orAcc);

    void modifyAllRotorsRotation(float i);
    void modifyPitchRotorsRotation(float i);
    void modifyRollRotorsRotation(float i);
    void modifyPairsRotorsRotation(float i);

    static float denormalizePower(float p);
    static float denormalizeTorque(float p);
    static float denormalize(float p, float lBound, float uBound) { return (uBound - lBound) * p + lBound; }
    // NaN becomes 0, so a diverged loop cannot poison the commands.
    static float keepOnRange01(float x);
    static float torqueGeneratedBy(const rotor& r);
    // Turns the body directly, clockwise seen from above for a positive amount.
    void applyTorque(float amount);

    void yStabilization(float targetAltitude);
    void pitchStabilization(float idealPitch);
    void rollStabilization(float idealRoll);
    // Returns the unwrapped heading difference after the correction.
    float yawStabilization(float idealYaw);
    float zStabilization(float targetZ);
    float xStabilization(float targetX);

private:
    [[nodiscard]] bool gainsSupplied() const;
    void createDefaultPIDs();
    // towardLook: the heading the drone would have facing lookingAtPoint.
    void updateSetPoints(float towardLook);
    void drawSpokes();
    void powerRotors();
    // The position loops fade out while the drone faces away from its looking point.
    float headingFade();

    // The world's cascade gains of droneSettings, found once: they live as long as the world.
    struct SharedGains {
        const float* vertVel = nullptr;
        const float* vertAcc = nullptr;
        const float* axisVel = nullptr;
        const float* axisAcc = nullptr;
        const float* yawVel = nullptr;
        const float* horizVel = nullptr;
        const float* horizAcc = nullptr;
    };
    SharedGains shared_;
    // The world's noise draws, found once likewise.
    NoiseDraws* draws_ = nullptr;

    [[nodiscard]] float kvv() const;
    [[nodiscard]] float kva() const;
    [[nodiscard]] float kav() const;
    [[nodiscard]] float kaa() const;
    [[nodiscard]] float kyv() const;
    [[nodiscard]] float khv() const;
    [[nodiscard]] float kha() const;
};

}  // namespace outpost::lab::flight
