#pragma once
// A text label on the screen.

#include <string>

#include "engine/scene/Component.hpp"
#include "engine/ui/Color.hpp"

namespace outpost::engine {

class Text : public Component {
public:
    std::string text;
    Color color;        // RGBA, 0..1
    int fontSize = 14;  // pixels
};

}  // namespace outpost::engine
