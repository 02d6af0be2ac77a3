/*
 * Lengthens the shared lifetime in place, so calls accumulate.
 */
#include "lab/tuning/twiddleSettings.hpp"

namespace outpost::lab::tuning {

float twiddleSettings::increaseTimeLimit() {
    float& limit = timelimit();
    limit += step();
    // With the defaults, 29.9 becomes 30, not 30.15.
    if (limit >= maxTime()) limit = maxTime();
    return limit;
}

}  // namespace outpost::lab::tuning
