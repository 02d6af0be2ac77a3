#pragma once
// Saving what the screen shows to a PNG file, at supersize times the screen's resolution.
// The laboratory only asks; drawing the picture and writing the file are the platform's
// business.

#include <string_view>

namespace outpost::engine {

class ScreenCapture {
public:
    virtual ~ScreenCapture() = default;
    virtual void capture(std::string_view path, int supersize) = 0;
};

}  // namespace outpost::engine
