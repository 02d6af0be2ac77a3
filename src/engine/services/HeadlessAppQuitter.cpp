#include "engine/services/HeadlessAppQuitter.hpp"

#include "engine/core/Log.hpp"

namespace outpost::engine {

void HeadlessAppQuitter::quit() {
    requested_ = true;
    log_.info(kQuitLine);
}

}  // namespace outpost::engine
