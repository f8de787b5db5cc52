// What the sandbox does for one cheap request, in process and without sockets: a stage entered and ended by one player
// among many who have signed up. A refused request fails the benchmark, since it costs less than one carried out.
#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "sandbox/dispatcher.hpp"
#include "sandbox/server.hpp"
#include "wire/messages/error.hpp"
#include "wire/messages/session.hpp"
#include "wire/messages/stages.hpp"

namespace {

using namespace Sandbox;

const DateTime benchNoon(2024, 1, 8, 12);
constexpr int stageID = 31001;
// Between two entries the clock moves on by as long as the stamina of one takes to come back, as in play.
constexpr int stageStamina = 6;
const TimeSpan betweenEntries = TimeSpan::FromSeconds(stageStamina * STAMINA_RECHARGE_SECOND);

class SignedUp {
 public:
  explicit SignedUp(int players)
      : universe{"127.0.0.1", Profile::Veteran, GlobalData(DesignTables::Load(TablesInFolder(DefaultTablesFolder()))),
                 Store({}), std::mt19937(1)},
        dispatcher(universe, benchNoon) {
    for (int count = 0; count < players; ++count) {
      player = &(universe.sessions[count + 1] = {
                     .id = static_cast<ConnectionID>(count + 1), .service = Service::Game, .peer = "10.0.0.1"});
      const REQUEST_ACCOUNT_LOGIN signIn{.ConnetType = ConnectType::DeviceID,
                                         .DeviceID = "device" + std::to_string(count)};
      dispatcher.Handle(*player, signIn.ToByte(), benchNoon);
    }
  }

  // The requests measured: callgrind's --toggle-collect can count this function alone.
  Dispatcher::Outcome Handle(const SMESSAGE_HEAD& request) { return dispatcher.Handle(*player, request.ToByte(), now); }

  void PassTime(TimeSpan time) { now = now + time; }

 private:
  Universe universe;
  Dispatcher dispatcher;
  Session* player = nullptr;
  DateTime now = benchNoon;
};

// The refusal among the answers, if there is one.
std::optional<ErrorCode> RefusalIn(const Dispatcher::Outcome& outcome) {
  for (const Realm::Delivery& delivery : outcome.deliveries) {
    Nexo::buffer frame(delivery.frame);
    if (ProtocolOf(frame) == Protocol::ERROR_MSG) return frame.extract<SMESSAGE_ERROR>().errorCode;
  }
  return std::nullopt;
}

// Two requests a round, by the last player who signed up.
void SandboxStageRequests(benchmark::State& state) {
  SignedUp sandbox(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    auto refusal = RefusalIn(sandbox.Handle(REQUEST_ENTER_STAGE{.enterStageID = stageID}));
    if (!refusal) refusal = RefusalIn(sandbox.Handle(REQUEST_STAGE_RESULT{.stageID = stageID, .isSuccess = true}));
    if (refusal) {
      state.SkipWithError(fmt::format("refused with {}", EnumName(*refusal)).c_str());
      break;
    }
    sandbox.PassTime(betweenEntries);
  }
  state.SetItemsProcessed(state.iterations() * 2);
}

}  // namespace

BENCHMARK(SandboxStageRequests)->Arg(30)->Arg(320)->Iterations(100)->Unit(benchmark::kMicrosecond);
