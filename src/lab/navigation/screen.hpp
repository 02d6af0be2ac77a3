#pragma once
// Takes a screenshot every tic seconds of scaled time, the first tic seconds after the scene
// starts, to the files pathPrefix0.png, pathPrefix1.png and so on, at supersize times the
// screen's resolution.

#include <string>
#include <string_view>

#include "engine/scene/Component.hpp"

namespace outpost::lab::navigation {

class screen : public engine::Component {
public:
    // Where pathPrefix points when the scene leaves it empty: this sub-folder of the desktop
    // folder, and this stem before the counter.
    static constexpr std::string_view kFolder = "screenshots";
    static constexpr std::string_view kStem = "shot";
    static constexpr std::string_view kExtension = ".png";

    // Seconds.
    float tic = 0.25f;
    float timer = 0.25f;  // to the next picture
    int i = 0;            // the next picture's number
    int supersize = 1;    // picture size factor over the screen's
    std::string pathPrefix;

    void start() override;
    void update() override;

private:
    void shoot();
};

}  // namespace outpost::lab::navigation
