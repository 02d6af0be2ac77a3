/*
 * Stores materials and shader names, and looks both up by string view without building a temporary
 * string.
 */
#include "engine/media/Materials.hpp"

namespace outpost::engine {

Material& Materials::add(Material material) {
    // Copied first, as the material is moved in the same call.
    std::string name = material.name;
    return materials_.insert_or_assign(std::move(name), std::move(material)).first->second;
}

Material* Materials::find(std::string_view name) {
    auto it = materials_.find(name);
    return it == materials_.end() ? nullptr : &it->second;
}

const std::string* Materials::findShader(std::string_view name) const {
    auto it = shaders_.find(name);
    return it == shaders_.end() ? nullptr : &*it;
}

}  // namespace outpost::engine
