// The shapes that the engine knows by name. Each fills a cube of size 1 about the origin.
#pragma once

#include <string_view>

#include "engine/render/geometry.hpp"

using PrimitiveMaker = Geometry (*)();

// Null for any other name.
PrimitiveMaker FindPrimitive(std::string_view name);
