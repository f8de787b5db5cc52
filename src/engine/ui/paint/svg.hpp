// Draws the SVG of a sprite, with its shorthands for gradients and translucent colours.
#pragma once

#include "engine/assets/element.hpp"
#include "engine/math/math.hpp"
#include "engine/ui/paint/bitmap.hpp"

// Without a `viewBox`, the picture shows `size` units. Throws `ContentError`.
Bitmap RenderSvg(Element svg, Vec2 size, int width, int height);
