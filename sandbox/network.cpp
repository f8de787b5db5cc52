/*
 * Accepts TCP connections for three services, cuts what arrives into length-prefixed frames and
 * hands them on through the Events callbacks. A single thread runs the io_context, and everything
 * about connections is touched on that thread alone, so there are no locks; calls from outside are
 * posted to it. A connection goes from Accept through Open into a loop of ReadLength, ReadRest and
 * Deliver, while answers leave through its outbox. Each ending passes through Cut, which settles
 * the counts and reports the closing once.
 */
#include "sandbox/network.hpp"

#include <fmt/format.h>

#include <sys/socket.h>
#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/read.hpp>
#include <boost/asio/steady_timer.hpp>
#include <boost/asio/write.hpp>

#include <cerrno>
#include <cstring>
#include <deque>
#include <future>
#include <map>
#include <thread>

#include "base/log.hpp"
#include "sandbox/peers.hpp"
#include "wire/message.hpp"

namespace Sandbox {
namespace {

namespace asio = boost::asio;
using asio::ip::tcp;
using Failure = boost::system::error_code;

// The length in a frame counts the head as well, so this is the smallest length that can be valid.
constexpr uint32_t headSize = MsgStruct::SMESSAGE_HEAD::bodyPosition;

// Shared by the table of links and by the handlers of pending operations, so it outlives its
// removal from the table until the last of them has run.
struct Connection {
  // The timer takes its executor from the member, hence this->socket: the parameter of the same
  // name has been moved from by then. The socket must stay declared before the timer.
  Connection(ConnectionID id, tcp::socket socket, std::string peer)
      : id(id), socket(std::move(socket)), peer(std::move(peer)), probation(this->socket.get_executor()) {}

  ConnectionID id;
  tcp::socket socket;
  std::string peer;
  asio::steady_timer probation;
  bool isAdmitted = false;
  uint32_t frameLength = 0;
  std::vector<uint8_t> frame;
  // The first is being written.
  std::deque<std::vector<uint8_t>> outbox;
  // The sizes of everything in the outbox, including the message that is being written.
  size_t unsentBytes = 0;
  bool isWriting = false;
  // Set by Close while messages still wait; the last write then cuts the connection.
  bool isClosing = false;
};

}  // namespace

class Network::Loop {
 public:
  Loop(const std::string& address, Events events, PeerLimits limits)
      : events(std::move(events)), limits(limits), peers(limits.ConnectionsPerAddress()) {
    // Comes before the thread starts, so a port that cannot be opened throws while there is no
    // thread to join.
    for (Service service : {Service::Host, Service::Game, Service::Chat}) Listen(address, service);
    thread = std::thread([this] { context.run(); });
  }

  // Once the thread has joined, no more events are raised. Connections that are still open get no
  // closed event.
  ~Loop() {
    context.stop();
    thread.join();
  }

  void Send(ConnectionID id, std::vector<uint8_t> bytes) {
    Post(id, [this, bytes = std::move(bytes)](const Link& link) mutable {
      const auto known = unsentAt.find(link->peer);
      const size_t atAddress = known == unsentAt.end() ? 0 : known->second;
      // Tested before the message is counted, so that Cut takes back only what was added. With a
      // limit of 1000 bytes, 900 unsent and a message of 200 cut the connection. The second limit
      // holds for all connections of one address together.
      if (link->unsentBytes + bytes.size() > limits.maxUnsentBytes ||
          atAddress + bytes.size() > limits.maxUnsentBytesPerAddress) {
        Log::Warning("sandbox: cut connection {} from {}, which has {} bytes unsent, and its address {}", link->id,
                     link->peer, link->unsentBytes + bytes.size(), atAddress + bytes.size());
        return Cut(link);
      }
      link->unsentBytes += bytes.size();
      unsentAt[link->peer] += bytes.size();
      link->outbox.push_back(std::move(bytes));
      // Only one write may be in flight on a socket, or the bytes of two messages could mix. A
      // running write picks up the new message when it ends.
      if (!link->isWriting) WriteNext(link);
    });
  }

  void Admit(ConnectionID id) {
    Post(id, [](const Link& link) {
      link->isAdmitted = true;
      link->probation.cancel();
    });
  }

  // Lets the outbox drain first, so a last answer still reaches the peer. With nothing waiting,
  // the connection is cut at once.
  void Close(ConnectionID id) {
    Post(id, [this](const Link& link) {
      link->isClosing = true;
      if (link->outbox.empty()) Cut(link);
    });
  }

  // Returns only when all is done. It must not be called from an event callback: those run on the
  // loop's thread, which would then wait for itself.
  void CutEverything() {
    std::promise<void> done;
    asio::post(context, [this, &done] {
      // A copy, since Cut erases from links and may not do so in the middle of a walk over it.
      std::vector<Link> open;
      open.reserve(links.size());
      for (const auto& [id, link] : links) open.push_back(link);
      for (const Link& link : open) Cut(link);
      // A peer's connect is made before it is accepted; closing the acceptor resets those that wait for that.
      for (tcp::acceptor& acceptor : acceptors) {
        Failure failure;
        // Asked before the close, after which the acceptor no longer has an endpoint to bind
        // again.
        const tcp::endpoint endpoint = acceptor.local_endpoint(failure);
        (void)acceptor.close(failure);
        if (failure || acceptor.open(endpoint.protocol(), failure) ||
            acceptor.set_option(tcp::acceptor::reuse_address(true), failure) || acceptor.bind(endpoint, failure) ||
            acceptor.listen(asio::socket_base::max_listen_connections, failure)) {
          Log::Warning("sandbox: cannot listen again on {}: {}", endpoint.port(), failure.message());
          continue;
        }
        // The port is the service's number, so the service can be read back from it. The accept
        // that the close aborted does not renew itself, which leaves this one alone.
        Accept(acceptor, static_cast<Service>(endpoint.port()));
      }
      done.set_value();
    });
    done.get_future().wait();
  }

  // Does not wait, unlike CutEverything: the action runs later, on the loop's thread, after
  // connections whose peers have already closed are cut.
  void AfterPeersClose(std::function<void()> then) {
    asio::post(context, [this, then = std::move(then)] {
      std::vector<Link> open;
      open.reserve(links.size());
      for (const auto& [id, link] : links) open.push_back(link);
      for (const Link& link : open) {
        // A peer's close waits behind what it sent before it, which has all been read when this reads nothing.
        char byte = 0;
        // Peeking leaves the byte for the pending read, and the call never blocks. A result of 0
        // means that the peer closed; an error such as EAGAIN only means that nothing has arrived,
        // and the connection stays.
        const ssize_t peeked = recv(link->socket.native_handle(), &byte, 1, MSG_PEEK | MSG_DONTWAIT);
        if (peeked == 0 || (peeked < 0 && errno == ECONNRESET)) Cut(link);
      }
      then();
    });
  }

 private:
  using Link = std::shared_ptr<Connection>;

  void Listen(const std::string& address, Service service) {
    const auto port = static_cast<uint16_t>(service);
    try {
      Accept(acceptors.emplace_back(context, tcp::endpoint(asio::ip::make_address(address), port)), service);
    } catch (const boost::system::system_error& error) {
      throw std::runtime_error(fmt::format("cannot listen on {}:{}: {}", address, port, error.code().message()));
    }
  }

  void Accept(tcp::acceptor& acceptor, Service service) {
    acceptor.async_accept([this, &acceptor, service](Failure failure, tcp::socket socket) {
      // The acceptor was closed, and CutEverything starts the next accept itself.
      if (failure == asio::error::operation_aborted) return;
      if (!failure) Open(std::move(socket), service);
      // Out of descriptors, the newcomer waits in the backlog: the oldest connection that has not signed in makes
      // room for it, or else the servers wait a while rather than retry at once.
      if (!failure || (IsOutOfDescriptors(failure.value()) && ShedOldestStranger())) return Accept(acceptor, service);
      if (!IsOutOfDescriptors(failure.value())) {
        Log::Warning("sandbox: cannot accept on {}: {}", int(service), failure.message());
      }
      // The handler holds the timer, which would otherwise be destroyed, and so cancelled, when
      // this function returns.
      const auto pause = std::make_shared<asio::steady_timer>(context, Chrono(limits.acceptPause));
      pause->async_wait([this, &acceptor, service, pause](Failure) { Accept(acceptor, service); });
    });
  }

  void Open(tcp::socket socket, Service service) {
    Failure ignored;
    (void)socket.set_option(tcp::no_delay(true), ignored);
    const std::string peer = socket.remote_endpoint(ignored).address().to_string();
    // Returning destroys the socket and thereby closes it. No link exists yet, so neither an
    // opened nor a closed event is raised.
    if (!peers.Enter(peer)) return;
    const auto link = std::make_shared<Connection>(++lastID, std::move(socket), peer);
    links[link->id] = link;
    link->probation.expires_after(Chrono(limits.probation));
    link->probation.async_wait([this, link](Failure failure) {
      // The flag matters besides the failure: a timer that has already run out can no longer be
      // cancelled by Admit, and its handler arrives without an error.
      if (failure || link->isAdmitted) return;
      Log::Info("sandbox: cut connection {} from {}, which did not sign in", link->id, link->peer);
      Cut(link);
    });
    // Before the first read, so the opened event always precedes the first received one.
    events.opened(link->id, service, peer);
    ReadLength(link);
  }

  bool ShedOldestStranger() {
    // Links are sorted by id and ids only grow, so the first one found is the oldest.
    const auto stranger = std::ranges::find_if(links, [](const auto& entry) { return !entry.second->isAdmitted; });
    if (stranger == links.end()) return false;
    // Once a minute at most, since a flood would fill the log.
    if (const auto now = std::chrono::steady_clock::now(); now - lastShedding > std::chrono::minutes(1)) {
      lastShedding = now;
      Log::Warning("sandbox: out of descriptors; connections that have not signed in make room, the oldest first");
    }
    // Passes a copy of the pointer, because Cut erases the map entry and a reference into it would
    // dangle.
    Cut(Link(stranger->second));
    return true;
  }

  void ReadLength(const Link& link) {
    Read(link, asio::buffer(&link->frameLength, sizeof link->frameLength), &Loop::ReadRest);
  }

  void ReadRest(const Link& link) {
    // Checked before the resize, so the peer's number cannot ask for more memory than the largest
    // message takes.
    if (link->frameLength < headSize || link->frameLength > MsgStruct::msgMaxLenth) return Cut(link);
    link->frame.resize(link->frameLength);
    // The receiver gets the whole frame, its length included. For a length of 100, four bytes are
    // copied here and the other 96 are read behind them.
    std::memcpy(link->frame.data(), &link->frameLength, sizeof link->frameLength);
    Read(link, asio::buffer(link->frame) + sizeof link->frameLength, &Loop::Deliver);
  }

  void Deliver(const Link& link) {
    // Moves the frame out and leaves an empty one for the next message.
    events.received(link->id, std::exchange(link->frame, {}));
    ReadLength(link);
  }

  // The handler's copy of the link keeps the buffer alive while the read is pending. A failed
  // read, also one aborted by Cut, ends in Cut.
  void Read(const Link& link, asio::mutable_buffer room, void (Loop::*next)(const Link&)) {
    asio::async_read(link->socket, room, [this, link, next](Failure failure, size_t) {
      if (failure) return Cut(link);
      (this->*next)(link);
    });
  }

  void WriteNext(const Link& link) {
    link->isWriting = true;
    // The write refers to the front message itself, so that must stay in the outbox until the
    // handler runs. Adding at the back of a deque does not move it.
    asio::async_write(link->socket, asio::buffer(link->outbox.front()), [this, link](Failure failure, size_t) {
      link->isWriting = false;
      Unsend(link, link->outbox.front().size());
      link->outbox.pop_front();
      if (!failure && !link->outbox.empty()) return WriteNext(link);
      if (failure || link->isClosing) Cut(link);
    });
  }

  // Drops an address once nothing waits for it, so the table does not grow with every peer ever
  // seen.
  void Unsend(const Link& link, size_t count) {
    link->unsentBytes -= count;
    const auto atAddress = unsentAt.find(link->peer);
    if (atAddress == unsentAt.end()) return;
    atAddress->second -= count;
    if (atAddress->second == 0) unsentAt.erase(atAddress);
  }

  void Cut(const Link& link) {
    Failure ignored;
    (void)link->socket.close(ignored);
    link->probation.cancel();
    // Cut can be reached several times for one connection, as when its aborted read fails
    // afterwards. Only the first call finds the entry, so the peer is counted out and reported
    // closed just once.
    if (!links.erase(link->id)) return;
    // What waits behind a write in flight is never sent; that write ends, aborted, by itself.
    while (link->outbox.size() > (link->isWriting ? 1 : 0)) {
      Unsend(link, link->outbox.back().size());
      link->outbox.pop_back();
    }
    peers.Leave(link->peer);
    events.closed(link->id);
  }

  // Runs the action on the loop's thread, if the connection is still open by then.
  void Post(ConnectionID id, auto action) {
    // An id is passed instead of a pointer, so a call for a connection that has gone in the
    // meantime simply does nothing.
    asio::post(context, [this, id, action = std::move(action)]() mutable {
      if (const auto found = links.find(id); found != links.end()) action(Link(found->second));
    });
  }

  Events events;
  const PeerLimits limits;
  PeerCount peers;
  asio::io_context context;
  // A deque, because pending accepts hold references to the acceptors, and adding another at the
  // end leaves those valid.
  std::deque<tcp::acceptor> acceptors;
  std::map<ConnectionID, Link> links;
  // What waits to be sent to each address's connections together.
  std::map<std::string, size_t> unsentAt;
  ConnectionID lastID = 0;
  std::chrono::steady_clock::time_point lastShedding;
  std::thread thread;
};

Network::Network(const std::string& address, Events events, PeerLimits limits)
    : loop(std::make_unique<Loop>(address, std::move(events), limits)) {}

// Defined here, where Loop is complete, as the unique_ptr needs in order to delete it.
Network::~Network() = default;

void Network::Send(ConnectionID connection, std::vector<uint8_t> bytes) { loop->Send(connection, std::move(bytes)); }

void Network::Close(ConnectionID connection) { loop->Close(connection); }

void Network::Admit(ConnectionID connection) { loop->Admit(connection); }

void Network::CutEverything() { loop->CutEverything(); }

void Network::AfterPeersClose(std::function<void()> then) { loop->AfterPeersClose(std::move(then)); }

}  // namespace Sandbox
