#pragma once
// Draws a world's shapes into whatever framebuffer is bound in the calling thread's OpenGL 3.3
// context: the offscreen target and the window share it. Shapes are flat-shaded, each triangle
// lit by the ambient light and the directional and spot lights by its own plane; lines are
// drawn one pixel wide and unlit; see-through shapes are blended over everything else.

#include <memory>

#include "engine/core/Result.hpp"
#include "render/SceneShapes.hpp"
#include "render/View.hpp"

namespace outpost::render {

class SceneDrawer {
public:
    // Fails when the current context cannot compile the shaders.
    static engine::Result<std::unique_ptr<SceneDrawer>> create();
    ~SceneDrawer();
    SceneDrawer(const SceneDrawer&) = delete;
    SceneDrawer& operator=(const SceneDrawer&) = delete;

    // Clears the bound framebuffer's width by height pixels to the sky and draws the scene;
    // the context that created the drawer must be current.
    void draw(const SceneShapes& scene, const View& view, int width, int height) const;

    struct Impl;
    // Only create can make the state it takes.
    explicit SceneDrawer(std::unique_ptr<Impl> impl);

private:
    std::unique_ptr<Impl> impl_;
};

}  // namespace outpost::render
