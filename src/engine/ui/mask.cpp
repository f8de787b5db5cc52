/*
 * Cuts children to the mask's own shape or, failing that, its image's sprite.
 */
#include "engine/ui/mask.hpp"

#include "engine/ui/image.hpp"
#include "engine/ui/paint/paint_list.hpp"

void Mask::Restyle(PaintList& list) {
  const Ref<Image> image = Get<Image>();
  const Sprite& outline = !shape && image ? image->sprite() : shape;
  if (outline) list.MaskChildren(outline, rect().lastBounds());
}
