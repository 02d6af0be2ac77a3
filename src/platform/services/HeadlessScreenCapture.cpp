/*
 * Appends each request to a list, stamped with the world's scaled time at the call, and logs the
 * same details; path and supersize are kept as given.
 */
#include "platform/services/HeadlessScreenCapture.hpp"

#include "platform/core/Log.hpp"
#include "platform/core/NumberText.hpp"
#include "platform/time/Time.hpp"

namespace outpost::platform {

void HeadlessScreenCapture::capture(std::string_view path, int supersize) {
    requests_.push_back({std::string(path), supersize, time_.time});
    log_.info("Screenshot " + std::string(path) + " at supersize " + formatInt(supersize) + ", " +
              formatDouble(time_.time) + " s");
}

}  // namespace outpost::platform
