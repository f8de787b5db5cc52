// Turning a sound's recipe into samples.
#pragma once

#include <string>

#include "engine/assets/element.hpp"
#include "tools/pack/tone.hpp"

// Throws `ContentError`.
Samples Synthesise(const Element& sound);

// Mono, 16 bits.
std::string EncodeWav(const Samples& samples);
