// Playing many stages in a row, with the party left to itself.
#include <malloc.h>

#include "base/numbers.hpp"
#include "battle/stage/control/control_manager.hpp"
#include "battle/stage/result/stage_result.hpp"
#include "battle/units/monster_fsm.hpp"
#include "content/global_propertie.hpp"
#include "engine/scene/world.hpp"
#include "net/requests/stages.hpp"
#include "net/server_message.hpp"
#include "tools/drive/client.hpp"
#include "tools/drive/commands.hpp"
#include "tools/drive/nodes.hpp"

#if __has_feature(address_sanitizer)
#include <sanitizer/allocator_interface.h>
#endif

namespace {

// In seconds of played frames, as Await counts them.
constexpr float longestBattle = 300;

// Turns a yes-or-no condition into the reason text that Await expects, where an empty text means
// done. Zero seconds stands for the client's own patience.
void AwaitThat(Client& client, std::string_view what, const std::function<bool()>& holds, float seconds = 0) {
  client.Await([&] { return holds() ? "" : fmt::format("waited in vain for {}", what); }, seconds);
}

// Returns once the party can be commanded. The weights are multiplied, so a strength of 1 leaves
// the stage as it is and 0.5 halves the enemies' attack and health.
void Enter(Client& client, int stageID, float enemyStrength) {
  GlobalPropertie& context = *GlobalPropertie::instance;
  ServerMessage::RequestEnterStage(stageID);
  AwaitThat(client, fmt::format("stage {}", stageID), [&] { return context.mode == Definition::Mode::Stage; });
  context.enableAutoMode = true;
  context.stageAttWeight *= enemyStrength;
  context.stageHpWeight *= enemyStrength;
  // The control manager is used below only after a hero is selected and one more frame has run.
  AwaitThat(client, "the intro's end", [] { return static_cast<bool>(ControlManager::SelectedHero()); });
  client.RunFrame();
  ControlManager::instance->SetIsAutoSkill(true);
}

void Leave(Client& client) {
  GlobalPropertie::instance->LoadScene(Definition::Mode::MainScene);
  AwaitThat(client, "the lobby", [] { return !Select("BtnHunter").empty(); });
  client.RunSeconds(1);
}

// Both ends are included: "auto-play 3 5" plays 3, 4 and 5 at strength 1. The first lost stage
// ends the run with a Failure before the lobby is entered, so what is on the screen then is still
// that stage.
void AutoPlay(Client& client, const Step& step) {
  for (int stageID = Truncate(step.Number(1)); stageID <= Truncate(step.Number(2)); ++stageID) {
    Enter(client, stageID, step.count() > 2 ? step.Number(3) : 1);
    const float start = Time::Now();
    AwaitThat(client, "the result", [] { return StageResult::instance->node().IsShown(); }, longestBattle);
    // The result screen is given a second before the outcome is read from the stage's record.
    client.RunSeconds(1);
    const bool isWon = ServerMessage::StageInfoMap(stageID).result != 0;
    fmt::print(stderr, "stage {}: {} after {:.0f} s\n", stageID, isWon ? "won" : "lost", Time::Now() - start);
    if (!isWon) throw Failure(fmt::format("stage {} was lost", stageID));
    Leave(client);
  }
}

struct Footprint {
  int nodes = 0;
  size_t bytes = 0;
};

Footprint Measure() {
  Footprint footprint;
  // Nodes are counted among all of them and not just those shown, so hidden leftovers count as
  // well.
  World::Root().Walk(Among::All, [&](Node&) { ++footprint.nodes; });
#if __has_feature(address_sanitizer)
  // The sanitizer brings its own allocator, so the figures of the C library's heap would not cover
  // the game's memory.
  footprint.bytes = __sanitizer_get_current_allocated_bytes();
#else
  footprint.bytes = mallinfo2().uordblks;
#endif
  return footprint;
}

// The first rounds fill the caches and the chat's history, so the second half is measured against the first.
void ExpectSteadyRounds(Client& client, const Step& step) {
  constexpr size_t bytesARound = 4096;
  // An odd COUNT drops its last round: 21 gives two halves of 10.
  const int half = Truncate(step.Number(1)) / 2;
  const auto playHalf = [&] {
    for (int round = 0; round < half; ++round) {
      Enter(client, Truncate(step.Number(2)), 1);
      client.RunSeconds(8);
      ServerMessage::RequestGiveUpStage();
      Leave(client);
    }
    return Measure();
  };
  // The two calls run in this order, since each declarator is complete before the next begins.
  const Footprint before = playHalf(), after = playHalf();
  const std::string figures = fmt::format("from {} nodes and {} KiB to {} nodes and {} KiB", before.nodes,
                                          before.bytes / 1024, after.nodes, after.bytes / 1024);
  // No additional node is allowed, but 4096 bytes per round are: with halves of 10 rounds, the
  // heap may grow by 40960 bytes.
  if (after.nodes > before.nodes || after.bytes > before.bytes + half * bytesARound)
    throw Failure("the game grew " + figures);
  fmt::print(stderr, "{} rounds went {}\n", half, figures);
}

}  // namespace

ClientCommands CampaignCommands() {
  // The placeholders stand in the order in which the functions read them with step.Number(1) and
  // onwards, so both must be changed together.
  return {{"auto-play FIRST LAST [STRENGTH]", AutoPlay}, {"expect-steady-rounds COUNT STAGE", ExpectSteadyRounds}};
}
