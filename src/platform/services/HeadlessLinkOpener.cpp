/*
 * Stores its own copy of each link, then logs it; nothing is launched.
 */
#include "platform/services/HeadlessLinkOpener.hpp"

#include "platform/core/Log.hpp"

namespace outpost::platform {

void HeadlessLinkOpener::open(std::string_view link) {
    opened_.emplace_back(link);
    log_.info("Opening link: " + std::string(link));
}

}  // namespace outpost::platform
