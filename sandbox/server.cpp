/*
 * Runs the sandbox's servers on one shared state behind one mutex. A frame from the network goes
 * to Received, which records it and holds it back during a stall, then to Answer, which has the
 * dispatcher refuse or handle it, applies a loss or spoiling that was asked for, and sends what
 * comes out. The controls change the same state from the thread that owns the Server, and edits
 * leave through a Realm and Deliver. Answer, Admit, Deliver and Drop expect the mutex to be held
 * already, since one thread cannot lock it twice.
 */
#include "sandbox/server.hpp"

#include <fmt/format.h>
#include <unistd.h>

#include <mutex>

#include "sandbox/content_server.hpp"
#include "sandbox/dispatcher.hpp"
#include "wire/messages/session.hpp"

namespace Sandbox {
namespace {

constexpr int hoursAheadOfUtc = 9;

// Two levels up from the running program: /repo/out/debug/tests/run gives /repo/out/debug, and
// from there DefaultTablesFolder comes to /repo/assets/tables.
std::filesystem::path BuildFolder() {
  return std::filesystem::read_symlink("/proc/self/exe").parent_path().parent_path();
}

}  // namespace

std::string OwnLoopbackAddress(int which) {
  // Process ids stay below 2^22, so the second byte of each address lies in a band of 64 of its own.
  constexpr int band = 64;
  const int process = getpid();
  // Process 70000 with `which` 1 gives 1 + 64 + 1 = 66, then 17 and 112 for the last three bytes.
  // The highest second byte is 1 + 128 + 63 = 192, so it always fits.
  return fmt::format("127.{}.{}.{}", 1 + which * band + (process >> 16), (process >> 8) & 0xff, process & 0xff);
}

std::filesystem::path DefaultTablesFolder() { return BuildFolder().parent_path().parent_path() / "assets/tables"; }

std::filesystem::path DefaultContentFolder() { return BuildFolder() / "content"; }

// The mutex guards all of it. The functions that the network and the content server call take it themselves.
struct Server::Parts {
  explicit Parts(Options given)
      : options(std::move(given)),
        universe{options.publicAddress.empty() ? options.address : options.publicAddress, options.profile,
                 GlobalData(DesignTables::Load(TablesInFolder(options.tablesFolder))), Store(options.dataFolder),
                 std::mt19937(options.randomSeed)},
        dispatcher(universe, Now()) {}

  // Taken through Unix seconds, so the servers' time has no fraction of a second.
  DateTime Now() const { return DateTime::FromUnixSeconds((options.utcNow() + clockOffset).UnixSeconds()); }

  Network::Events NetworkEvents() {
    return {.opened = [this](ConnectionID id, Service service, const std::string& peer) { Opened(id, service, peer); },
            .received = [this](ConnectionID id, Bytes frame) { Received(id, std::move(frame)); },
            .closed = [this](ConnectionID id) { Closed(id); }};
  }

  void Opened(ConnectionID id, Service service, const std::string& peer) {
    std::lock_guard lock(mutex);
    universe.sessions[id] = {.id = id, .service = service, .peer = peer};
  }

  void Closed(ConnectionID id) {
    std::lock_guard lock(mutex);
    universe.sessions.erase(id);
  }

  void Received(ConnectionID id, Bytes frame) {
    std::lock_guard lock(mutex);
    // Stop takes the network away under the mutex, and Drop erases a session whose frames may
    // still be on their way here; in both cases there is nobody left to answer.
    if (!network || !universe.sessions.contains(id)) return;
    const Nexo::buffer request(frame);
    if (options.keepsRecords) {
      requests.push_back({universe.sessions[id].service, ProtocolOf(request), std::move(frame)});
    }
    // Recorded by now, so a test sees a held request in Requests before Resume carries it out.
    if (isStalled) return stalled.push_back({id, request});
    Answer(universe.sessions[id], request);
  }

  bool MayServe(const std::string& fileName, uint64_t from) {
    std::lock_guard lock(mutex);
    if (options.keepsRecords) fetchedFiles.push_back(fileName);
    if (options.keepsRecords && from > 0) resumedFiles.push_back(fileName);
    const auto failures = failingDownloads.find(fileName);
    // Each ask uses up one failure. With a count of 1, the first ask finds 1 and is refused, and
    // the next finds 0 and is served.
    return failures == failingDownloads.end() || failures->second-- <= 0;
  }

  void Answer(Session& session, const Nexo::buffer& request) {
    const Protocol protocol = ProtocolOf(request);
    // Taking the entry out of the map makes the refusal good for one request.
    const auto refusal = refusals.extract(protocol);
    auto outcome =
        refusal ? dispatcher.Refuse(session, request, refusal.mapped()) : dispatcher.Handle(session, request, Now());
    if (session.accountUID != 0 && protocol == Protocol::REQUEST_ACCOUNT_LOGIN) lastSignedIn = session.accountUID;
    if (spoiledAnswers.erase(protocol)) Spoil(outcome.deliveries, session.id, request);
    // The erase stands first so that the mark is used up even when the outcome closes the
    // connection anyway. The request has taken effect by now.
    if (lostAnswers.erase(protocol) || outcome.closesConnection) {
      // This destroys the session, so `session` must not be touched after it. Deliver then skips
      // the frames for this connection but still sends those for others.
      Drop(session.id);
    } else if (!session.isAdmitted && HasSignedIn(session)) {
      Admit(session);
      // Chat connections from there that entered a room before may stay now too.
      if (session.service == Service::Game) {
        for (auto& [id, chat] : universe.sessions) {
          if (!chat.isAdmitted && HasSignedIn(chat)) Admit(chat);
        }
      }
    }
    Deliver(std::move(outcome.deliveries));
  }

  // Keeps the answer's head and half of its body, and says that this is all of it.
  static void Spoil(std::vector<Realm::Delivery>& deliveries, ConnectionID connection, const Nexo::buffer& request) {
    const auto uniqueID = request.get_front<uint32_t>(SMESSAGE_HEAD::uniqueIDPosition);
    for (auto& [to, frame] : deliveries) {
      const size_t head = SMESSAGE_HEAD::bodyPosition;
      if (to != connection || frame.size() <= head) continue;
      // The answer carries the unique ID of its request, which tells it from pushes to the same
      // connection.
      if (Nexo::buffer(frame).get_front<uint32_t>(SMESSAGE_HEAD::uniqueIDPosition) != uniqueID) continue;
      // Of a body of 101 bytes, 50 stay.
      Nexo::buffer cut(std::span<const uint8_t>(frame).first(head + (frame.size() - head) / 2));
      // With the old length, the client would wait for the missing bytes and take them from the
      // frames that follow.
      cut.set_front(static_cast<uint32_t>(cut.len()), SMESSAGE_HEAD::lengthPosition);
      frame.assign(cut.data().begin(), cut.data().end());
      return;
    }
  }

  void Admit(Session& session) {
    session.isAdmitted = true;
    network->Admit(session.id);
  }

  // A chat connection names its player in its lines alone, so it has signed in once it is in a room and an account
  // plays at its address; a room alone would let any peer stay for good.
  bool HasSignedIn(const Session& session) const {
    if (session.service == Service::Game) return session.accountUID != 0;
    if (session.service != Service::Chat || !session.chatRoom) return false;
    return std::ranges::any_of(universe.sessions, [&](const auto& entry) {
      const Session& game = entry.second;
      return game.service == Service::Game && game.accountUID != 0 && game.peer == session.peer;
    });
  }

  void Deliver(std::vector<Realm::Delivery> deliveries) {
    for (auto& [connection, frame] : deliveries) {
      // A connection may have gone since the frame was made for it.
      if (universe.sessions.contains(connection)) network->Send(connection, std::move(frame));
    }
  }

  void Drop(ConnectionID id) {
    // The network may tell of this close later; Closed then finds nothing to erase.
    universe.sessions.erase(id);
    network->Close(id);
  }

  struct StalledRequest {
    ConnectionID connection;
    Nexo::buffer request;
  };

  // The order of the members matters: the constructor calls Now for the dispatcher, which needs
  // the options and the clock offset in place.
  const Options options;
  std::mutex mutex;
  TimeSpan clockOffset = TimeSpan::FromHours(hoursAheadOfUtc);
  Universe universe;
  Dispatcher dispatcher;
  int64_t lastSignedIn = 0;

  std::map<Protocol, ErrorCode> refusals;
  std::set<Protocol> lostAnswers;
  std::set<Protocol> spoiledAnswers;
  bool isStalled = false;
  int stalls = 0;  // so that a resume that comes late lifts no later stall
  std::vector<StalledRequest> stalled;
  // By file name, the number of asks that are still to fail.
  std::map<std::string, int> failingDownloads;
  std::vector<ReceivedRequest> requests;
  std::vector<std::string> fetchedFiles;
  std::vector<std::string> resumedFiles;

  std::unique_ptr<ContentServer> contentServer;
  // Null while the servers are stopped, which Start, Received, Resume and DropConnections check.
  std::unique_ptr<Network> network;
};

Server::Server(Options options) : parts(std::make_unique<Parts>(std::move(options))) { Start(); }

Server::~Server() { Stop(); }

const std::string& Server::Address() const { return parts->options.address; }

// Does nothing when the servers run already.
void Server::Start() {
  if (parts->network) return;
  parts->contentServer = std::make_unique<ContentServer>(
      Address(), parts->options.contentFolder,
      [this](const std::string& name, uint64_t from) { return parts->MayServe(name, from); }, parts->options.limits);
  // The network's threads may report a connection at once. Holding the mutex makes them wait until
  // parts->network is set; without it, Received would find null and discard a request.
  std::lock_guard lock(parts->mutex);
  parts->network = std::make_unique<Network>(Address(), parts->NetworkEvents(), parts->options.limits);
}

void Server::Stop() {
  // Their threads may be waiting for the mutex, so they are joined without it.
  std::unique_lock lock(parts->mutex);
  // Once this is null, a thread that was waiting in Received returns without answering.
  auto network = std::move(parts->network);
  lock.unlock();
  network.reset();
  parts->contentServer.reset();
  // Only the connections and their held requests go. The rest of the universe, the clock, the
  // records and the refusals still pending outlive a Restart.
  parts->universe.sessions.clear();
  parts->stalled.clear();
}

void Server::Restart() {
  Stop();
  Start();
}

// Takes no lock: SetClock alone changes the offset, and it belongs to the same thread as this
// control.
DateTime Server::Now() const { return parts->Now(); }

void Server::SetClock(DateTime now) {
  std::lock_guard lock(parts->mutex);
  // Keeping the difference lets the time run on: set to 20:00 when utcNow says 12:00, the offset
  // is 8 hours, and an hour later Now gives 21:00.
  parts->clockOffset = now - parts->options.utcNow();
}

// The change runs with the mutex held, so it must not call another control of the Server.
void Server::Configure(const std::function<void(Conditions&)>& change) {
  std::lock_guard lock(parts->mutex);
  change(parts->universe.conditions);
}

void Server::SetFeature(const std::string& name, bool enabled) {
  Edit([&](Realm& realm) {
    auto& features = realm.universe.conditions.features;
    features[name] = enabled;
    for (const auto& [id, session] : realm.universe.sessions) {
      // Sends the whole map, not just the feature that changed.
      realm.Push(session.accountUID, REFRESH_ENABLE_CONTENTS{.enableContentMap = features});
    }
  });
}

void Server::Push(const SMESSAGE_HEAD& message, Service service) { PushBytes(BytesOf(message.ToByte()), service); }

// Goes straight to the network, without a Realm. After Stop there are no sessions, so the missing
// network is not touched.
void Server::PushBytes(const std::vector<uint8_t>& bytes, Service service) {
  std::lock_guard lock(parts->mutex);
  for (const auto& [id, session] : parts->universe.sessions) {
    if (session.service == service) parts->network->Send(id, bytes);
  }
}

void Server::TakeOverLastAccount() {
  Edit([&](Realm& realm) {
    const int64_t uid = parts->lastSignedIn;
    // Pushed while the sessions still carry the account, since the push is addressed by it.
    realm.Push(uid, RESULT_KICK{});
    for (auto& [id, session] : realm.universe.sessions) {
      if (session.accountUID == uid) session.accountUID = 0;
    }
  });
}

int Server::CountConnections(Service service) const {
  std::lock_guard lock(parts->mutex);
  const auto isOfService = [&](const auto& entry) { return entry.second.service == service; };
  return static_cast<int>(std::ranges::count_if(parts->universe.sessions, isOfService));
}

// Also those that the network has not told of yet, or not even accepted: a peer's connect is made before either.
void Server::DropConnections() {
  std::unique_lock lock(parts->mutex);
  if (parts->network) {
    // Its thread takes the lock to tell of each close.
    lock.unlock();
    parts->network->CutEverything();
    // Whatever the network has not reported as closed by then is dropped here. Each Drop erases
    // its entry, which ends the loop.
    lock.lock();
  }
  while (!parts->universe.sessions.empty()) parts->Drop(parts->universe.sessions.begin()->first);
}

void Server::RefuseNext(Protocol request, ErrorCode error) {
  std::lock_guard lock(parts->mutex);
  // A second call before such a request comes replaces the error; it does not queue another
  // refusal.
  parts->refusals[request] = error;
}

void Server::LoseNextAnswer(Protocol request) {
  std::lock_guard lock(parts->mutex);
  parts->lostAnswers.insert(request);
}

void Server::SpoilNextAnswer(Protocol request) {
  std::lock_guard lock(parts->mutex);
  parts->spoiledAnswers.insert(request);
}

void Server::Stall() {
  std::lock_guard lock(parts->mutex);
  parts->isStalled = true;
  ++parts->stalls;
}

// A held request whose peer has closed its connection is not carried out, also when the network has not read that
// close yet: which it has is a matter of moments.
void Server::Resume() {
  std::lock_guard lock(parts->mutex);
  const auto resume = [parts = parts.get(), stall = parts->stalls] {
    // Stall may be called again before this runs. Then the numbers differ, the newer stall stays,
    // and the requests held so far wait for the next Resume along with the new ones.
    if (parts->stalls != stall) return;
    parts->isStalled = false;
    auto& sessions = parts->universe.sessions;
    for (const auto& [connection, request] : std::exchange(parts->stalled, {})) {
      // Looked up each time, as answering one request may drop the connection that a later one
      // came from.
      if (sessions.contains(connection)) parts->Answer(sessions[connection], request);
    }
  };
  // The mutex is held here, as `resume` needs. Stop has emptied the list, so this just lifts the
  // stall.
  if (!parts->network) return resume();
  parts->network->AfterPeersClose([parts = parts.get(), resume] {
    // Resume's own lock is not held on the network's thread, so this takes one.
    std::lock_guard lock(parts->mutex);
    resume();
  });
}

void Server::FailDownload(const std::string& fileName, int times) {
  std::lock_guard lock(parts->mutex);
  // Replaces the count that was left, so 0 lets the file through again.
  parts->failingDownloads[fileName] = times;
}

// Each edit has a Realm of its own at the current time. When the change throws, Commit is not
// reached and the exception goes on to the caller. The mutex is held throughout, so the change
// must not call other controls.
void Server::Edit(const std::function<void(Realm&)>& change) {
  std::lock_guard lock(parts->mutex);
  Realm realm(parts->universe, parts->Now());
  change(realm);
  parts->Deliver(realm.Commit());
}

void Server::EditPlayer(const std::function<void(Player&)>& change) {
  Edit([&](Realm& realm) {
    Player* player = realm.FindPlayer(parts->lastSignedIn);
    // Thrown from inside Edit, so nothing is committed.
    if (!player) throw std::logic_error("nobody has signed in to the sandbox");
    player->CatchUp();
    change(*player);
  });
}

std::vector<ReceivedRequest> Server::Requests() const {
  // Returns a copy made under the mutex, because the network's thread may be adding to the list.
  std::lock_guard lock(parts->mutex);
  return parts->requests;
}

// Counts requests as they arrived, including those that were refused, held or never answered.
int Server::CountRequests(Protocol protocol) const {
  std::lock_guard lock(parts->mutex);
  return static_cast<int>(std::ranges::count(parts->requests, protocol, &ReceivedRequest::protocol));
}

std::vector<std::string> Server::FetchedFiles() const {
  std::lock_guard lock(parts->mutex);
  return parts->fetchedFiles;
}

std::vector<std::string> Server::ResumedFiles() const {
  std::lock_guard lock(parts->mutex);
  return parts->resumedFiles;
}

// Clears the records alone; refusals, losses and failing downloads that were asked for stay in
// force.
void Server::ClearRecords() {
  std::lock_guard lock(parts->mutex);
  parts->requests.clear();
  parts->fetchedFiles.clear();
  parts->resumedFiles.clear();
}

}  // namespace Sandbox
