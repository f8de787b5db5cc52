// Fetching an http or https address, or a local file where the caller allows it. Downloads advance at the start of
// each frame of the world.
#pragma once

#include <chrono>
#include <memory>
#include <string>
#include <string_view>

// Destroying one cancels it. One that makes no progress fails after a while.
class Download {
 public:
  // Only our own content folder is read through a file address; whatever a server names must be on the web.
  enum class Reach { Web, WebAndFiles };

  // Fails at once, without a transfer, for an address outside its reach. Redirects stay on the web. Given `held`, the
  // first bytes of the same file, it asks only for the rest; a server that sends the whole file instead is taken at
  // its word.
  explicit Download(const std::string& address, Reach reach = Reach::Web, std::string held = {});
  ~Download();

  bool IsDone() const;
  float Progress() const;            // from 0 to 1
  const std::string& Error() const;  // empty unless it failed
  const std::string& Bytes() const;
  // After a failure, the file's first bytes as far as they came, for a download that goes on from them. Empty when
  // what arrived is no part of the file.
  const std::string& Partial() const;

  // Whether it names an http or https address, in any letter case.
  static bool IsWebAddress(std::string_view address);

  // Advances all downloads between frames, waiting at most that long for data. True while any is on its way.
  static bool Pump(std::chrono::milliseconds patience);

  struct Transfer;

 private:
  std::unique_ptr<Transfer> transfer;
};
