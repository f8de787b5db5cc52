// One playing of a sound on a channel of the device. Destroying it stops it.
#pragma once

#include <memory>

#include "engine/assets/asset.hpp"

struct Mix_Chunk;

class Voice {
 public:
  // Silent without a device, and when every channel is busy.
  Voice(const Sound& sound, float volume, bool loop);
  Voice(const Voice&) = delete;
  ~Voice();

  bool HasEnded() const;
  void SetVolume(float volume);

 private:
  bool OwnsChannel() const;

  std::shared_ptr<Mix_Chunk> samples;
  int channel = -1;
};
