// Takes each frame through its handler: read it, run it as one transaction, commit, and only then answer.
#pragma once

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
  // fails leaves the others served.
  std::vector<Realm::Delivery> Settle(DateTime now);

  Universe& universe;
  Routes routes;
};

Protocol ProtocolOf(const Nexo::buffer& frame);

}  // namespace Sandbox
