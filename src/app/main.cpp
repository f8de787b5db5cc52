// The game: a window, a sound device, and sixty frames a second.
#include <CLI/CLI.hpp>
#include <chrono>
#include <csignal>
#include <iostream>
#include <thread>

#include "app/game.hpp"
#include "engine/audio/audio.hpp"
#include "engine/platform/display.hpp"
#include "engine/services/device.hpp"
#include "engine/time/clock.hpp"

namespace {

using Clock = std::chrono::steady_clock;

constexpr auto frameLength = Clock::duration(std::chrono::seconds(1)) / Time::framesPerSecond;
// A machine that is further behind than this plays slower rather than not at all.
constexpr int maxFramesPerPicture = 8;

// The display turns an interrupt or a termination into the end of its events; a hang-up ends the game as cleanly.
volatile std::sig_atomic_t hungUp = 0;

void Play(const GameOptions& options) {
  Game game(options);
  Display display({});
  Audio::Open();

  Clock::time_point nextFrame = Clock::now();
  std::signal(SIGHUP, [](int) { hungUp = 1; });
  while (display.PollEvents() && !Application::IsQuitting() && hungUp == 0) {
    const Clock::time_point now = Clock::now();
    nextFrame = std::max(nextFrame, now - maxFramesPerPicture * frameLength);
    for (; nextFrame <= now; nextFrame += frameLength) game.Step();
    display.Draw();
    std::this_thread::sleep_until(nextFrame);
  }
  Audio::Close();
}

}  // namespace

int main(int argc, char** argv) try {
  GameOptions options;
  CLI::App app("Vyr, an online action role-playing game.", "vyr");
  app.add_option("--server", options.server, "The host server (default: 127.0.0.1)")->type_name("HOST");
  app.add_option("--home", options.home, "Where to keep preferences and downloads (default: the XDG folders)")
      ->type_name("DIR");
  app.failure_message(
      [](const CLI::App*, const CLI::Error& error) { return "vyr: " + std::string(error.what()) + "\n"; });
  CLI11_PARSE(app, argc, argv);

  Play(options);
  return 0;
} catch (const std::exception& failure) {
  std::cerr << "vyr: " << failure.what() << '\n';
  return 1;
}
