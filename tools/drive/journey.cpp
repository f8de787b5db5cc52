/*
 * Plays a journey: a list of steps, some carried out here beside the sandbox and the others sent
 * to the client process of the player they name. The sandbox and the clients come into being when
 * a step first needs them, from options that earlier steps may have changed. At the end all
 * clients are stopped, and their exit results count towards the verdict.
 */
#include "tools/drive/journey.hpp"

#include <fmt/ranges.h>

#include "base/files.hpp"
#include "engine/services/device.hpp"
#include "tools/drive/commands.hpp"

namespace {

// Noon of a Wednesday on the servers' clock.
const DateTime usualStart(2024, 3, 6, 3, 0, 0);

// Links, so that a journey can change a bundle without touching the build's.
void LinkContent(const std::filesystem::path& copy) {
  const auto bundles = FilesBelow(Application::ContentFolder() / "android");
  if (bundles.empty()) throw Failure("there are no bundles; build the target \"content\"");
  create_directories(copy / "android");
  for (const auto& bundle : bundles) create_symlink(bundle, copy / "android" / bundle.filename());
}

// Stops at the first step that throws, after printing its place, its words and the reason.
bool TryAll(const std::vector<Step>& steps, const std::function<void(const Step&)>& action) {
  return std::ranges::all_of(steps, [&](const Step& step) {
    try {
      action(step);
      return true;
    } catch (const std::exception& failure) {
      fmt::print(stderr, "{}: {}: {}\n", step.place, fmt::join(step.words, " "), failure.what());
      return false;
    }
  });
}

void CheckSpelling(const Step& step) {
  if (!FindJourneyCommand(step) && !FindClientCommand(step)) throw Failure("there is no such command");
}

}  // namespace

Journey::Journey(ClientOptions given) : options(std::move(given)) {
  shared.utcTicks = usualStart.Ticks();
  sandboxOptions = {.address = Sandbox::OwnLoopbackAddress(),
                    .contentFolder = folder / "content",
                    .randomSeed = options.seed,
                    .utcNow = [this] { return shared.UtcNow(); }};
  options.server = sandboxOptions.address;
  LinkContent(sandboxOptions.contentFolder);
}

bool Journey::Play(const std::vector<Step>& steps) {
  // All steps are looked up before the first one runs, so a misspelled last step fails at once and
  // not after a long game.
  const bool reachedEnd = TryAll(steps, CheckSpelling) && TryAll(steps, [&](const Step& step) { Run(step); });
  while (!clients.empty()) StopClient(std::string(clients.begin()->first));
  // `clientsWereSound` is read only now, because stopping the clients above can still turn it
  // false.
  return reachedEnd && clientsWereSound;
}

Sandbox::Server& Journey::sandbox() {
  if (!server) server = std::make_unique<Sandbox::Server>(sandboxOptions);
  return *server;
}

void Journey::StopClient(const std::string& player) {
  if (const auto client = clients.extract(player)) clientsWereSound &= client.mapped()->Finish();
}

void Journey::PlayInRealTime() {
  // The sandbox and the clients get their options when they are made, and a later change would not
  // reach them.
  if (HasSandbox() || !clients.empty()) throw Failure("real time must be chosen before the sandbox starts");
  if (relay) return;
  using Sandbox::Service;
  const std::vector<uint16_t> ports{static_cast<uint16_t>(Service::Host), static_cast<uint16_t>(Service::Game),
                                    static_cast<uint16_t>(Service::Chat), Sandbox::contentPort};
  relay = std::make_unique<Link>(Sandbox::OwnLoopbackAddress(1), sandboxOptions.address, ports);
  // Both sides are given the relay's address, so that the connections lead through the link.
  sandboxOptions.publicAddress = options.server = relay->Address();
  options.realTime = true;
}

Link& Journey::link() {
  if (!relay) throw Failure("the link is there only in real time: put \"real-time\" first");
  return *relay;
}

void Journey::Run(const Step& step) {
  if (options.verbose) fmt::print(stderr, "{}: {}\n", step.place, fmt::join(step.words, " "));
  if (const auto* command = FindJourneyCommand(step)) return command->run(*this, step);
  // Calling sandbox() also makes the server if there is none yet, before the client starts the
  // game.
  if (step.command() == "start") sandbox().ClearRecords();
  ClientOf(step.player).Run(step);
}

ClientProcess& Journey::ClientOf(const std::string& player) {
  if (const auto known = clients.find(player); known != clients.end()) return *known->second;
  ClientOptions own = options;
  // The folder depends on the player alone. A client made anew after StopClient finds the files of
  // the one before.
  own.home = folder / ("home-" + player);
  return *clients.emplace(player, std::make_unique<ClientProcess>(own)).first->second;
}
