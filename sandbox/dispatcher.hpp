// Takes each frame through its handler: read it, run it as one transaction, commit, and only then answer.
#pragma once

#include <optional>

#include "sandbox/routes.hpp"

namespace Sandbox {

class Dispatcher {
 public:
  struct Outcome {
    std::vector<Realm::Delivery> deliveries;
    bool closesConnection = false;
  };

  // Fills an empty database with the seed data.
  Dispatcher(Universe& universe, DateTime now);

  Outcome Handle(Session& session, const Nexo::buffer& request, DateTime now);
  Outcome Refuse(const Session& session, const Nexo::buffer& request, ErrorCode error) const;

 private:
  Outcome Run(const Routes::Route& route, Session& session, const Nexo::buffer& request, DateTime now);
  // Rounds whose time is up, in a transaction of their own, so that a request that is refused keeps them and one that
  // fails leaves the others served. Until the earliest round's end the rounds are not even read.
  std::vector<Realm::Delivery> Settle(DateTime now);

  Universe& universe;
  Routes routes;
  // A round ends only when settling finds it over, and the next one ends later, so none can end before this. The
  // first request finds it out.
  std::optional<DateTime> nextRoundEnd;
};

Protocol ProtocolOf(const Nexo::buffer& frame);

}  // namespace Sandbox
