/*
 * Keeps the units in a map by index, sets each one up and answers who is steering it. OnCreate
 * collects the parts, Init then adds the health bar, buffs and long-running routines, and
 * StartState picks the first state by game mode. The control questions build on one another:
 * IsJoystickHero asks IsAutomatic, which asks IsSelectedHero, and OnFrame steers by the stick only
 * when the first says yes.
 */
#include "battle/units/monster_fsm.hpp"

#include "battle/stage/control/control_manager.hpp"
#include "battle/stage/hud/hp_bar.hpp"
#include "battle/stage/state/stage_propertie.hpp"
#include "battle/units/monster_attack.hpp"
#include "battle/units/monster_movement.hpp"
#include "battle/units/surroundings.hpp"
#include "engine/audio/audio_source.hpp"
#include "engine/navigation/nav_agent.hpp"
#include "engine/physics/collider.hpp"
#include "engine/ui/label.hpp"

using Definition::Mode;

Ref<MonsterFSM> MonsterFSM::Registered(int64_t index) { return ValueOr(monsterFSMs, index); }

std::vector<Ref<MonsterFSM>> MonsterFSM::All() {
  std::vector<Ref<MonsterFSM>> units = ValuesOf(monsterFSMs);
  // ForceDestroy leaves its entry behind, so a reference here may have lost its unit. Only the
  // copy is pruned; the map stays as it was.
  std::erase_if(units, [](const Ref<MonsterFSM>& unit) { return !unit; });
  return units;
}

void MonsterFSM::DestroyAll() {
  for (const auto& unit : All()) unit->ForceDestroy();
  monsterFSMs.clear();
}

void MonsterFSM::Register() { monsterFSMs[myIndex] = this; }

void MonsterFSM::Unregister() {
  // A later unit may have taken the index over.
  if (Registered(myIndex) == this) monsterFSMs.erase(myIndex);
}

void MonsterFSM::OnCreate() {
  displayLog = false;
  monsterMovement = Get<MonsterMovement>();
  navMeshAgent = Get<NavAgent>();
  monsterAttack = Get<MonsterAttack>();
  boxCollider = Get<BoxCollider>();
  audioSource = node().GetAllBelow<AudioSource>();
  bodyTransform = node().Find("Transform");
  if (bodyTransform) originalBodyTrYPosition = bodyTransform->localPosition().y;
  headEffectTr = node().Find("HeadEffectTr");
  centerGroundTr = Node::Create("CenterGroundTr", node());
  centerTr = node();
}

void MonsterFSM::Init() {
  if (displayLog) CreateLogText();
  if (Surroundings::IsMode(Mode::MainScene)) return InitStat();

  SetEnableControl(true);
  CreateHpBar();
  monsterAttack->ApplyBuffStat();
  if (hpBar) hpBar->RefreshHpBar(HpRatio());
  SetCurrentSp(Definition::HERO_DEFAULT_MAXSP);
  CreatSlashEffect();
  Start(SelectEnemyAggroCo());
  Start(RegenHp());
  Start(RegenSp());
}

void MonsterFSM::StartState() {
  if (Surroundings::IsArena()) {
    moveKind = MoveKind::HeroInit;
    return SetState(State::MoveToPoint);
  }
  const bool standsReady = Surroundings::IsMode(
      {Mode::Stage, Mode::Raid, Mode::DefendingChanmpion, Mode::Defender, Mode::Mine, Mode::Survival, Mode::GuildWar});
  if (!standsReady && !StagePropertie::IsTestMode()) return;
  savePosition = position();
  SetIsDestinationed(true);
  SetState(State::Idle);
}

void MonsterFSM::OnFrame() {
  // Takes the centre's x and z but the unit's own height, so the marker stays level with the unit
  // wherever centerTr is.
  if (centerTr) centerGroundTr->SetPosition(WithY(centerTr->position(), position().y));
  if (logTextmesh) logTextmesh->SetText(EnumName(_state));
  if (IsJoystickHero()) SteerByJoystick();
}

bool MonsterFSM::IsOtherSide(const MonsterFSM& other) const {
  // Solo units have no allies: two of them share a tag yet are enemies, while any other pair is
  // enemies only when the tags differ.
  return &other != this && (tag() == keys::Solo || other.tag() != tag());
}

bool MonsterFSM::IsPlayerTeam() const { return tag() == Surroundings::PlayerTeam(); }

bool MonsterFSM::IsSelectedHero() const { return ControlManager::SelectedHero() == this; }

bool MonsterFSM::IsJoystickHero() const {
  return !IsAutomatic() && ControlManager::instance->controlMode() == ControlMode::JoyPad;
}

bool MonsterFSM::IsAutomatic() const { return !IsSelectedHero() || Surroundings::IsAutoSkill(); }

bool MonsterFSM::IsNoControlHero() const {
  // Unlike IsAutomatic, this is false for monsters, and auto skill alone does not make the
  // selected hero uncontrolled: HasLetGo must be true as well.
  return IsHero() && (!IsSelectedHero() || (Surroundings::IsAutoSkill() && Surroundings::HasLetGo()));
}

bool MonsterFSM::IsControlHero() const {
  // Outside network mode this holds for every unit, monsters included.
  if (!ControlManager::instance || !ControlManager::instance->isNetworkMode) return true;
  const Ref<MonsterFSM> selected = ControlManager::SelectedHero();
  return selected && selected->myIndex == myIndex;
}
