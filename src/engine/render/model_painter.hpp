// Drawing the 3D things that stand inside a window, for the interface's painter.
#pragma once

#include <functional>

#include "engine/math/math.hpp"

class Node;

// Draws the shown meshes and effects at and below the node, with a depth buffer of their own, inside the current
// scissor rectangle. `worldToClip` is the canvas's own projection; its z is ignored. Program, vertex array, texture and
// blending are left changed, and the depth test and face culling off.
using ModelPainter = std::function<void(const Node& root, const Mat4& worldToClip)>;
