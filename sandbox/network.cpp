#include "sandbox/network.hpp"

#include <fmt/format.h>

#include <boost/asio/io_context.hpp>
#include <boost/asio/ip/tcp.hpp>
#include <boost/asio/post.hpp>
#include <boost/asio/read.hpp>
#include <boost/asio/write.hpp>
#include <cstring>
#include <deque>
#include <map>
#include <thread>

#include "wire/message.hpp"

namespace Sandbox {
namespace {

namespace asio = boost::asio;
using asio::ip::tcp;
using Failure = boost::system::error_code;

constexpr uint32_t headSize = MsgStruct::SMESSAGE_HEAD::bodyPosition;

struct Connection {
  ConnectionID id;
  tcp::socket socket;
  uint32_t frameLength = 0;
  std::vector<uint8_t> frame;
  // The first is being written.
  std::deque<std::vector<uint8_t>> outbox;
  bool isClosing = false;
};

}  // namespace

class Network::Loop {
 public:
  Loop(const std::string& address, Events events) : events(std::move(events)) {
    for (Service service : {Service::Host, Service::Game, Service::Chat}) Listen(address, service);
    thread = std::thread([this] { context.run(); });
  }

  ~Loop() {
    context.stop();
    thread.join();
  }

  void Send(ConnectionID id, std::vector<uint8_t> bytes) {
    Post(id, [this, bytes = std::move(bytes)](const Link& link) mutable {
      link->outbox.push_back(std::move(bytes));
      if (link->outbox.size() == 1) WriteNext(link);
    });
  }

  void Close(ConnectionID id) {
    Post(id, [this](const Link& link) {
      link->isClosing = true;
      if (link->outbox.empty()) Cut(link);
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
      if (!failure) Open(std::move(socket), service);
      Accept(acceptor, service);
    });
  }

  void Open(tcp::socket socket, Service service) {
    Failure ignored;
    (void)socket.set_option(tcp::no_delay(true), ignored);
    const auto peer = socket.remote_endpoint(ignored);
    const auto link = std::make_shared<Connection>(++lastID, std::move(socket));
    links[link->id] = link;
    events.opened(link->id, service, peer.address().to_string());
    ReadLength(link);
  }

  void ReadLength(const Link& link) {
    Read(link, asio::buffer(&link->frameLength, sizeof link->frameLength), &Loop::ReadRest);
  }

  void ReadRest(const Link& link) {
    if (link->frameLength < headSize || link->frameLength > MsgStruct::msgMaxLenth) return Cut(link);
    link->frame.resize(link->frameLength);
    std::memcpy(link->frame.data(), &link->frameLength, sizeof link->frameLength);
    Read(link, asio::buffer(link->frame) + sizeof link->frameLength, &Loop::Deliver);
  }

  void Deliver(const Link& link) {
    events.received(link->id, std::exchange(link->frame, {}));
    ReadLength(link);
  }

  void Read(const Link& link, asio::mutable_buffer room, void (Loop::*next)(const Link&)) {
    asio::async_read(link->socket, room, [this, link, next](Failure failure, size_t) {
      if (failure) return Cut(link);
      (this->*next)(link);
    });
  }

  void WriteNext(const Link& link) {
    asio::async_write(link->socket, asio::buffer(link->outbox.front()), [this, link](Failure failure, size_t) {
      link->outbox.pop_front();
      if (!failure && !link->outbox.empty()) return WriteNext(link);
      if (failure || link->isClosing) Cut(link);
    });
  }

  void Cut(const Link& link) {
    Failure ignored;
    (void)link->socket.close(ignored);
    if (links.erase(link->id)) events.closed(link->id);
  }

  // Runs the action on the loop's thread, if the connection is still open by then.
  void Post(ConnectionID id, auto action) {
    asio::post(context, [this, id, action = std::move(action)]() mutable {
      if (const auto found = links.find(id); found != links.end()) action(Link(found->second));
    });
  }

  Events events;
  asio::io_context context;
  std::deque<tcp::acceptor> acceptors;
  std::map<ConnectionID, Link> links;
  ConnectionID lastID = 0;
  std::thread thread;
};

Network::Network(const std::string& address, Events events)
    : loop(std::make_unique<Loop>(address, std::move(events))) {}

Network::~Network() = default;

void Network::Send(ConnectionID connection, std::vector<uint8_t> bytes) { loop->Send(connection, std::move(bytes)); }

void Network::Close(ConnectionID connection) { loop->Close(connection); }

}  // namespace Sandbox
