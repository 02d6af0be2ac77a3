#pragma once
// A diagnostic for checking what a model brought in: on its first frame it logs "hello" and
// then, as a second warning, every skinned mesh of its object and children with the names of
// that mesh's blend shapes indented below it.

#include <string_view>

#include "engine/scene/Component.hpp"

namespace outpost::lab::navigation {

class Test : public engine::Component {
public:
    static constexpr std::string_view kGreeting = "hello";
    static constexpr std::string_view kIndent = "    ";

    void start() override;
};

}  // namespace outpost::lab::navigation
