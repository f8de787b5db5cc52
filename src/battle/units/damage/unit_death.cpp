// How a unit leaves the battle, and what it leaves behind.
#include "battle/roster/jobs/object_pool.hpp"
#include "battle/roster/jobs/preview_attack_area.hpp"
#include "battle/stage/buttons/btn_hero.hpp"
#include "battle/stage/hud/hp_bar.hpp"
#include "battle/stage/hud/ingame_guide_text.hpp"
#include "battle/stage/modes/survival_monster_spawner.hpp"
#include "battle/stage/state/stage_propertie.hpp"
#include "battle/units/battle_methods.hpp"
#include "battle/units/monster_attack.hpp"
#include "battle/units/monster_fsm.hpp"
#include "battle/units/rules/damage.hpp"
#include "battle/units/surroundings.hpp"
#include "content/global_propertie.hpp"
#include "content/tables/global_data.hpp"
#include "engine/physics/collider.hpp"
#include "engine/time/random.hpp"
#include "net/requests/chat.hpp"
#include "net/server_message.hpp"
#include "ui/text/localization.hpp"

namespace {

constexpr float achievementLineSeconds = 3;

// The bar goes back to its pool, where another unit may take it.
void GiveUpHpBar(MonsterFSM& unit) {
  if (!unit.hpBar) return;
  unit.MinusHpCo_.Stop();
  // The exchange empties the field before the bar is destroyed, so a second call finds nothing and
  // returns above.
  std::exchange(unit.hpBar, {})->DestroyBar();
}

void ShowLastBlow(const MonsterFSM& unit) {
  constexpr Vec3 beforeKnees{0, 0.5f, -1};
  constexpr float scale = 0.8f;
  MonsterFSM::DuplicatePoolObject(Pools::DamageEffect, unit.position() + beforeKnees, scale);
}

bool IsOpen(const QuestAttribute& achievement) {
  if (ServerMessage::AchivementQuestInfoMap(achievement.id).IsReward == 1) return false;
  if (ServerMessage::instance->clientInfo.accountLevel < achievement.limitAccountLevel) return false;
  // An id of 0 or less means that no earlier achievement is required; otherwise that one's reward
  // must have been taken.
  return achievement.prevQuestID <= 0 || ServerMessage::AchivementQuestInfoMap(achievement.prevQuestID).IsReward != 0;
}

std::string KillerName(const MonsterFSM& killer) {
  const PlayerState& player = *ServerMessage::instance;
  // The name of a rival user comes first, then the player's nickname for the selected hero, then
  // the localized name of the kind. An empty result keeps ChatToSoloDead silent.
  if (player.vsUserNameMap.contains(killer.myIndex)) return player.vsUserNameMap.at(killer.myIndex).name;
  if (killer.IsSelectedHero()) return player.clientInfo.nickName;
  return killer.monsterAttribute ? Localization("Hero/" + killer.monsterAttribute->name) : "";
}

}  // namespace

void MonsterFSM::BattleDie() { EnterDieState(); }

void MonsterFSM::EnterDieState() {
  isDie = true;
  // A death already under way is killed before the new one takes its place, so die holds one
  // running routine at most.
  die.Kill();
  die = Job(Dieing());
}

// Everything up to the wait runs without a pause, so the unit is out of the battle's count before
// its clip has played. Only the node stays until the clip ends.
Routine MonsterFSM::Dieing() {
  CallBeforDie();
  // HP is left when the unit was sent to its death by a state change, as EndGame does, and not
  // worn down by a hit. It then still gets a visible blow.
  if (std::exchange(currentHP, 0) > 0) ShowLastBlow(*this);
  if (summonMonsterFSM) summonMonsterFSM->SetState(State::Die);
  if (IsSelectedHero()) StagePropertie::instance->SelectOneHeroCo(std::string(Surroundings::PlayerTeam()), myIndex);
  if (btnHero) btnHero->DieHero();
  // Must follow CallBeforDie, whose boss count includes this unit, and precede CheckEndGame, where
  // HasFighters takes every listed unit for a living one.
  Unregister();
  PlaySound(monsterAttack->soundDie, 1, SoundKind::shout);
  PlayAnimation("Die");
  GiveUpHpBar(*this);
  CheckEndGame();
  StopMoving();
  co_await Seconds(ClipLength("Die"));

  if (btnHero) btnHero->SetDieState();
  node().Destroy();
  if (IsHero()) GlobalMethod::ABInstantiate(GlobalPropertie::instance->playerGrave, position());
}

void MonsterFSM::CallBeforDie() {
  PreviewAttackArea::Release(previewAttackAreaGo);
  if (boxCollider) boxCollider->SetEnabled(false);
  DuplicatePoolObject(Pools::GhostUp, position());
  // In a survival run each fallen unit that is not a solo one may leave an item and is replaced by
  // a new monster.
  if (Surroundings::IsMode(Definition::Mode::Survival) && tag() != keys::Solo) {
    RandomDropItem();
    if (SurvivalMonsterSpawner::instance) SurvivalMonsterSpawner::instance->SpawnRandomAreaMonster();
  }
  // The others have to forget this unit while it is still known, or their aggro would hold on to a
  // dead one.
  for (const auto& unit : All()) unit->aggroEnemyMaps.Remove(this);
  if (const Ref<Node> lamb = node().Find("Lamb")) lamb->Send("LambDestroy");

  _DodgeBuffCo.Stop();
  for (DataType::ShareBuff& buff : ValuesOf(sharedBuffMap)) buff._ShardBuffCo.Stop();
  _FindRunAwayMyDumyCo.Stop();
  DummyReset();
  if (isBoss && IsRemainBossCountOne()) EndGame();
}

// Removes the unit without a death: Dieing does not run, so there is no clip, no drop and no check
// for the battle's end. The state is left properly, and the bar still goes back to its pool.
void MonsterFSM::ForceDestroy() {
  isDie = true;
  ExitState(_state);
  GiveUpHpBar(*this);
  node().Destroy();
}

void MonsterFSM::RandomDropItem() {
  const int dropRate = GlobalData::instance->ConfigAttributeMapToInt("SurvivalItemDropRate", 0);
  if (Rules::ChanceHolds(dropRate, Random::Range(0, 100))) GlobalMethod::SpawnDropItem(position());
}

void MonsterFSM::UpdateMonsterKillQuest(int killCount) {
  const auto& rows = GlobalData::instance->achievementsAttributes;
  // Searches from the back, so the last row wins when several name the same monster.
  const auto row = std::ranges::find(rows.rbegin(), rows.rend(), monsterId, &QuestAttribute::targetKey1);
  if (row == rows.rend() || !IsOpen(*row) || !IngameGuideText::instance) return;

  // Widened before the addition, so that the sum cannot overflow an int. A stored 7 and 3 kills
  // show as 10.
  const int64_t progress = int64_t{ServerMessage::AchivementQuestInfoMap(row->id).TargetValue} + killCount;
  // A goal that is reached shows no line; only progress short of it is announced.
  if (progress >= row->targetValue) return;
  const std::string goal = Localization("Quest/AchievementContents" + ToText(row->id));
  IngameGuideText::instance->SetText(Format("{0}({1}/{2})", goal, progress, row->targetValue), achievementLineSeconds,
                                     Anchor::Right, true);
}

void MonsterFSM::ChatToSoloDead(const Ref<MonsterFSM>& attacker) {
  const std::string killer = attacker ? KillerName(*attacker) : "";
  const std::string victim = ValueOr(ServerMessage::instance->vsUserNameMap, myIndex).name;
  // The line needs both names, so a death without a known killer is not posted.
  if (killer.empty() || victim.empty()) return;
  ServerMessage::chatLinePosted.Raise(Localization("Message/KillHero", killer, victim), Definition::ChatType::System);
}
