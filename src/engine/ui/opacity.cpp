/*
 * Multiplies the clamped alpha into the current tint: 0.5 on 0.5 gives 0.25.
 */
#include "engine/ui/opacity.hpp"

#include "engine/ui/paint/paint_list.hpp"

void Opacity::Restyle(PaintList& list) { list.style.tint.a *= std::clamp(alpha, 0.f, 1.f); }
