// The ways in which a unit's death ends a battle.
#include "battle/stage/areas/fight_area.hpp"
#include "battle/stage/hud/ingame_ui.hpp"
#include "battle/stage/result/stage_result.hpp"
#include "battle/stage/state/stage_propertie.hpp"
#include "battle/units/monster_fsm.hpp"
#include "battle/units/surroundings.hpp"
#include "content/global_propertie.hpp"
#include "content/sound/sound_manager.hpp"
#include "net/requests/arena.hpp"
#include "ui/objects.hpp"
#include "ui/text/localization.hpp"

using Definition::Mode;

namespace {

// Summons do not keep a side in the fight.
bool HasFighters(std::string_view team) {
  return std::ranges::any_of(MonsterFSM::All(),
                             [&](const auto& unit) { return !unit->isSummonMonster && unit->tag() == team; });
}

void EndBattle(bool isSuccess) {
  if (IngameUI::instance) IngameUI::instance->EndGame(isSuccess);
}

}  // namespace

// Chooses the end rule by mode. The death of a summon, or a death in a mode without a case, ends
// nothing.
void MonsterFSM::CheckEndGame() {
  if (isSummonMonster) return;
  switch (const Mode mode = GlobalPropertie::CurrentMode()) {
    case Mode::Stage:
    case Mode::Raid:
    case Mode::DefendingChanmpion:
    case Mode::GuildWar: return CheckEndStage();
    case Mode::Arena:
    case Mode::EliteArena: return CheckEndArena(mode);
    case Mode::Survival: return CheckEndSurvival();
    default: return;
  }
}

// A fallen unit of the player's side matters only when no fighter is left there. A fallen enemy
// never ends the stage here; the current fight area decides whether to move on.
void MonsterFSM::CheckEndStage() {
  if (tag() == keys::MyTeam && !HasFighters(keys::MyTeam)) {
    if (StageResult::instance) StageResult::instance->SetReasonFail(Localization("Basic/전멸"));
    EndBattle(false);
  } else if (tag() == keys::EnemyTeam && FightArea::Current()) {
    FightArea::Current()->CheckGoToNextArea();
  }
}

void MonsterFSM::CheckEndArena(Mode mode) {
  const bool isWin = HasFighters(Surroundings::PlayerTeam());
  // The fight goes on only while both sides have a fighter. If neither has one, isWin is false and
  // the result is sent as a loss.
  if (Surroundings::HasBattleEnded() || (isWin && HasFighters(Surroundings::VsTeam()))) return;
  StagePropertie::instance->isSendEndBattle = true;
  if (mode == Mode::EliteArena) {
    ServerMessage::EndEliteArenaGame(isWin);
  } else {
    ServerMessage::EndArenaGame(isWin);
  }
}

void MonsterFSM::CheckEndSurvival() {
  // Rivals and monsters may die without ending the run; only the selected hero's death does.
  if (!IsSelectedHero()) return;
  EndBattle(false);
  StagePropertie::instance->continuePosition = position();
}

bool MonsterFSM::IsRemainBossCountOne() {
  // CallBeforDie asks this before Unregister, so the dying boss still counts itself. One boss
  // means it is the last; two mean that another fights on.
  return std::ranges::count_if(All(), [](const auto& unit) { return unit->isBoss; }) < 2;
}

// Called for the last boss. Its own side dies with it, while the others go idle and lose control,
// and the battle counts as won.
void MonsterFSM::EndGame() {
  for (const auto& unit : All()) {
    // This unit is already dying; setting the state again could start its death anew.
    if (unit == this) continue;
    if (unit->tag() == tag()) {
      unit->SetState(State::Die);
    } else {
      unit->SetState(State::Idle);
      unit->SetEnableControl(false);
    }
  }
  GlobalMethod::ABInstantiate(GlobalPropertie::instance->BossDieEffect, position());
  if (SoundManager::instance) SoundManager::instance->BossClear();
  EndBattle(true);
  StagePropertie::instance->isSendEndBattle = true;
}

int MonsterFSM::EnemyMonsterCount() {
  // Reads the map itself, so entries without a unit have to be skipped before their tag is read.
  return static_cast<int>(std::ranges::count_if(
      monsterFSMs, [](const auto& entry) { return entry.second && entry.second->tag() == keys::EnemyTeam; }));
}
