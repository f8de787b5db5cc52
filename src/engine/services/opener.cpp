/*
 * Checks addresses by scheme and hands the accepted ones to whichever launcher is set.
 * LaunchOnDesktop can be that launcher: it starts a child process and leaves a detached thread to
 * wait for its end.
 */
#include "engine/services/opener.hpp"

#include <spawn.h>
#include <sys/wait.h>
#include <unistd.h>

#include <algorithm>
#include <array>
#include <cstring>
#include <thread>

#include "base/log.hpp"
#include "base/strings.hpp"

namespace Opener {
namespace {

Launcher currentLauncher;

bool IsAccepted(const std::string& address) {
  // The letter is unsigned because UTF-8 bytes above 127 can be negative as plain char, and would
  // then be refused as control characters.
  if (std::ranges::any_of(address, [](unsigned char letter) { return letter < ' '; })) return false;
  const std::string lowered = ToLower(address);
  return lowered.starts_with("http://") || lowered.starts_with("https://") || lowered.starts_with("mailto:");
}

}  // namespace

bool Open(const std::string& address) {
  if (!IsAccepted(address)) {
    Log::Warning("refused to open an address that is neither a web page nor a mail");
    return false;
  }
  // Without a launcher the result is still true: it tells of the check, not of a page that opened.
  if (currentLauncher) currentLauncher(address);
  return true;
}

void SetLauncher(Launcher launcher) { currentLauncher = std::move(launcher); }

void LaunchOnDesktop(const std::string& address) {
  std::string program = "xdg-open";
  std::string argument = address;
  const std::array<char*, 3> arguments{program.data(), argument.data(), nullptr};
  pid_t child = 0;
  // No shell takes part, so the address arrives as one argument. The call returns the error number
  // itself.
  if (const int failure = posix_spawnp(&child, program.c_str(), nullptr, nullptr, arguments.data(), environ)) {
    Log::Warning("cannot run {}: {}", program, std::strerror(failure));
    failed.Raise(address);
    return;
  }
  // The program may stay with the page it opened; only its log tells of a failure after it started.
  std::thread([child, program] {
    int status = 0;
    // Waiting also reaps the child, which would otherwise stay a zombie while the game runs.
    if (waitpid(child, &status, 0) == child && WIFEXITED(status) && WEXITSTATUS(status) != 0) {
      Log::Warning("{} could not open the address: it ended with {}", program, WEXITSTATUS(status));
    }
  }).detach();
}

}  // namespace Opener
