#pragma once
// A light source; switch it off with setEnabled(false).

#include "platform/scene/Component.hpp"
#include "platform/ui/Color.hpp"

namespace outpost::platform {

class Light : public Component {
public:
    Color color;
    float intensity = 1.0f;
};

}  // namespace outpost::platform
