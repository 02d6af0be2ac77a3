#pragma once
// The drone's compass: heading as a number in [-1, 1] for [-180, 180] degrees, 0 facing the
// north pole and positive turned toward -x, the turn rate, and heading arithmetic toward points.

#include <array>
#include <optional>

#include "engine/core/Ref.hpp"
#include "engine/core/Vec3.hpp"
#include "engine/scene/Component.hpp"
#include "lab/flight/noiseAdder.hpp"

namespace outpost::lab::flight {

class rotor;

class Magnetometer : public engine::Component {
public:
    // The fixed horizontal point headings are measured against: x, then z.
    static constexpr std::array<float, 2> northPolePosition{0.0f, 40000.0f};  // m (world)

    engine::Ref<rotor> helixV1;
    engine::Ref<rotor> helixV2;
    engine::Ref<rotor> helixO1;
    engine::Ref<rotor> helixO2;
    float yaw = 0.0f;      // heading, -1..1
    float lastYaw = 0.0f;  // heading, -1..1
    float yawVel = 0.0f;   // heading per second, 1/s (1 is 180 degrees a second)
    std::optional<noiseAdder> nYaw;
    std::optional<noiseAdder> nSpeed;

    void awake() override;
    void fixedUpdate() override;

    float getYaw() { return nYaw->getNoise(yaw); }
    float getYawVel() { return nSpeed->getNoise(yawVel); }
    // A turn-rate read whose value is not used.
    void readYawVelUnused() { nSpeed->readUnused(yawVel); }
    // The heading now, from the rotor positions, without noise.
    [[nodiscard]] float getYawINT() const;
    // The heading the drone would have facing the point; only x and z count.
    [[nodiscard]] float getYawToCenterOn(engine::Vec3 destPoint) const;
    [[nodiscard]] float getYawToCenterOn(float x, float z) const;
    // The point at worldPt's distance in the direction of lookingAtPoint, in the flight frame,
    // as the noisy heading sees it.
    engine::Vec3 worldToLocalPoint(engine::Vec3 worldPt, engine::Vec3 lookingAtPoint) {
        return worldToLocalPoint(worldPt, getYawToCenterOn(lookingAtPoint));
    }
    // The same, given the heading toward the looking point (getYawToCenterOn).
    engine::Vec3 worldToLocalPoint(engine::Vec3 worldPt, float towardLook);
};

}  // namespace outpost::lab::flight
