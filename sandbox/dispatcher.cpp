/*
 * Finds the route for a request's protocol number, runs its handler in a Realm, and turns the
 * result or the failure into deliveries. Construction fills the routes first, then files older
 * records, then seeds a store that has no players. For the game service, Handle settles finished
 * rounds before it runs the request, so the handler works on settled rounds. A Realm keeps its
 * changes when Commit is reached; an exception skips that call, and the request ends in an error
 * answer or a closed connection.
 */
#include "sandbox/dispatcher.hpp"

#include "base/log.hpp"
#include "sandbox/guild.hpp"
#include "sandbox/handlers/features.hpp"
#include "sandbox/player.hpp"
#include "sandbox/seed.hpp"
#include "wire/messages/error.hpp"

namespace Sandbox {

Protocol ProtocolOf(const Nexo::buffer& frame) {
  return static_cast<Protocol>(frame.get_front<uint32_t>(SMESSAGE_HEAD::commandPosition));
}

namespace {

// It has to divide toldEvery, because progress is logged when a batch ends exactly on a multiple
// of it: 20 batches of 500 make 10,000.
constexpr size_t refiledAtOnce = 500;
// Among many accounts, filing them takes a while: the log tells how far it has come every so many.
constexpr size_t toldEvery = 10'000;

// Records stored before they were filed are filed once, a batch at a time, so that the look-ups find them.
void FileStored(Universe& universe, DateTime now, const std::string& kind, const char* what,
                void (*refile)(Realm& realm, int64_t id)) {
  const std::vector<int64_t> unfiled = universe.store.IdsUnfiled(kind);
  if (unfiled.empty()) return;
  Log::Info("sandbox: filing {} {} of an older sandbox, so that look-ups find them", unfiled.size(), what);
  for (size_t first = 0; first < unfiled.size(); first += refiledAtOnce) {
    const size_t end = std::min(unfiled.size(), first + refiledAtOnce);
    // Each batch has its own Realm and commit: 1,200 ids go as 500, 500 and 200.
    Realm realm(universe, now);
    for (size_t index = first; index < end; ++index) refile(realm, unfiled[index]);
    realm.Commit();
    if (end % toldEvery == 0 || end == unfiled.size())
      Log::Info("sandbox: filed {} of {} {}", end, unfiled.size(), what);
  }
}

void FileOlderRecords(Universe& universe, DateTime now) {
  FileStored(universe, now, Account::kind, "accounts", [](Realm& realm, int64_t uid) { realm.Refile(uid); });
  FileStored(universe, now, Guild::kind, "guilds", [](Realm& realm, int64_t uid) { realm.Refile<Guild>(uid); });
}

}  // namespace

Dispatcher::Dispatcher(Universe& universe, DateTime now) : universe(universe) {
  AddAllRoutes(routes);
  FileOlderRecords(universe, now);
  Realm realm(universe, now);
  // Bots and seeds share the one commit below, so a seed that throws leaves the store without
  // players, and the next start seeds again.
  if (!realm.Ids<Player>().empty()) return;
  AddBots(realm);
  for (const auto seed : routes.onSeed) seed(realm);
  realm.Commit();
}

Dispatcher::Outcome Dispatcher::Handle(Session& session, const Nexo::buffer& request, DateTime now) {
  const Protocol protocol = ProtocolOf(request);
  const Routes::Route* route = routes.Find(session.service, protocol);
  if (!route) {
    Log::Warning("sandbox: no handler for {}", EnumName(protocol));
    return Refuse(session, request, ErrorCode::UNKNOWN);
  }
  std::vector<Realm::Delivery> deliveries =
      route->service == Service::Game ? Settle(now) : std::vector<Realm::Delivery>();
  Outcome outcome = Run(*route, session, request, now);
  // The rounds' deliveries go ahead of the request's own, in the order in which the two were
  // committed.
  deliveries.insert(deliveries.end(), std::make_move_iterator(outcome.deliveries.begin()),
                    std::make_move_iterator(outcome.deliveries.end()));
  outcome.deliveries = std::move(deliveries);
  return outcome;
}

std::vector<Realm::Delivery> Dispatcher::Settle(DateTime now) {
  // The end itself counts as over: with an end at midnight, a request at exactly midnight settles.
  if (nextRoundEnd && now < *nextRoundEnd) return {};
  try {
    Realm realm(universe, now);
    DateTime nextEnd = DateTime::MaxValue();
    for (const auto settle : routes.onRequest) nextEnd = std::min(nextEnd, settle(realm));
    std::vector<Realm::Delivery> deliveries = realm.Commit();
    // Set after the commit, so when settling throws, the old time stays and the next game request
    // tries again. With no settlers it becomes MaxValue.
    nextRoundEnd = nextEnd;
    return deliveries;
  } catch (const std::exception& error) {
    Log::Error("sandbox: settling the rounds failed: {}", error.what());
    return {};
  }
}

Dispatcher::Outcome Dispatcher::Run(const Routes::Route& route, Session& session, const Nexo::buffer& request,
                                    DateTime now) {
  const Protocol protocol = ProtocolOf(request);
  try {
    Realm realm(universe, now);
    Call call{routes, realm, session, request};
    route.handle(call);
    // Braces evaluate left to right, so the commit comes first; if it throws, the catches below
    // answer instead.
    return {realm.Commit(), call.closesConnection};
  } catch (const Refusal& refusal) {
    return Refuse(session, request, refusal.code);
  } catch (const MalformedRequest& error) {
    Log::Warning("sandbox: malformed {}: {}", EnumName(protocol), error.what());
    // No answer is sent here, unlike after the other failures; the connection just closes.
    return {.closesConnection = true};
  } catch (const std::exception& error) {
    Log::Error("sandbox: {} failed: {}", EnumName(protocol), error.what());
    return Refuse(session, request, ErrorCode::UNKNOWN);
  }
}

Dispatcher::Outcome Dispatcher::Refuse(const Session& session, const Nexo::buffer& request, ErrorCode error) const {
  const Protocol protocol = ProtocolOf(request);
  const Routes::Route* route = routes.Find(session.service, protocol);
  // Where no route names the answer, go by the rule that its id follows the request's.
  const bool isNamed = route && route->answer != Protocol::NULL_REQUEST;
  // For example, request 300 without a named answer is refused under 301.
  const Protocol answer = isNamed ? route->answer : static_cast<Protocol>(static_cast<uint32_t>(protocol) + 1);

  SMESSAGE_ERROR message{.ErrorCmdCommand = answer, .errorCode = error};
  // The request's own id goes back with the error, so that the refusal can be matched to it.
  message.packetUniqueID = request.get_front<uint32_t>(SMESSAGE_HEAD::uniqueIDPosition);
  return {{{session.id, BytesOf(message.ToByte())}}};
}

}  // namespace Sandbox
