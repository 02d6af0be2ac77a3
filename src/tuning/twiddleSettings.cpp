/*
 * Lengthens the shared lifetime limit by one step, never past its maximum.
 */
#include "tuning/twiddleSettings.hpp"

namespace outpost::tuning {

float twiddleSettings::increaseTimeLimit() {
    float& limit = timelimit();
    limit += step();
    if (limit >= maxTime()) limit = maxTime();
    return limit;
}

}  // namespace outpost::tuning
