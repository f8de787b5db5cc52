// vyr-drive: plays a script against the whole game.
#include <CLI/CLI.hpp>

#include "tools/drive/journey.hpp"

// The try block spans the whole function, so a std::exception from reading the options, the script
// or the journey ends as one line on stderr and a failing exit code.
int main(int argc, char** argv) try {
  std::filesystem::path script;
  ClientOptions options;

  CLI::App command("Plays a journey against Vyr and its sandbox. docs/journeys.md lists the commands.");
  command.failure_message([](const CLI::App*, const CLI::Error& error) { return fmt::format("{}\n", error.what()); });
  command.add_option("journey", script, "The script");
  command.add_option("--shots", options.shots, "Where pictures go; without it, nothing is drawn");
  command.add_option("--seed", options.seed, "The seed of all chance")->capture_default_str();
  command.add_option("--size", options.size, "The pictures' size, as WIDTHxHEIGHT")
      ->check(CLI::Validator(
          [](const std::string& size) { return PictureSize(size) ? "" : "expected a size such as 1920x1080"; },
          "WIDTHxHEIGHT"))
      ->capture_default_str();
  command.add_flag("--verbose", options.verbose, "Print every step and the game's log");
  // With these, the driver starts itself as a client.
  command.add_option("--client-of", options.server)->group("");
  command.add_option("--home", options.home)->group("");
  command.add_flag("--real-time", options.realTime)->group("");
  // On a parse error or --help this returns from main.
  CLI11_PARSE(command, argc, argv);

  // This comes before the check for a script, because a client process is started without one.
  // That is also why the parser doesn't mark the script as required.
  if (!options.server.empty()) return ClientProcess::Serve(options);
  if (script.empty()) throw Failure("name a journey");
  // POSIX counts zones westwards, so KST-9 lies nine hours ahead of UTC, as SetClock assumes. It
  // is set before the journey exists, and so before it starts threads or clients.
  setenv("TZ", "KST-9", /*overwrite=*/1);  // the servers' zone, whatever the machine's
  const std::vector<Step> steps = ReadScript(script);
  // The journey is a temporary: its clients, servers and scratch folder are gone before the
  // verdict is printed.
  const bool passed = Journey(options).Play(steps);
  fmt::print("{} {}\n", script.string(), passed ? "passed" : "FAILED");
  return passed ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& failure) {
  fmt::print(stderr, "vyr-drive: {}\n", failure.what());
  return EXIT_FAILURE;
}
