#pragma once
// A sound asset, known headless by its name and length.

#include <string>

namespace outpost::engine {

struct AudioClip {
    std::string name;
    // A clip of length 0 stops playing as soon as it starts.
    float lengthSeconds = 0.0f;

    bool operator==(const AudioClip&) const = default;
};

}  // namespace outpost::engine
