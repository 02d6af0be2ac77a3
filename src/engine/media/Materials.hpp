#pragma once
// The world's library of materials and shaders, so scene code can look them up by name.
// Entries keep their address for the life of the world.

#include <map>
#include <set>
#include <string>
#include <string_view>

#include "engine/media/Material.hpp"

namespace outpost::engine {

class Materials {
public:
    // Adds the material, replacing one of the same name.
    Material& add(Material material);
    // Null when no material has that name.
    [[nodiscard]] Material* find(std::string_view name);
    void addShader(std::string name) { shaders_.insert(std::move(name)); }
    // The stored shader name, or null when no shader has that name.
    [[nodiscard]] const std::string* findShader(std::string_view name) const;

private:
    std::map<std::string, Material, std::less<>> materials_;
    std::set<std::string, std::less<>> shaders_;
};

}  // namespace outpost::engine
