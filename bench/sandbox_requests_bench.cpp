// What the sandbox does for one cheap request, in process and without sockets: a stage entered and ended by one player
// among many who have signed up.
#include <benchmark/benchmark.h>

#include "sandbox/dispatcher.hpp"
#include "sandbox/server.hpp"
#include "wire/messages/session.hpp"
#include "wire/messages/stages.hpp"

namespace {

using namespace Sandbox;

const DateTime benchNoon(2024, 1, 8, 12);
constexpr int stageID = 31001;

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
  void Handle(const SMESSAGE_HEAD& request) { dispatcher.Handle(*player, request.ToByte(), benchNoon); }

 private:
  Universe universe;
  Dispatcher dispatcher;
  Session* player = nullptr;
};

// Two requests a round, by the last player who signed up.
void SandboxStageRequests(benchmark::State& state) {
  SignedUp sandbox(static_cast<int>(state.range(0)));
  for (auto _ : state) {
    sandbox.Handle(REQUEST_ENTER_STAGE{.enterStageID = stageID});
    sandbox.Handle(REQUEST_STAGE_RESULT{.stageID = stageID, .isSuccess = true});
  }
  state.SetItemsProcessed(state.iterations() * 2);
}

}  // namespace

// A veteran's stamina lasts for so many rounds.
BENCHMARK(SandboxStageRequests)->Arg(30)->Arg(320)->Iterations(100)->Unit(benchmark::kMicrosecond);
