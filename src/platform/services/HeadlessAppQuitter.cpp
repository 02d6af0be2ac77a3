/*
 * Records the quit request in a flag, then logs a fixed line.
 */
#include "platform/services/HeadlessAppQuitter.hpp"

#include "platform/core/Log.hpp"

namespace outpost::platform {

void HeadlessAppQuitter::quit() {
    requested_ = true;
    log_.info(kQuitLine);
}

}  // namespace outpost::platform
