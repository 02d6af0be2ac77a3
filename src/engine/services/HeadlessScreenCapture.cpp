#include "engine/services/HeadlessScreenCapture.hpp"

#include "engine/core/Log.hpp"
#include "engine/core/NumberText.hpp"
#include "engine/time/Time.hpp"

namespace outpost::engine {

void HeadlessScreenCapture::capture(std::string_view path, int supersize) {
    requests_.push_back({std::string(path), supersize, time_.time});
    log_.info("Screenshot " + std::string(path) + " at supersize " + formatInt(supersize) + ", " +
              formatDouble(time_.time) + " s");
}

}  // namespace outpost::engine
