/*
 * Renders one tone of a voice, sample by sample. One oscillator, or two if the voice is detuned,
 * feeds an optional low-pass and then an optional high-pass filter, and the envelope and gain
 * shape the result. Pitch and cut-offs are set at the start of each block, while the oscillators
 * and filters carry their state from sample to sample.
 */
#include "tools/pack/tone.hpp"

#include <algorithm>
#include <cmath>
#include <numbers>
#include <random>

namespace {

constexpr float tau = 2 * std::numbers::pi_v<float>;
constexpr float tick = 1.f / sampleRate;
// Stays below half the sample rate, where the tangent in `Filter::Tune` would run to infinity.
constexpr float highestHertz = 0.45f * sampleRate;
constexpr float lowestHertz = 10;
// Sweeps and vibrato are slow, so they are worked out once for this many samples.
constexpr size_t blockSize = 32;

// Even in octaves, as the ear hears it.
float Sweep(const std::vector<float>& points, float progress) {
  // The lower limit keeps the ratio below from dividing by zero, and past the end the last point
  // is repeated. There must be at least one point.
  const auto at = [&](size_t index) { return std::max(points[std::min(index, points.size() - 1)], lowestHertz); };
  // The points are evenly spaced over the tone: {440, 880} gives 440 * 2^0.5, about 622, halfway.
  // After the end, during the release, the last value holds.
  const float place = std::min(progress, 1.f) * static_cast<float>(points.size() - 1);
  const auto index = static_cast<size_t>(place);
  return std::min(at(index) * std::pow(at(index + 1) / at(index), place - static_cast<float>(index)), highestHertz);
}

class Oscillator {
 public:
  explicit Oscillator(Wave wave) : wave(wave) {}

  float Next(float hertz) {
    const float advance = hertz * tick;
    cycles += advance;
    const auto phase = static_cast<float>(cycles - std::floor(cycles));
    switch (wave) {
      case Wave::Triangle: return 4 * std::abs(phase - 0.5f) - 1;
      // Two saws half a cycle apart: at phase 0.25 they give -0.5 - 0.5 = -1, and at 0.75 they
      // give 0.5 + 0.5 = 1. Both edges are thus rounded off too.
      case Wave::Square: return Saw(phase, advance) - Saw(std::fmod(phase + 0.5f, 1.f), advance);
      case Wave::Saw: return Saw(phase, advance);
      case Wave::Noise: return Noise();
      case Wave::Pluck: return Pluck(phase);
      case Wave::Bell: return Bell(phase);
      default: return std::sin(tau * phase);
    }
  }

 private:
  // The jump is rounded off, or its overtones would fold back as a whine.
  static float Saw(float phase, float advance) {
    // These act only within one sample's advance of the jump, and bring both sides of it to 0.
    const float after = std::max(0.f, 1 - phase / advance);
    const float before = std::max(0.f, 1 - (1 - phase) / advance);
    return 2 * phase - 1 + after * after - before * before;
  }

  // The generator has its default seed, so the same recipe gives the same noise in each run.
  float Noise() { return 2 * static_cast<float>(chance()) / static_cast<float>(std::minstd_rand::max()) - 1; }

  // A string and a bell both start bright and mellow as they ring; only the bell's overtones are out of tune.
  float Pluck(float phase) {
    // Fades to about 37 % in a seventh of a second. The fixed 0.5 below keeps some overtones after
    // that.
    brightness *= 1 - 7 * tick;
    return std::sin(tau * phase + (0.5f + 2.2f * brightness) * std::sin(tau * phase));
  }

  float Bell(float phase) {
    constexpr double overtone = 3.5;
    brightness *= 1 - 4 * tick;
    // Uses `cycles` and not `phase`: 3.5 is no whole number, so the overtone would jump whenever
    // the phase wraps.
    return std::sin(tau * phase + 1.8f * brightness * static_cast<float>(std::sin(tau * overtone * cycles)));
  }

  Wave wave;
  double cycles = 0;
  float brightness = 1;
  std::minstd_rand chance;
};

// A two-pole state-variable filter, stable at any cut-off.
class Filter {
 public:
  struct Output {
    float low;
    float high;
  };

  explicit Filter(float resonance)
      : damping(std::numbers::sqrt2_v<float> * (1 - std::clamp(resonance, 0.f, loudestResonance))) {}

  void Tune(float hertz) { rate = std::tan(tau / 2 * hertz * tick); }

  Output Next(float input) {
    // Solved for the present sample, from the states the last one left. Both states may be renewed
    // only after `band` and `low` are worked out. `Tune` must come before the first call, as a
    // rate of 0 lets nothing through to `low`.
    const float high = (input - (damping + rate) * bandState - lowState) / (1 + rate * (damping + rate));
    const float band = rate * high + bandState;
    const float low = rate * band + lowState;
    bandState = band + rate * high;
    lowState = low + rate * band;
    return {low, high};
  }

 private:
  float damping;
  float rate = 0;
  float bandState = 0;
  float lowState = 0;
};

// A straight rise, an exponential fall towards `sustain`, and a squared fade after `held`: halfway
// through the release a quarter is left. With a decay of 0 the tone stays at full level and
// `sustain` has no effect. The release counts as at least one tick, which avoids a division by
// zero.
float Envelope(const VoiceRecipe& voice, float time, float held) {
  const float rise = time < voice.attack ? time / voice.attack : 1;
  const float fallen = voice.decay > 0 ? 1 - std::exp(-std::max(0.f, time - voice.attack) / voice.decay) : 0;
  const float left = time > held ? std::max(0.f, 1 - (time - held) / std::max(voice.release, tick)) : 1;
  return rise * std::lerp(1.f, voice.sustain, fallen) * left * left;
}

}  // namespace

Samples RenderTone(const VoiceRecipe& voice, const std::vector<float>& pitch, float seconds) {
  Samples samples(static_cast<size_t>((seconds + voice.release) * sampleRate));
  Oscillator first(voice.wave);
  Oscillator second(voice.wave);
  Filter lowpass(voice.resonance);
  Filter highpass(0);
  // Each oscillator moves by half the detuning, one up and one down: 10 puts them 5 hundredths of
  // a semitone either side of the pitch.
  const float spread = std::exp2(voice.detune / 2400);
  float hertz = 0;
  for (size_t i = 0; i < samples.size(); ++i) {
    const float time = static_cast<float>(i) * tick;
    if (i % blockSize == 0) {
      // Measured against the held time, so sweeps are finished when the release begins.
      const float progress = time / seconds;
      hertz = Sweep(pitch, progress) * std::exp2(voice.vibrato.y / 12 * std::sin(tau * voice.vibrato.x * time));
      if (!voice.lowpass.empty()) lowpass.Tune(Sweep(voice.lowpass, progress));
      if (!voice.highpass.empty()) highpass.Tune(Sweep(voice.highpass, progress));
    }
    float value = first.Next(hertz * spread);
    // The mean, so that a second oscillator does not make the tone louder.
    if (voice.detune != 0) value = (value + second.Next(hertz / spread)) / 2;
    if (!voice.lowpass.empty()) value = lowpass.Next(value).low;
    if (!voice.highpass.empty()) value = highpass.Next(value).high;
    samples[i] = value * Envelope(voice, time, seconds) * voice.gain;
  }
  return samples;
}
