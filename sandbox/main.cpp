// vyr-sandbox: the stand-in servers as a program.
#include <fmt/format.h>

#include <CLI/CLI.hpp>
#include <csignal>
#include <random>

#include "base/strings.hpp"
#include "sandbox/server.hpp"

namespace {

// An XDG_DATA_HOME that is set but empty counts as unset. Without HOME as well, the folder lies
// below the current one, at ./.local/share/vyr/sandbox.
std::filesystem::path DefaultDataFolder() {
  const char* data = std::getenv("XDG_DATA_HOME");
  if (data && *data) return std::filesystem::path(data) / "vyr/sandbox";
  const char* home = std::getenv("HOME");
  return std::filesystem::path(home ? home : ".") / ".local/share/vyr/sandbox";
}

// Only the enum's own names are put in lower case, so "starter" is found but "Starter" is refused.
Sandbox::Profile ProfileNamed(const std::string& name) {
  for (const auto profile : EnumValues<Sandbox::Profile>()) {
    if (ToLower(EnumName(profile)) == name) return profile;
  }
  throw std::invalid_argument(fmt::format("no profile is called \"{}\"; choose new, starter or veteran", name));
}

void ServeUntilStopped(Sandbox::Options options) {
  // Blocked before the servers' threads start, so that only the wait below hears them.
  sigset_t stops;
  sigemptyset(&stops);
  for (int stop : {SIGINT, SIGTERM, SIGHUP}) sigaddset(&stops, stop);
  // Threads inherit this mask. Left unblocked, a signal would end the process at once, and the
  // server's destructor would not run.
  pthread_sigmask(SIG_BLOCK, &stops, nullptr);

  const Sandbox::Server server(std::move(options));
  fmt::print("vyr-sandbox: listening on {}\n", server.Address());
  // Output to a pipe is held back in a buffer, so without this a program that waits for the line
  // might not see it.
  std::fflush(stdout);
  int received = 0;
  // Sleeps until one of the three signals arrives; returning then destroys the server.
  sigwait(&stops, &received);
}

}  // namespace

int main(int argc, char** argv) try {
  Sandbox::Options options{
      .dataFolder = DefaultDataFolder(), .randomSeed = std::random_device()(), .keepsRecords = false};
  std::string profile = "new";

  CLI::App app("Stand-in host, game, chat and content servers for Vyr.", "vyr-sandbox");
  // Applies only to options added after it, so it has to come first for the help to show their
  // defaults.
  app.option_defaults()->always_capture_default();
  app.add_option("--listen", options.address, "The address to serve on")->type_name("ADDR");
  app.add_option("--data", options.dataFolder, "Where the accounts are kept")->type_name("DIR");
  app.add_option("--profile", profile, "What new accounts start with: new, starter or veteran")->type_name("NAME");
  app.add_option("--tables", options.tablesFolder, "The design tables")->type_name("DIR");
  app.add_option("--content", options.contentFolder, "The packed bundles")->type_name("DIR");
  try {
    app.parse(argc, argv);
  } catch (const CLI::Success& help) {
    // A request for help arrives as an exception too, but ends here as a success. Real parse
    // errors pass on to the handler at the bottom.
    return app.exit(help);
  }
  options.profile = ProfileNamed(profile);
  ServeUntilStopped(std::move(options));
} catch (const std::exception& error) {
  fmt::print(stderr, "vyr-sandbox: {}\n", error.what());
  return EXIT_FAILURE;
}
