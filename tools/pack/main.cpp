// vyr-pack: checks the content and builds its bundles.
#include <fmt/format.h>

#include <CLI/CLI.hpp>

#include "app/components.hpp"
#include "engine/services/device.hpp"
#include "tools/pack/packer.hpp"

// The try covers the whole body, so an exception ends in one line on stderr and a failing exit
// code, even with --keep-going.
int main(int argc, char** argv) try {
  const std::filesystem::path content = Application::ContentFolder();
  // The cache lies beside the default output folder: `build/content` gives `build/pack-cache`. It
  // is worked out before parsing, so --output does not move it.
  PackOptions options{.assets = "assets", .output = content, .cache = content.parent_path() / "pack-cache"};

  CLI::App command("Checks Vyr's content and builds its bundles.");
  command.failure_message([](const CLI::App*, const CLI::Error& error) { return fmt::format("{}\n", error.what()); });
  command.add_option("--assets", options.assets, "The folder of sources")->capture_default_str();
  command.add_option("--output", options.output, "Where the bundles go")->capture_default_str();
  command.add_option("--cache", options.cache, "Where earlier results are kept")->envname("VYR_PACK_CACHE");
  command.add_flag("--keep-going", options.keepGoing, "Report faults, but write the bundles and succeed")
      ->envname("VYR_PACK_KEEP_GOING");
  // Returns from main by itself for --help or a bad argument.
  CLI11_PARSE(command, argc, argv);

  // Must come before the packing, as a Compiler sums up the component types when it is
  // constructed.
  RegisterGameComponents();
  const PackResult result = Pack(options);
  for (const std::string& fault : result.faults) fmt::print(stderr, "{}\n", fault);
  fmt::print("vyr-pack: {} assets, {} new results, {} faults\n", result.assetCount, result.newResults,
             result.faults.size());
  return result.faults.empty() || options.keepGoing ? EXIT_SUCCESS : EXIT_FAILURE;
} catch (const std::exception& failure) {
  fmt::print(stderr, "vyr-pack: {}\n", failure.what());
  return EXIT_FAILURE;
}
