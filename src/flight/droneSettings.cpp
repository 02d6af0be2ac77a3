/*
 * Puts the seven cascade gains back to their compile-time first values; the PID gains and
 * saturation limits are constants and need no reset.
 */
#include "flight/droneSettings.hpp"

namespace outpost::flight {

void droneSettings::resetCascadeGains() {
    constVerticalIdealVelocity = kVerticalIdealVelocity;
    constVerticalIdealAcceler = kVerticalIdealAcceler;
    constAxisIdealVelocity = kAxisIdealVelocity;
    constAxisIdealAcceler = kAxisIdealAcceler;
    constYawIdealVelocity = kYawIdealVelocity;
    constHorizontalIdealVelocity = kHorizontalIdealVelocity;
    constHorizontalIdealAcceler = kHorizontalIdealAcceler;
}

}  // namespace outpost::flight
