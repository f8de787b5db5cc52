// One tone of a voice: its wave, filters and envelope.
#pragma once

#include <vector>

#include "tools/pack/sound_recipe.hpp"

using Samples = std::vector<float>;

inline constexpr int sampleRate = 32000;
// Above it, the low-pass rings of its own.
inline constexpr float loudestResonance = 0.95f;

// Held for `seconds`, and then released. `pitch` is a sweep in hertz.
Samples RenderTone(const VoiceRecipe& voice, const std::vector<float>& pitch, float seconds);
