#pragma once
// A texture shown as it is on the screen, e.g. a camera's picture or a screenshot.

#include <string>

#include "platform/scene/Component.hpp"
#include "platform/ui/Color.hpp"

namespace outpost::platform {

class RawImage : public Component {
public:
    std::string texture;
    Color color;
};

}  // namespace outpost::platform
