// Which function answers which request. A handler's signature says it all:
//
//   RESULT_BUY_GOLD BuyGold(Player& player, const REQUEST_BUY_GOLD&) {
//     player.SpendCrystal(CRYSTAL_TO_GOLD_PRICE);
//     player.AddGold(player.LevelRow().midasGold);
//     return {.gold = player.clientInfo.gold, .remainCrystal = player.clientInfo.crystal};
//   }
//   routes.Add(BuyGold);
#pragma once

#include "sandbox/player.hpp"

namespace MsgStruct {
struct RESPONSE_ACCOUNT_LOGIN;
}

namespace Sandbox {

class Routes;

// One request on its way through a handler.
struct Call {
  // The signed-in player, brought up to date. Refuses the request when there is none.
  Player& Caller();
  // Repeats the request's unique id in the frame.
  void Reply(Nexo::buffer frame);

  const Routes& routes;
  Realm& realm;
  Session& session;
  Nexo::buffer request;
  // The connection ends once what the request changed is committed.
  bool closesConnection = false;
};

// The frame does not spell the request that its head names.
struct MalformedRequest : std::runtime_error {
  using std::runtime_error::runtime_error;
};

class Routes {
 public:
  struct Route {
    Service service;
    // What the client awaits, which a refusal must name.
    Protocol answer;
    std::function<void(Call&)> handle;
  };

  // A request of a signed-in player to the game server. A handler that returns void sends no answer.
  template <class Answer, class Request>
  void Add(Answer (*handler)(Player&, const Request&)) {
    Insert<Answer, Request>(Service::Game,
                            [handler](Call& call, const Request& request) { return handler(call.Caller(), request); });
  }

  // The end of a battle. One whose answer was lost comes again, and is answered as the first time, paying nothing
  // twice (Player::RepeatedEnd); one whose first copy never arrived is carried out now.
  template <class Answer, class Request>
  void AddEnd(Answer (*handler)(Player&, const Request&)) {
    const auto handle = [handler](Call& call) {
      Player& player = call.Caller();
      const Request request = Read<Request>(call);
      if (const std::optional<Bytes> kept = player.RepeatedEnd(call.request)) return call.Reply(Nexo::buffer(*kept));
      const Mode mode = player.runMode;
      const int id = player.runID;
      const Nexo::buffer answer = handler(player, request).ToByte();
      player.KeepEnd(mode, id, call.request, answer);
      call.Reply(answer);
    };
    routes[Request::protocol] = {Service::Game, Answer::protocol, handle};
  }

  // A request that needs no sign-in.
  template <class Answer, class Request>
  void Add(Service service, Answer (*handler)(Call&, const Request&)) {
    Insert<Answer, Request>(service, handler);
  }

  const Route* Find(Service service, Protocol request) const;

  // Features join in here: once for an empty database, after the bots are made; once for each account that a player
  // starts; and at each sign-in, to add to its answer.
  std::vector<void (*)(Realm&)> onSeed;
  std::vector<void (*)(Player&, Profile)> onNewAccount;
  std::vector<void (*)(Player&, RESPONSE_ACCOUNT_LOGIN&)> onSignIn;
  // Before a request to the game server once a round's time is up, so that the round is settled on the state at its
  // end, before the request changes anything. Each tells when its next round ends.
  std::vector<DateTime (*)(Realm&)> onRequest;

 private:
  template <class Answer, class Request>
  void Insert(Service service, auto handler) {
    if constexpr (std::is_void_v<Answer>) {
      const auto handle = [handler](Call& call) { handler(call, Read<Request>(call)); };
      routes[Request::protocol] = {service, Protocol::NULL_REQUEST, handle};
    } else {
      const auto handle = [handler](Call& call) { call.Reply(handler(call, Read<Request>(call)).ToByte()); };
      routes[Request::protocol] = {service, Answer::protocol, handle};
    }
  }

  // A lone surrogate stays apart from U+FFFD, so that an id or a name that carried one can be refused.
  template <class Request>
  static Request Read(const Call& call) {
    try {
      Wire::Reader read(call.request.data(), Wire::Reader::LoneSurrogates::Keep);
      Request request{};
      read(request);
      return request;
    } catch (const std::exception& error) {
      throw MalformedRequest(error.what());
    }
  }

  std::map<Protocol, Route> routes;
};

}  // namespace Sandbox
