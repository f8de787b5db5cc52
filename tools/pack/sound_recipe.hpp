// A sound as it is authored. See docs/sounds.md.
#pragma once

#include <optional>
#include <string>
#include <vector>

#include "engine/math/math.hpp"
#include "engine/reflect/describe.hpp"

// With `Noise`, the pitch makes no difference to the sound.
VYR_ENUM(Wave, int, Sine, Triangle, Square, Saw, Noise, Pluck, Bell)

struct VoiceRecipe {
  VYR_RECORD(VoiceRecipe, wave, pitch, notes, step, at, times, transpose, length, attack, decay, sustain, release,
             lowpass, highpass, resonance, vibrato, detune, gain);

  Wave wave = Wave::Sine;
  // In hertz; several points make a sweep over the tone.
  std::vector<float> pitch{440};
  std::string notes;
  float step = 1;
  float at = 0;
  // Without it, a voice plays once, or fills a looping sound.
  std::optional<int> times;
  float transpose = 0;
  // In seconds, unlike `step` and `at`, which count beats.
  std::optional<float> length;
  float attack = 0.004f;
  float decay = 0;
  float sustain = 0;
  float release = 0.03f;
  std::vector<float> lowpass;
  std::vector<float> highpass;
  float resonance = 0;
  // Swings per second, then depth in semitones.
  Vec2 vibrato{0};
  // The distance between two oscillators, in hundredths of a semitone.
  float detune = 0;
  float gain = 1;
};

struct SoundRecipe {
  VYR_RECORD(SoundRecipe, name, bundle, gain, tempo, loop, echo, voice);

  std::string name;
  std::string bundle;
  float gain = 0.7f;
  float tempo = 60;
  bool loop = false;
  // Delay in beats, then the share that each repeat keeps.
  Vec2 echo{0};
  std::vector<VoiceRecipe> voice;
};
