/*
 * Carries a stage from its opening to the moment the player takes over, and keeps the selection
 * and control settings that the tap and order code reads. One routine loads the first area, spawns
 * the units, plays the opening and then restores the stored preferences. The auto-skill flag and
 * the control mode together decide whether the stick is visible, so each setter takes the other's
 * value into account. Changing the selected hero also moves the sound listener and refreshes the
 * outlines.
 */
#include "battle/stage/control/control_manager.hpp"
#include "battle/stage/areas/spawning.hpp"

#include "base/strings.hpp"
#include "battle/roster/field/attackable.hpp"
#include "battle/stage/buttons/btn_hero.hpp"
#include "battle/stage/camera/in_game_camara.hpp"
#include "battle/stage/camera/vyr_sound_listener.hpp"
#include "battle/stage/control/joystick.hpp"
#include "battle/stage/control/move_mark.hpp"
#include "battle/stage/control/nearest_enemy_mark.hpp"
#include "battle/stage/control/show_attack_range.hpp"
#include "battle/stage/hud/get_item_ui.hpp"
#include "battle/stage/hud/ingame_guide_text.hpp"
#include "battle/stage/hud/ingame_ui.hpp"
#include "battle/stage/hud/stage_init_direction.hpp"
#include "battle/stage/state/battle_kinds.hpp"
#include "battle/stage/state/stage_propertie.hpp"
#include "battle/units/monster_fsm.hpp"
#include "battle/units/monster_movement.hpp"
#include "content/global_propertie.hpp"
#include "content/preference_keys.hpp"
#include "engine/services/preferences.hpp"
#include "engine/time/clock.hpp"
#include "engine/ui/canvas.hpp"
#include "net/requests/chat.hpp"
#include "ui/settings/battle_options.hpp"
#include "ui/text/localization.hpp"
#include "ui/text/vocabulary.hpp"

void ControlManager::OnCreate() {
  instance = this;
  // OnFrame ignores input and the canvas stays disabled until StartBattleCo raises the flag.
  SetIsStart(false);
  // MoveMark does not set its own instance when it attaches, so it is filled in here, before a tap
  // can use it.
  MoveMark::instance = node().Find<MoveMark>("../MoveMark");
  NearestEnemyMark::instance = node().Find<NearestEnemyMark>("../NearestEnemyMark");
  showAttackRange = node().Find<ShowAttackRange>("../ShowAttackRange");
  groundLayerNumber = LayerMask::Of({"Ground"});
  Listen(BattleOptions::controlModeChosen, &ControlManager::SetControlMode);
  // Closing the options puts the selected hero back to its default speed, whether or not a setting
  // was changed.
  Listen(BattleOptions::closed, [this] {
    if (selectedHero) selectedHero->monsterMovement->SetSpeed(MonsterMovement::SpeedKind::Default);
  });
}

void ControlManager::OnHide() {
  SetIsStart(false);
  isNetworkMode = false;
}

// With the instance empty, SelectedHero() answers with no hero. Stopping the routines keeps a
// battle start that is still waiting from going on afterwards.
void ControlManager::Destroy() {
  instance = {};
  StopAllRoutines();
}

// The order matters: the area's bundle is awaited before its monsters spawn, and the units' state
// machines are initialised only after the opening has ended. The start flag is already up while
// loading, but a tap does nothing as long as no hero is selected.
Routine ControlManager::StartBattleCo() {
  const Ref<StagePropertie> stage = StagePropertie::instance;
  const Ref<FightArea> firstArea = FightArea::startFightArea;
  if (!stage->isTestMode) InGameCamara::instance->InitBlack();
  Time::SetScale(1);
  SetIsStart(true);
  stage->LeaveTestModeIfSignedIn();
  InGameCamara::instance->Init();
  co_await firstArea->LoadAssetBundle();

  stage->SpawnMyTeamHero();
  // Opposing heroes belong to arena modes only; a test run there goes without them.
  if (IsArenaMode(GlobalPropertie::CurrentMode()) && !stage->isTestMode) stage->SpawnEnemyTeamHero();
  firstArea->SpawnMonsters();

  StageInitDirection::instance->node().Show();
  // The handle is kept so that the routine can run on while the pause check is made, and be
  // awaited after it.
  Restart(_DirectionCo, StageInitDirection::instance->DirectionCo());
  IngameUI::instance->PauseIfUnseen();
  co_await _DirectionCo;

  stage->InitMonsterFSMInStage();
  HandOverToPlayer();
}

// Auto skill is restored before the control mode, and the second call settles the stick. With auto
// off and Touch stored, the first call may show the stick because _controlMode still holds JoyPad,
// and SetControlMode then hides it. With auto on, the first call hides it and a JoyPad mode leaves
// it hidden.
void ControlManager::HandOverToPlayer() {
  GetItemUI::instance->Init(GlobalPropertie::CurrentMode());
  SetIsAutoSkill(Preferences::GetInt(Keys::IsAutoSkill) == 1);
  // A stored value other than Touch counts as JoyPad, and SetControlMode writes that back.
  const bool prefersTouch = Preferences::GetInt(Keys::ControlMode) == static_cast<int>(ControlMode::Touch);
  SetControlMode(prefersTouch ? ControlMode::Touch : ControlMode::JoyPad);
  for (const Ref<BtnHero>& portrait : BtnHero::All()) portrait->CheckingHealth();
  IngameUI::instance->Init();
  ServerMessage::chatLinePosted.Raise(Localization("Message/StartMode", ToLower(GlobalMethod::ModeToString())),
                                      Definition::ChatType::System);
}

void ControlManager::SetIsStart(bool started) {
  isStart = started;
  if (const Ref<Canvas> canvas = Get<Canvas>()) canvas->SetEnabled(started);
}

void ControlManager::SetIsAutoSkill(bool isOn) {
  // The result is stored, not the request: asking for auto where enableAutoMode is false saves 0.
  isAutoSkill = isOn && GlobalPropertie::instance->enableAutoMode;
  Preferences::SetInt(Keys::IsAutoSkill, isAutoSkill ? 1 : 0);
  if (isAutoSkill) return UJoystick::instance->Show(false);
  // In Touch mode the stick is already hidden, and the hero may finish what it is doing.
  if (_controlMode == ControlMode::Touch) return;

  UJoystick::instance->Show(true);
  if (!selectedHero) return;
  // Control passes from the AI to the stick, so the hero drops its current state and speed and
  // waits for input.
  selectedHero->monsterMovement->SetSpeed(MonsterMovement::SpeedKind::Default);
  selectedHero->SetState(UnitState::Idle);
}

void ControlManager::SetControlMode(ControlMode mode) {
  _controlMode = mode;
  Preferences::SetInt(Keys::ControlMode, static_cast<int>(mode));
  // Touch hides the stick in any case. JoyPad shows it only while auto skill is off; otherwise it
  // stays as it is until SetIsAutoSkill(false) shows it.
  if (mode == ControlMode::Touch || !isAutoSkill) UJoystick::instance->Show(mode == ControlMode::JoyPad);
}

bool ControlManager::ManualSelectedHero(const Ref<MonsterFSM>& monsterFSM) const {
  return !isAutoSkill && _controlMode == ControlMode::JoyPad && monsterFSM == selectedHero;
}

void ControlManager::SetSelectedHero(Ref<MonsterFSM> hero) {
  // An empty hero changes nothing, so the former selection stays.
  if (!hero) return;
  // The old hero is unmarked before the new one is marked; selecting the same hero again therefore
  // still leaves it marked.
  if (selectedHero) selectedHero->SetSelectHoro(false);
  selectedHero = hero;
  hero->SetSelectHoro(true);
  RefreshAllCharacterOutLineNMark();
  IngameGuideText::instance->ClearText();
  VyrSoundListener::instance->SetParentTransform(hero->node());
}

void ControlManager::SelectHero(Ref<MonsterFSM> monsterFSM) {
  InGameCamara::instance->FollowHero(monsterFSM);
  SetSelectedHero(monsterFSM);
  // The index belongs to the former hero's skills, so it goes back to the first case. The hideAll
  // below also disarms a skill that was waiting for its target.
  applySkillNum = 0;
  showAttackRange->hideAll();
  // All portraits are cleared first, so that at most one ends up selected.
  for (const Ref<BtnHero>& portrait : BtnHero::All()) portrait->SetUnSelectState();
  if (monsterFSM && monsterFSM->btnHero) monsterFSM->btnHero->SelectHero();
}

void ControlManager::RefreshAllCharacterOutLineNMark() {
  for (const Ref<MonsterFSM>& unit : MonsterFSM::All()) unit->SetOutlineNMark();
  for (const Ref<Attackable>& object : Attackable::All()) object->SetOutlineColor();
}

void ControlManager::InitHeroNMonsterFSM() {
  for (const Ref<MonsterFSM>& unit : MonsterFSM::All()) WakeUp(unit);
  StagePropertie::instance->SelectOneHeroCo(team, -1);
}

void ControlManager::StartMonsterState() {
  for (const Ref<MonsterFSM>& unit : MonsterFSM::All()) unit->StartState();
}
