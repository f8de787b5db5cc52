/*
 * Plays a clip over the animator's other motion and sets its weight frame by frame until the
 * clip's length has passed.
 */
#include "battle/units/clip_overlay.hpp"

#include "engine/animation/animator.hpp"

Routine PlayOverlay(Ref<Animator> animator, std::string clip) {
  if (!animator) co_return;
  animator->PlayOver(clip);
  const float length = animator->ClipLength(clip);
  // The animator is tested again after each wait, because it may be gone by then.
  for (const float endTime = Time::Now() + length; animator && Time::Now() < endTime;) {
    const float remainder = (endTime - Time::Now()) / length;
    // For a clip of 2 seconds, the weight is 0.25 when half a second is left.
    animator->overWeight = remainder > 0.5f ? 1 : remainder;
    co_await NextFrame();
  }
}
