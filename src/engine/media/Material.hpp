#pragma once
// How a surface is drawn: a shader, a tint and a main texture, all known by name.

#include <string>

#include "engine/ui/Color.hpp"

namespace outpost::engine {

struct Material {
    std::string name;
    std::string shader;
    Color color;  // tint, RGBA 0..1
    std::string mainTexture;

    bool operator==(const Material&) const = default;
};

}  // namespace outpost::engine
