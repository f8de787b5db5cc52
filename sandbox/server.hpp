// The stand-in host, game, chat and content servers, with the controls that tests use.
//
//   Sandbox::Server sandbox({.address = Sandbox::OwnLoopbackAddress(), .profile = Sandbox::Profile::Starter});
//   sandbox.RefuseNext(Protocol::REQUEST_ENTER_STAGE, ErrorCode::ACCOUNT_NOT_ENOUGH_STAMINA);
#pragma once

#include <filesystem>
#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "sandbox/conditions.hpp"
#include "sandbox/network.hpp"
#include "wire/definition/error_code.hpp"
#include "wire/message.hpp"

namespace Sandbox {

class Player;
class Realm;

// A loopback address that no other process has, so that the fixed ports never clash. A process has three: `which` is
// 0, 1 or 2, as for the servers and for a relay in front of them.
std::string OwnLoopbackAddress(int which = 0);
// These two are found from where the running program lies in its build folder.
std::filesystem::path DefaultTablesFolder();
std::filesystem::path DefaultContentFolder();

struct Options {
  std::string address = "127.0.0.1";
  // Where the host server sends clients for the game, chat and content servers, when they are reached through a relay
  // on another address; `address` when empty.
  std::string publicAddress;
  Profile profile = Profile::New;
  // Holds the database. Without one, the state lasts as long as the Server.
  std::filesystem::path dataFolder;
  std::filesystem::path tablesFolder = DefaultTablesFolder();
  std::filesystem::path contentFolder = DefaultContentFolder();
  uint32_t randomSeed = 1;
  // Called on the sandbox's own thread.
  std::function<DateTime()> utcNow = DateTime::SystemUtcNow;
  // Whether Requests and FetchedFiles have anything to tell.
  bool keepsRecords = true;
  PeerLimits limits;
};

struct ReceivedRequest {
  Service service;
  Definition::Protocol protocol;
  std::vector<uint8_t> frame;

  template <class Request>
  Request As() const {
    return Nexo::buffer(frame).extract<Request>();
  }
};

// It serves on threads of its own from construction on. The controls are for the thread that made it.
class Server {
 public:
  // Throws when the tables or the database cannot be read, or a port is taken.
  explicit Server(Options options);
  ~Server();

  const std::string& Address() const;

  // As if the process were killed and started again: only what was committed is left.
  void Stop();
  void Start();
  void Restart();

  // The servers' time, which is UTC+9. It runs on from the moment set.
  DateTime Now() const;
  void SetClock(DateTime now);

  void Configure(const std::function<void(Conditions&)>& change);
  // Also tells the clients that are signed in.
  void SetFeature(const std::string& name, bool enabled);

  // To every connection of the service.
  void Push(const MsgStruct::SMESSAGE_HEAD& message, Service service = Service::Game);
  void PushBytes(const std::vector<uint8_t>& bytes, Service service = Service::Game);
  // As a sign-in on another device does to the account that signed in last: its game connection hears a kick, and
  // whatever it carries next is refused as from nobody.
  void TakeOverLastAccount();
  int CountConnections(Service service) const;
  void DropConnections();

  // The next such request gets an error push in place of its answer.
  void RefuseNext(Definition::Protocol request, Definition::ErrorCode error);
  // The next such request takes effect, but its connection drops before the answer leaves.
  void LoseNextAnswer(Definition::Protocol request);
  // The next such request takes effect, but its answer leaves cut short, so that the client cannot read it.
  void SpoilNextAnswer(Definition::Protocol request);
  // Requests are recorded as they come, but wait for Resume, which carries them out a moment later on the network's
  // thread, save those whose peers have closed their connections by then.
  void Stall();
  void Resume();
  // The next downloads of that file fail.
  void FailDownload(const std::string& fileName, int times = 1);

  // Read or change the stored state, as a handler would. Clients learn of a change at their next sign-in.
  void Edit(const std::function<void(Realm&)>& change);
  // The same for the account that signed in last. Throws when none has.
  void EditPlayer(const std::function<void(Player&)>& change);

  std::vector<ReceivedRequest> Requests() const;
  int CountRequests(Definition::Protocol protocol) const;
  // The names asked of the content server, in order, whether the download worked or not.
  std::vector<std::string> FetchedFiles() const;
  // Those of them that asked for the rest of a file, from a byte past its first.
  std::vector<std::string> ResumedFiles() const;
  void ClearRecords();

 private:
  struct Parts;
  std::unique_ptr<Parts> parts;
};

}  // namespace Sandbox
