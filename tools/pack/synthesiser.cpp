/*
 * Builds a sound's samples from its recipe, and packs samples as a WAV file. `Mixer` checks the
 * recipe and measures its length on construction; `Render` then lays the tones of each voice into
 * one shared mix, adds the echo, folds the tail of a loop back to its start and scales the result.
 * Problems found here are thrown as `std::invalid_argument`, which `Synthesise` turns into a
 * `ContentError` at the sound's origin.
 */
#include "tools/pack/synthesiser.hpp"

#include <algorithm>
#include <cmath>
#include <map>

#include "engine/reflect/field_types.hpp"

namespace {

constexpr float longestSeconds = 180;
constexpr float shortestStep = 0.001f;
constexpr float plainToneSeconds = 0.25f;
constexpr float inaudible = 0.01f;

// One entry of a voice's notes: a rest has no names, and a chord several.
struct Note {
  std::vector<std::string_view> names;
  float seconds;
};

void Require(bool condition, std::string_view problem) {
  if (!condition) throw std::invalid_argument(std::string(problem));
}

// A letter's place in `scale` is its distance from C in semitones, the blanks standing for the
// black keys. "A4" gives 12 * 4 + 9 = 57, hence 440 Hz; "Bb3" gives 36 + 11 - 1 = 46, eleven
// semitones lower, about 233 Hz.
float Hertz(std::string_view name, float transpose) {
  constexpr std::string_view scale = "C D EF G A B";
  constexpr int semitonesOfA4 = 57;
  const size_t degree = name.empty() ? scale.npos : scale.find(name.front());
  const int accidental = name.size() < 2 ? 0 : (name[1] == '#') - (name[1] == 'b');
  const auto octave = degree == scale.npos ? std::nullopt : ParseNumber<uint8_t>(name.substr(accidental ? 2 : 1));
  if (!octave) throw std::invalid_argument(fmt::format("\"{}\" is not a note", name));
  const int semitones = 12 * *octave + static_cast<int>(degree) + accidental;
  return 440 * std::exp2((static_cast<float>(semitones - semitonesOfA4) + transpose) / 12);
}

// Reads words such as "C4+E4:2": names joined by '+', then a length in steps, 1 if left out. At
// tempo 120 a beat is 0.5 s, so with a step of 0.5 that chord lasts 2 * 0.5 * 0.5 = 0.5 s. "-" is
// a rest, and "|" is skipped. The names are views into `voice.notes`, so the voice must outlive
// the result.
std::vector<Note> NotesOf(const VoiceRecipe& voice, float beat) {
  std::vector<Note> notes;
  for (const std::string_view word : Words(voice.notes.empty() ? "x" : std::string_view(voice.notes))) {
    if (word == "|") continue;
    const auto halves = Split(word, ':');
    // A length that cannot be read becomes 0, which the next check refuses.
    const float seconds = (halves.size() > 1 ? ParseNumber<float>(halves[1]).value_or(0) : 1) * voice.step * beat;
    Require(seconds >= shortestStep && seconds < longestSeconds, fmt::format("\"{}\" has no sensible length", word));
    notes.push_back({halves[0] == "-" ? std::vector<std::string_view>() : Split(halves[0], '+'), seconds});
  }
  Require(!notes.empty(), "a voice has no notes");
  return notes;
}

size_t SampleAt(double seconds) { return static_cast<size_t>(std::lround(seconds * sampleRate)); }

class Mixer {
 public:
  explicit Mixer(const SoundRecipe& sound) : sound(sound), beat(60 / sound.tempo) {
    Require(sound.tempo > 0 && !sound.voice.empty(), "a sound needs a voice, and a tempo above 0");
    Require(sound.gain >= 0 && sound.gain <= 1, "a sound's gain is from 0 to 1");
    for (const VoiceRecipe& voice : sound.voice) {
      Require(voice.at >= 0 && voice.release >= 0 && voice.length.value_or(1) > 0 && !voice.pitch.empty(),
              "a voice needs a pitch, a length, and no negative times");
      Require(voice.resonance >= 0 && voice.resonance <= loudestResonance, "a voice's resonance is from 0 to 0.95");
      // `end` is where the longest voice stops, without its release. `PassSeconds` parses the
      // notes, so a bad length comes to light here, before anything is rendered.
      end = std::max(end, voice.at * beat + PassSeconds(voice) * voice.times.value_or(1));
      Require(end + voice.release + voice.length.value_or(0) < longestSeconds, "the sound is too long");
    }
  }

  Samples Render() {
    for (const VoiceRecipe& voice : sound.voice) Play(voice);
    AddEcho();
    if (sound.loop) WrapTail();
    Normalise();
    return std::move(mix);
  }

 private:
  double PassSeconds(const VoiceRecipe& voice) const {
    double seconds = 0;
    for (const Note& note : NotesOf(voice, beat)) seconds += note.seconds;
    return seconds;
  }

  void Play(const VoiceRecipe& voice) {
    const std::vector<Note> notes = NotesOf(voice, beat);
    // In a loop, a voice without `times` repeats until `end`: beside a voice of 4 s, one of 1 s is
    // played four times.
    const bool fills = sound.loop && !voice.times;
    double time = voice.at * beat;
    const double stop = fills ? end : time + PassSeconds(voice) * voice.times.value_or(1);
    tones.clear();
    // Adding up lengths leaves small rounding errors; the margin of half the shortest step keeps
    // them from starting one note too many at `stop`. As no note is shorter than that step, the
    // loop must come to an end.
    for (size_t next = 0; time < stop - shortestStep / 2; ++next) {
      const Note& note = notes[next % notes.size()];
      const float held = voice.length.value_or(voice.notes.empty() ? plainToneSeconds : note.seconds);
      for (const std::string_view name : note.names) Add(Tone(voice, name, held), SampleAt(time));
      time += note.seconds;
    }
  }

  const Samples& Tone(const VoiceRecipe& voice, std::string_view name, float held) {
    // Repeated notes are rendered once. The key holds just name and length, which is enough
    // because `Play` empties the map for each voice. A new entry is empty, which marks it as not
    // yet rendered.
    Samples& tone = tones[{name, held}];
    if (!tone.empty()) return tone;
    // "x" plays the voice's own pitch, sweep included, and is not transposed. A named note has a
    // single, steady pitch.
    return tone = RenderTone(voice, name == "x" ? voice.pitch : std::vector{Hertz(name, voice.transpose)}, held);
  }

  void Add(const Samples& tone, size_t start) {
    // The mix only grows here, and the new samples are zero, so overlapping tones simply add up.
    mix.resize(std::max(mix.size(), start + tone.size()));
    std::transform(tone.begin(), tone.end(), mix.data() + start, mix.data() + start, std::plus());
  }

  void AddEcho() {
    const float share = sound.echo.y;
    if (share == 0) return;
    Require(share > 0 && share <= 0.9f && sound.echo.x > 0 && sound.echo.x * beat <= 2,
            "an echo is a delay of up to 2 s and a share of up to 0.9");
    const size_t delay = SampleAt(sound.echo.x * beat);
    // Makes room until a repeat falls below `inaudible`: with a share of 0.5, log(0.01) / log(0.5)
    // is 6.6, so 7 delays, and 0.5 to the 7th is 0.008.
    mix.resize(mix.size() + delay * static_cast<size_t>(std::ceil(std::log(inaudible) / std::log(share))));
    // Has to run forwards: `mix[i - delay]` already holds its own echo, so one pass yields repeats
    // of 0.5, 0.25, 0.125 and so on.
    for (size_t i = delay; i < mix.size(); ++i) mix[i] += share * mix[i - delay];
  }

  void WrapTail() {
    const size_t length = std::max<size_t>(SampleAt(end), 1);
    // What rings on past the end sounds over the start of the next round. A tail longer than the
    // loop wraps several times: with a length of 100, sample 250 is added to sample 50. The length
    // is at least 1, so the remainder is defined.
    for (size_t i = length; i < mix.size(); ++i) mix[i % length] += mix[i];
    mix.resize(length);
  }

  // Comes last, as echo and wrapping change the peak. With a peak of 2 and a gain of 0.7, each
  // sample is multiplied by 0.35, so the gains of voices matter only relative to each other.
  void Normalise() {
    float peak = 0;
    for (const float sample : mix) peak = std::max(peak, std::abs(sample));
    Require(peak > 0, "the sound is silent");
    for (float& sample : mix) sample *= sound.gain / peak;
  }

  const SoundRecipe& sound;
  float beat;
  double end = 0;
  Samples mix;
  std::map<std::pair<std::string_view, float>, Samples> tones;  // of the voice that is being played
};

// The lowest byte goes first: 0x1234 with a width of 2 becomes 34 12.
void AppendLittleEndian(std::string& bytes, size_t value, int width) {
  for (int i = 0; i < width; ++i) bytes += static_cast<char>(value >> (8 * i));
}

}  // namespace

Samples Synthesise(const Element& sound) {
  // Outside the `try`, so errors in reading the record pass through unchanged.
  const auto recipe = ReadRecord<SoundRecipe>(sound);
  try {
    return Mixer(recipe).Render();
  } catch (const std::invalid_argument& fault) {
    throw ContentError(sound.origin, fault.what());
  }
}

std::string EncodeWav(const Samples& samples) {
  constexpr int bytesPerSample = 2;
  // "WAVE", the format chunk with its 8-byte head, and the head of the data chunk: 4 + 8 + 16 + 8.
  constexpr int headerBytesAfterSize = 36;
  constexpr int formatBytes = 16;
  const size_t dataBytes = samples.size() * bytesPerSample;

  std::string wav = "RIFF";
  AppendLittleEndian(wav, headerBytesAfterSize + dataBytes, 4);
  wav += "WAVEfmt ";
  AppendLittleEndian(wav, formatBytes, 4);
  AppendLittleEndian(wav, 1, 2);  // integer samples
  AppendLittleEndian(wav, 1, 2);  // channels
  AppendLittleEndian(wav, sampleRate, 4);
  AppendLittleEndian(wav, static_cast<size_t>(sampleRate) * bytesPerSample, 4);
  AppendLittleEndian(wav, bytesPerSample, 2);
  AppendLittleEndian(wav, size_t{8} * bytesPerSample, 2);
  wav += "data";
  AppendLittleEndian(wav, dataBytes, 4);
  for (const float sample : samples) {
    // Expects samples from -1 to 1, which `Normalise` ensures with a gain of at most 1. The
    // unsigned cast keeps the bits of a negative value: -1 is written as FF FF.
    AppendLittleEndian(wav, static_cast<uint16_t>(Truncate<int16_t>(sample * INT16_MAX)), bytesPerSample);
  }
  return wav;
}
