// A frame of a crowded battle on a real map, with its HUD: simulated alone, and drawn too.
#include <benchmark/benchmark.h>

#include "battle/stage/areas/spawning.hpp"
#include "battle/stage/control/control_manager.hpp"
#include "battle/stage/state/stage_propertie.hpp"
#include "battle/units/monster_fsm.hpp"
#include "bench/game_set_up.hpp"
#include "content/bundles/asset_bundle_loader.hpp"
#include "content/bundles/asset_bundle_manager.hpp"
#include "content/global_propertie.hpp"
#include "engine/platform/display.hpp"
#include "engine/time/random.hpp"
#include "net/server_message.hpp"

namespace {

// Times frames of World::Step on a stage filled up to a requested number of units, with an
// offscreen Display drawing after each step in the second benchmark. Melee builds the state before
// timing begins: it opens the stage, adds fighters, raises everyone's health and lets three
// seconds of frames pass. After the timed loop IsWhole checks the crowd, so a run that lost units
// reports an error instead of a flattering time.
constexpr int firstStage = 31001, leon = 10001;
constexpr int fighters[] = {11001, 11002, 11003, 12002, 13001};
constexpr int measuredFrames = 30 * Time::framesPerSecond;

// Two armies that cannot die, so that the crowd stays as large as it began.
struct Melee : GameSetUp {
  explicit Melee(int units) {
    Random::Seed(1);
    OpenStage();
    // Units the stage already holds count towards the total. With 3 present and 40 wanted, i runs
    // from 3 to 39: the first added is fighters[3], 12002, with 5003 on the enemy team.
    for (int i = CountOf(MonsterFSM::All()); i < units; ++i) {
      const Vec3 place{Random::Range(-3.f, 9.f), 0, Random::Range(-3.5f, 3.5f)};
      const char* team = i % 2 == 0 ? keys::MyTeam : keys::EnemyTeam;
      WakeUp(StagePropertie::instance->SpawnHero(fighters[i % std::size(fighters)], 5000 + i, place, team, false));
    }
    // Comes after the spawning, so that the stage's own units are covered too.
    for (const auto& unit : MonsterFSM::All()) unit->currentHP = unit->maxHp = 100'000'000;
    for (int frame = 0; frame < 3 * Time::framesPerSecond; ++frame) world.Step();
  }

  // Runs before the base's world is destroyed, so listeners can still use it.
  ~Melee() { GlobalPropertie::sceneSwitching.Raise(); }

  // Whether the crowd is still as large as it began, and every unit alive.
  bool IsWhole(int units) const {
    const std::vector<Ref<MonsterFSM>> all = MonsterFSM::All();
    // At least, not exactly: a stage may hold more units than were asked for.
    return CountOf(all) >= units && std::ranges::none_of(all, [](const auto& unit) { return unit->IsDead(); });
  }

  void OpenStage() {
    Instantiate(Template{"AssetBundleLoader"})->Get<AssetBundleLoader>()->isAllBundleLoad = true;
    AssetBundleManager::Get().SetManifest({});
    Instantiate(Template{"GlobalPropertie"});
    ServerMessage::instance->heroInfoMap[1] = {.uID = 1, .iD = leon, .lv = 1};
    ServerMessage::instance->stageHeroUIDs = std::vector<int64_t>{1};
    GlobalPropertie::instance->mode = Definition::Mode::Stage;
    GlobalPropertie::instance->SetStageID(firstStage);
    World::LoadScene(Scene{"forest01"});
    while (!ControlManager::SelectedHero()) world.Step();
    world.Step();
    ControlManager::instance->SetIsAutoSkill(true);
  }
};

void SimulateBattle(benchmark::State& state) {
  Melee melee(static_cast<int>(state.range(0)));
  for (auto _ : state) melee.world.Step();
  if (!melee.IsWhole(static_cast<int>(state.range(0)))) state.SkipWithError("the battle lost units");
}
BENCHMARK(SimulateBattle)->Arg(40)->Arg(200)->Iterations(measuredFrames)->Unit(benchmark::kMillisecond);

void DrawBattle(benchmark::State& state) {
  Melee melee(static_cast<int>(state.range(0)));
  Display display({.offscreen = true});
  // Keeps the cost of the first draw out of the timing.
  display.Draw();
  int mostDrawCalls = 0;
  for (auto _ : state) {
    melee.world.Step();
    display.Draw();
    // The peak over all frames, so zero means that no frame drew anything.
    mostDrawCalls = std::max(mostDrawCalls, display.DrawCalls());
  }
  state.counters["draw calls"] = mostDrawCalls;
  if (mostDrawCalls == 0 || !melee.IsWhole(static_cast<int>(state.range(0)))) {
    state.SkipWithError("the battle was not drawn whole");
  }
}
BENCHMARK(DrawBattle)->Arg(8)->Arg(40)->Iterations(300)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
