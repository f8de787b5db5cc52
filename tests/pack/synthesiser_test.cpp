/*
 * Renders short XML sound recipes and judges the samples by measurement: pitch from counted zero
 * crossings, loudness from the peak of a time slice. The last test carries a rendered sound on
 * through WAV encoding and a mounted bundle to audio sources that play it.
 */
#include "tools/pack/synthesiser.hpp"

#include <thread>

#include "engine/audio/audio.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/bundles/bundle.hpp"
#include "tests/support/world_test.hpp"

namespace {

Samples Render(const std::string& xml) { return Synthesise(ParseXml(xml, "test.xml")); }

// Both times are seconds from the start of the samples, and `to` must not pass their end. The
// result is a view, so the samples must outlive it.
std::span<const float> Between(const Samples& samples, float from, float to) {
  return std::span(samples).first(static_cast<size_t>(to * sampleRate)).subspan(static_cast<size_t>(from * sampleRate));
}

float Hertz(std::span<const float> samples) {
  float rises = 0;
  // A wave rises through zero once a cycle: 440 Hz over half a second gives about 220 rises, and
  // 220 / 0.5 s is 440. Silence gives 0.
  for (size_t i = 1; i < samples.size(); ++i) rises += samples[i - 1] < 0 && samples[i] >= 0;
  return rises * sampleRate / static_cast<float>(samples.size());
}

float Peak(std::span<const float> samples) { return std::max(std::ranges::max(samples), -std::ranges::min(samples)); }

TEST(Synthesiser, PlaysNotesInTuneAndInTime) {
  // At tempo 120 a beat lasts 0.5 s, so A4 fills 0 to 0.5, the rest 0.5 to 1, and the two-beat Bb5
  // 1 to 2.
  const Samples tune = Render("<sound tempo='120' gain='0.5'><voice notes='A4 - | Bb5:2'/></sound>");
  EXPECT_NEAR(Hertz(Between(tune, 0, 0.5f)), 440, 3);
  EXPECT_EQ(Peak(Between(tune, 0.6f, 1)), 0);
  EXPECT_NEAR(Hertz(Between(tune, 1, 2)), 932, 3);
  EXPECT_FLOAT_EQ(Peak(tune), 0.5f);
}

TEST(Synthesiser, SweepsAndDecays) {
  const Samples drop = Render("<sound><voice wave='Saw' pitch='1600 400' length='2' decay='1'/></sound>");
  // Halfway from 1600 to 400 is 800 by equal ratios; a linear sweep would be at 1000.
  EXPECT_NEAR(Hertz(Between(drop, 0.9f, 1.1f)), 800, 10);
  // One decay time leaves 1/e of the level, about 0.37.
  EXPECT_NEAR(Peak(Between(drop, 1, 1.1f)) / Peak(drop), 0.37f, 0.05f);
}

TEST(Synthesiser, ALoopIsAsLongAsItsLongestVoiceWhichTheOthersFill) {
  // Four beats of one second set the length. The second voice's pattern lasts 1.5 s, so its A5
  // returns at 2.25 s.
  const Samples loop = Render(R"(<sound tempo="60" loop="true">
    <voice notes="-:3 A4" release="0.5"/><voice notes="- A5" step="0.75" length="0.2"/></sound>)");
  EXPECT_EQ(loop.size(), 4 * sampleRate);
  EXPECT_NEAR(Hertz(Between(loop, 0, 0.4f)), 440, 5) << "the last note rings on into the start";
  EXPECT_NEAR(Hertz(Between(loop, 2.25f, 2.45f)), 880, 10);
}

TEST(Synthesiser, RefusesRecipesThatCannotBePlayed) {
  for (const std::string voice : {"notes='C'", "notes='C4:0'", "notes='-'", "notes='|'", "length='1e9'", "at='-1'",
                                  "step='0'", "wave='Horn'", "times='100000'"}) {
    EXPECT_THROW(Render("<sound><voice " + voice + "/></sound>"), ContentError) << voice;
  }
}

using SoundDevice = WorldTest;

TEST_F(SoundDevice, PlaysWhatWasBakedToItsEndUnlessItLoops) {
  // SDL picks its driver when audio opens, so this must come first; the dummy driver needs no
  // sound hardware.
  setenv("SDL_AUDIODRIVER", "dummy", 1);
  Audio::Open();
  const std::string wav = EncodeWav(Render("<sound><voice length='0.05'/></sound>"));
  Assets::Mount(std::make_shared<Bundle>(Bundle::Write({{AssetKind::Sound, "Beep", "", wav}})));
  const auto looped = Make("<AudioSource clip='Beep' playOnShow='true' loop='true'/>")->Get<AudioSource>();
  const auto once = Make("<AudioSource clip='Beep' playOnShow='true'/>")->Get<AudioSource>();
  // Sleeping before each poll gives playback real time to advance.
  const auto hasEnded = [&] { return std::this_thread::sleep_for(std::chrono::milliseconds(20)), !once->IsPlaying(); };
  EXPECT_TRUE(RunUntil(hasEnded));
  EXPECT_TRUE(looped->IsPlaying());
  Audio::Close();
}

}  // namespace
