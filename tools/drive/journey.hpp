// One run of a script: a sandbox on an address of its own, and a client for each player.
#pragma once

#include <map>
#include <memory>

#include "sandbox/server.hpp"
#include "tests/support/scratch_folder.hpp"
#include "tools/drive/client.hpp"
#include "tools/drive/client_process.hpp"
#include "tools/drive/link.hpp"
#include "tools/drive/shared_state.hpp"

class Journey {
 public:
  // The server and the home folder of the options are the journey's to choose.
  explicit Journey(ClientOptions options);

  // Prints what went wrong, and then answers false.
  bool Play(const std::vector<Step>& steps);

  // It starts on first use, with `sandboxOptions` as they are then.
  Sandbox::Server& sandbox();
  bool HasSandbox() const { return server != nullptr; }
  void StopClient(const std::string& player);

  // Puts game time on the steady clock, and a link in front of every server. It comes before the sandbox starts.
  void PlayInRealTime();
  // Throws `Failure` unless the journey plays in real time.
  Link& link();

  ScratchFolder folder;
  SharedState& shared = SharedState::Map(folder.path);
  Sandbox::Options sandboxOptions;

 private:
  void Run(const Step& step);
  ClientProcess& ClientOf(const std::string& player);

  ClientOptions options;
  std::unique_ptr<Sandbox::Server> server;
  std::unique_ptr<Link> relay;
  std::map<std::string, std::unique_ptr<ClientProcess>> clients;
  bool clientsWereSound = true;
};
