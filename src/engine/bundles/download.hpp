// Fetching an http, https or file address. Downloads advance at the start of each frame of the world.
#pragma once

#include <chrono>
#include <memory>
#include <string>

// Destroying one cancels it. One that makes no progress fails after a while.
class Download {
 public:
  explicit Download(const std::string& address);
  ~Download();

  bool IsDone() const;
  float Progress() const;            // from 0 to 1
  const std::string& Error() const;  // empty unless it failed
  const std::string& Bytes() const;

  // Advances all downloads between frames, waiting at most that long for data. True while any is on its way.
  static bool Pump(std::chrono::milliseconds patience);

  struct Transfer;

 private:
  std::unique_ptr<Transfer> transfer;
};
