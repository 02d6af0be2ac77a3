#pragma once
// A texture shown as it is on the screen, e.g. a camera's picture or a screenshot.

#include <string>

#include "engine/scene/Component.hpp"
#include "engine/ui/Color.hpp"

namespace outpost::engine {

class RawImage : public Component {
public:
    std::string texture;
    Color color;  // tint, RGBA 0..1
};

}  // namespace outpost::engine
