#include "engine/services/HeadlessLinkOpener.hpp"

#include "engine/core/Log.hpp"

namespace outpost::engine {

void HeadlessLinkOpener::open(std::string_view link) {
    opened_.emplace_back(link);
    log_.info("Opening link: " + std::string(link));
}

}  // namespace outpost::engine
