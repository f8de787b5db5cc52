/*
 * Plays sounds through SDL_mixer on a fixed set of channels. A voice decodes its sound or finds it
 * decoded, takes the first idle channel and enters itself in the owner table that the voices
 * share. From then on it touches the channel only while the table still names it, and closing the
 * device empties the table.
 */
#include "engine/audio/audio.hpp"

#include <SDL.h>
#include <SDL_mixer.h>

#include <array>
#include <map>

#include "base/log.hpp"
#include "base/numbers.hpp"
#include "engine/assets/assets.hpp"
#include "engine/audio/voice.hpp"

namespace {

constexpr int deviceRate = 44100;
constexpr int bufferFrames = 1024;
constexpr int channelCount = 48;
// Effects are decoded once. Anything longer is music, which is let go when it stops.
constexpr size_t longestKeptBytes = size_t{256} * 1024;

bool deviceOpen = false;
// A channel goes to a new voice once its sound has ended. When voice A ended on channel 3 and B
// took it, A finds B here and leaves it playing.
std::array<const Voice*, channelCount> channelOwners{};
std::map<std::string, std::shared_ptr<Mix_Chunk>> decoded;

std::shared_ptr<Mix_Chunk> Decode(const Sound& sound) {
  if (const auto known = decoded.find(sound.name); known != decoded.end()) return known->second;
  const auto asset = Assets::Load(AssetKind::Sound, sound.name);
  if (!asset || asset->bytes.empty()) return nullptr;
  Mix_Chunk* chunk = Mix_LoadWAV_RW(SDL_RWFromConstMem(asset->bytes.data(), CountOf(asset->bytes)), /*freesrc=*/1);
  if (!chunk) {
    Log::Error("cannot decode the sound {}: {}", sound.name, Mix_GetError());
    return nullptr;
  }
  std::shared_ptr<Mix_Chunk> samples(chunk, Mix_FreeChunk);
  // The limit is on the encoded size: 262144 bytes are still kept, one more is not.
  if (asset->bytes.size() <= longestKeptBytes) decoded[sound.name] = samples;
  return samples;
}

int IdleChannel() {
  for (int channel = 0; channel < channelCount; ++channel) {
    if (!Mix_Playing(channel)) return channel;
  }
  return -1;
}

}  // namespace

void Audio::Open() {
  if (deviceOpen) return;
  deviceOpen = Mix_OpenAudio(deviceRate, AUDIO_S16SYS, 2, bufferFrames) == 0;
  if (deviceOpen) {
    Mix_AllocateChannels(channelCount);
  } else {
    Log::Info("no sound: {}", Mix_GetError());
  }
}

void Audio::Close() {
  if (!std::exchange(deviceOpen, false)) return;
  Mix_HaltChannel(-1);
  channelOwners = {};
  decoded.clear();
  Mix_CloseAudio();
  SDL_QuitSubSystem(SDL_INIT_AUDIO);
}

Voice::Voice(const Sound& sound, float volume, bool loop) {
  if (!deviceOpen) return;
  samples = Decode(sound);
  channel = samples ? IdleChannel() : -1;
  if (channel < 0) return;
  channelOwners[channel] = this;
  // Needs the owner entry made above, and comes before playing so that the sound starts at its
  // volume.
  SetVolume(volume);
  Mix_PlayChannel(channel, samples.get(), loop ? -1 : 0);
}

Voice::~Voice() {
  if (!OwnsChannel()) return;
  Mix_HaltChannel(channel);
  channelOwners[channel] = nullptr;
}

bool Voice::HasEnded() const { return deviceOpen && !(OwnsChannel() && Mix_Playing(channel)); }

void Voice::SetVolume(float volume) {
  // With SDL_mixer's maximum of 128, a volume of 0.5 gives 64.
  if (OwnsChannel()) Mix_Volume(channel, std::clamp(Truncate(volume * MIX_MAX_VOLUME), 0, MIX_MAX_VOLUME));
}

bool Voice::OwnsChannel() const { return channel >= 0 && channelOwners[channel] == this; }
