/*
 * Runs the shared state of one battle: its speed, its clock, the selected hero and the survival
 * continue. On creation it publishes itself and listens for speed, continue and arena-end events;
 * on start a routine waits for bundles and tables and then creates what the scene lacks.
 * InitMonsterFSMInStage wakes units and objects and starts the clock, so ControlManager, IngameUI,
 * PlayTimeGroup and GlobalPropertie must exist by then. Speed and pause both act on the engine's
 * one time scale, with the wanted speed kept in saveTimeScale.
 */
#include "battle/stage/state/stage_propertie.hpp"
#include "battle/stage/areas/spawning.hpp"

#include "battle/roster/field/attackable.hpp"
#include "battle/roster/field/defender_fence.hpp"
#include "battle/stage/areas/monster_list_spawner.hpp"
#include "battle/stage/buttons/btn_hero.hpp"
#include "battle/stage/control/control_manager.hpp"
#include "battle/stage/hud/ingame_ui.hpp"
#include "battle/stage/hud/play_time_group.hpp"
#include "battle/stage/state/battle_kinds.hpp"
#include "battle/units/monster_fsm.hpp"
#include "content/bundles/asset_bundle_loader.hpp"
#include "content/global_propertie.hpp"
#include "content/tables/global_data.hpp"
#include "engine/render/mesh.hpp"
#include "engine/scene/world.hpp"
#include "engine/time/clock.hpp"
#include "net/connections.hpp"
#include "net/requests/arena.hpp"
#include "net/requests/modes.hpp"
#include "net/server_message.hpp"
#include "ui/settings/battle_options.hpp"

using Definition::Mode;

namespace {

constexpr float practiceTime = 600;
constexpr float usualTime = 180;
constexpr float survivalTime = 240;

// A missing key is read as 0, so it and a configured 0 both give the usual 180 seconds.
float ConfiguredTime(const std::string& key) {
  const int seconds = GlobalData::instance->ConfigAttributeMapToInt(key, 0);
  return seconds != 0 ? static_cast<float>(seconds) : usualTime;
}

// Falls back to 180 only when there is no row; a row's own limit is taken as it is, even 0.
float LimitOf(const auto* row) { return row ? static_cast<float>(row->limitTime) : usualTime; }

}  // namespace

void StagePropertie::OnCreate() {
  instance = this;
  // Keeps the scale found on entry, so that lifting a pause before any speed was chosen has a
  // value to go back to.
  saveTimeScale = Time::Scale();
  Listen(BattleOptions::timeScaleWanted, [this](float scale) { SetTimeScale(scale); });
  Listen(ServerMessage::survivalContinued, &StagePropertie::ContinueGame);
  Listen(ServerMessage::arenaEndReported, [this] { isSendEndBattle = true; });

  // A battle scene can be opened without the title, which otherwise provides these.
  if (!AssetBundleLoader::instance) Instantiate(Template{"AssetBundleLoader"});
  if (!ServerMessage::instance) Instantiate(Template{"ServerMessage"});
}

void StagePropertie::OnStart() {
  // Comes before the routine starts, because PrepareSceneCo decides by isTestMode whether to load
  // and place the test decks.
  LeaveTestModeIfSignedIn();
  SetTimeScale(1);
  Start(PrepareSceneCo());
}

Routine StagePropertie::PrepareSceneCo() {
  // GlobalPropertie and StageCommon are created only after this wait, and the test decks are
  // preloaded before SetTestMode uses them.
  co_await Until([] { return AssetBundleLoader::IsReady() && GlobalData::instance; });
  if (!GlobalPropertie::instance) Instantiate(Template{"GlobalPropertie"});
  if (isTestMode) co_await PreloadTestDecksCo();
  if (!World::Find("StageCommon")) Instantiate(Template{"StageCommon"});
  if (isTestMode) SetTestMode();
}

void StagePropertie::LeaveTestModeIfSignedIn() {
  // The first test keeps instance() from being called while no socket has been set up.
  if (GameSocket::IsInitInstance() && GameSocket::instance().IsLogin) isTestMode = false;
}

float StagePropertie::TimeScale() const { return Time::Scale(); }

void StagePropertie::SetTimeScale(float scale) {
  if (scale < 0) return;
  saveTimeScale = scale;
  Time::SetScale(scale);
}

// Leaves saveTimeScale alone: at speed 2 a stop sets the engine to 0, and lifting it sets 2 again.
void StagePropertie::SetIsStop(bool stop) {
  isStop = stop;
  Time::SetScale(stop ? 0 : saveTimeScale);
}

void StagePropertie::InitMonsterFSMInStage() {
  const ControlManager& control = *ControlManager::instance;
  for (const Ref<MonsterFSM>& unit : MonsterFSM::All()) {
    if (unit->tag() == control.vsTeam) unit->SetLayerInChild(control.vsTeam);
    WakeUp(unit);
  }
  for (const Ref<Attackable>& object : Attackable::All()) {
    for (const Ref<Surface>& surface : object->node().GetAllBelow<Surface>())
      surface->node().layer = Layer(control.vsTeam);
    object->Init();
  }
  if (DefenderFenceGroup::instance) DefenderFenceGroup::instance->Init();
  if (MonsterListSpawner::instance) MonsterListSpawner::instance->Init();

  IngameUI::instance->IsBtnShow(true);
  startTime = Time::Now();
  // Start and limit are both set before StartClock. SetMaxPlayTime only works out the limit, and
  // storing it is left to this line.
  maxPlayTime = SetMaxPlayTime(GlobalPropertie::CurrentMode());
  PlayTimeGroup::instance->StartClock();
  // The -1 is meant to match no uid, so no unit of the own team is passed over.
  SelectOneHeroCo(control.team, -1);
}

// Practice goes before the mode: Survival lasts 240 seconds, but 600 in test mode or in a tutorial
// battle.
float StagePropertie::SetMaxPlayTime(Mode mode) const {
  if (isTestMode || IsTutorialBattle()) return practiceTime;

  const GlobalPropertie& context = *GlobalPropertie::instance;
  switch (mode) {
    case Mode::Stage: return LimitOf(context.stageAttribute);
    case Mode::Raid: return LimitOf(context.raidAttribute);
    case Mode::DefendingChanmpion: return LimitOf(context.defendingChampionAttribute);
    case Mode::Arena: return ConfiguredTime("ArenaPlayTime");
    case Mode::EliteArena: return ConfiguredTime("EliteArenaPlayTime");
    case Mode::Defender:
    case Mode::Mine:
    case Mode::GuildWar: return usualTime;
    case Mode::Survival: return survivalTime;
    // A mode without a limit gets the largest float, which no battle reaches.
    default: return std::numeric_limits<float>::max();
  }
}

// Takes the first fitting unit in the order of All(), passing over summoned units, heroes in a
// changed appearance and the excepted uid. When none fits, the selection stays as it was.
void StagePropertie::SelectOneHeroCo(const std::string& team, int64_t exceptIndexId) {
  for (const Ref<MonsterFSM>& unit : MonsterFSM::All()) {
    if (unit->tag() != team || unit->myIndex == exceptIndexId) continue;
    if (unit->isSummonMonster || unit->isChangeAppearanceHero) continue;
    return ControlManager::instance->SelectHero(unit);
  }
}

void StagePropertie::SelectHero(int64_t heroUID) {
  if (const Ref<MonsterFSM> unit = MonsterFSM::Registered(heroUID)) ControlManager::instance->SelectHero(unit);
}

// An answer that comes after the run was given up brings back nothing: the run has been reported as it stood.
void StagePropertie::ContinueGame() {
  if (isSendEndBattle) return;
  isEndOnHold = false;
  ++continueCount;
  // The clock starts over while maxPlayTime stays, so the continued run has its full time again.
  startTime = Time::Now();
  PlayTimeGroup::instance->StartClock();

  const MsgStruct::HeroInfo record = ServerMessage::HeroInfoMap(GlobalPropertie::instance->survivalHeroUID);
  if (const Ref<MonsterFSM> hero = SpawnHero(record.iD, record.uID, continuePosition, keys::MyTeam)) {
    // SpawnHero leaves the unit without its Init, so this has to run before the hero is set to
    // Idle and selected.
    hero->Init();
    hero->SetState(UnitState::Idle);
    ControlManager::instance->SelectHero(hero);
  }
  IngameUI::instance->ResumeAfterContinue();
}

int StagePropertie::MonsterKillCount() const {
  int total = 0;
  for (const auto& [monsterId, kills] : DeadMonsterMap) total += kills;
  return total;
}

// The names are read again whether the display is switched on or off. Slots run from 1 to 3, and
// one without a hero keeps the name it had.
void StagePropertie::ShowDPS() {
  isShowDPS = !isShowDPS;
  int slot = 0;
  for (std::string* name : {&hero1Name, &hero2Name, &hero3Name}) {
    if (const Ref<MonsterFSM> hero = BtnHero::HeroOf(++slot)) *name = hero->node().name;
  }
}
