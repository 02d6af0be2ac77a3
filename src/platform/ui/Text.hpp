#pragma once
// A text label on the screen.

#include <string>

#include "platform/scene/Component.hpp"
#include "platform/ui/Color.hpp"

namespace outpost::platform {

class Text : public Component {
public:
    std::string text;
    Color color;
    int fontSize = 14;
};

}  // namespace outpost::platform
