/*
 * Writes the chosen time scale again in every late update, overriding values set earlier in the
 * frame; with no flag set, it leaves the clock alone.
 */
#include "game/shell/timescale.hpp"

#include "engine/time/Time.hpp"

namespace outpost::game::shell {

void timescale::lateUpdate() {
    if (isZero) {
        time().timeScale = kZeroScale;
    } else if (isHalf) {
        time().timeScale = kHalfScale;
    } else if (isOne) {
        time().timeScale = kOneScale;
    }
}

void timescale::timeScaleZero() { choose(true, false, false); }

void timescale::timeScalehalf() { choose(false, true, false); }

void timescale::timeScaleOne() { choose(false, false, true); }

// Replaces all three flags together, so an earlier choice cannot linger.
void timescale::choose(bool zero, bool half, bool one) {
    isZero = zero;
    isHalf = half;
    isOne = one;
}

}  // namespace outpost::game::shell
