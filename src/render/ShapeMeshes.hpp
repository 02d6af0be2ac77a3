#pragma once
// The unit meshes every shape is drawn from, as triangle lists of x, y, z positions: a cube
// from -1 to 1, a sphere of radius 1, its upper half (y from 0 to 1) and an open cylinder of
// radius 1 from y -0.5 to 0.5.
// Normals are not needed: shading takes each triangle's own plane.

#include <vector>

namespace outpost::render::shape_meshes {

std::vector<float> cube();
std::vector<float> sphere();
std::vector<float> hemisphere();
std::vector<float> cylinder();

}  // namespace outpost::render::shape_meshes
