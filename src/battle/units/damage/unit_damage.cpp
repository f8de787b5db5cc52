// The road of a hit, from the record that an attacker rolled to lost HP, a reaction or a death.
#include "base/format.hpp"
#include "base/numbers.hpp"
#include "battle/roster/jobs/object_pool.hpp"
#include "battle/stage/buttons/btn_skill_group.hpp"
#include "battle/stage/control/control_manager.hpp"
#include "battle/stage/hud/get_item_ui.hpp"
#include "battle/stage/hud/hp_bar.hpp"
#include "battle/stage/hud/in_game_text.hpp"
#include "battle/stage/hud/target_hp_ui.hpp"
#include "battle/stage/modes/user_score_ui.hpp"
#include "battle/stage/state/stage_propertie.hpp"
#include "battle/units/battle_methods.hpp"
#include "battle/units/monster_fsm.hpp"
#include "battle/units/rules/damage.hpp"
#include "battle/units/surroundings.hpp"
#include "content/global_propertie.hpp"
#include "content/tables/global_data.hpp"
#include "engine/time/random.hpp"
#include "net/server_message.hpp"
#include "ui/player/quests.hpp"
#include "ui/tutorial_runner.hpp"

using Definition::DamageType;

namespace {

constexpr int tutorialStageID = 30001;
constexpr float beginnerSafeHpRatio = 0.2f;
constexpr float damageTextSeconds = 0.8f;
constexpr float bonusTextSeconds = 1.2f;

Definition::RuneType RuneOf(const MonsterFSM* unit) {
  // A missing unit or one without attributes has no rune, so callers may pass an attacker that is
  // gone.
  return unit && unit->monsterAttribute ? unit->monsterAttribute->runeType : Definition::RuneType::None;
}

void GainSp(MonsterFSM& unit, double share) {
  if (unit.monsterAttribute) unit.SetCurrentSp(unit.currentSp + share * unit.monsterAttribute->addSp);
}

// A beginner's heroes cannot fall in the tutorial, nor in its stage until that is cleared.
bool IsSpared(const MonsterFSM& unit) {
  if (TutorialRunner::instance && TutorialRunner::instance->IsDodge(unit.myIndex, unit.HpRatio())) return true;
  const PlayerState& player = *ServerMessage::instance;
  const auto stage = player.stageInfoMap.find(tutorialStageID);
  // Needs a known stage without a result, HP below a fifth and a deployed hero. At a ratio of
  // exactly 0.2 the hit still counts.
  return stage != player.stageInfoMap.end() && stage->second.result == 0 && unit.HpRatio() < beginnerSafeHpRatio &&
         std::ranges::count(player.clientInfo.deployHeroUIDs, unit.myIndex) > 0;
}

void NoteSideEffect(MonsterFSM& unit, const AttackAttribute& hit) {
  unit.functionType = hit.functionType;
  // The cases fall through from the richest to the poorest: a knock back copies both amounts and
  // the time, a push back one amount and the time, the last two only the time. Whatever is not
  // copied keeps its value from an earlier hit.
  switch (hit.functionType) {
    case FunctionType::KnockBack: unit.functionAmount2 = hit.functionAmount2; [[fallthrough]];
    case FunctionType::PushBack: unit.functionAmount = hit.functionAmount; [[fallthrough]];
    case FunctionType::IntoxicateIceRigid:
    case FunctionType::FixPosition: unit.functionTime = hit.functionTime; break;
    default: break;
  }
}

void ShowHitEffect(const MonsterFSM& unit, const AttackAttribute& hit) {
  constexpr Vec3 beforeChest{0, 1.5f, -1};
  constexpr float sparkScale = 1.2f;
  // An effect that the hit brings along replaces both the pooled spark and the crash.
  if (hit.onDamageEffectObject) {
    GlobalMethod::ABInstantiate(hit.onDamageEffectObject, unit.position() + beforeChest);
    return;
  }
  MonsterFSM::DuplicatePoolObject(Pools::DamageEffect, unit.position() + beforeChest, sparkScale);
  if (const Ref<Node> crash = MonsterFSM::DuplicatePoolObject(Pools::DamageCrash, unit.position() + Axis::up)) {
    // Reads damagedPosition, so OnDamage has to store the hit's origin before it calls this. The
    // height is dropped so that the crash turns towards the origin without tilting.
    crash->SetRotation(LookRotation(WithY(unit.damagedPosition - unit.position(), 0)));
  }
}

bool Staggers(const MonsterFSM& unit, const AttackAttribute& hit, bool isDefaultAttack) {
  const Ref<MonsterFSM>& attacker = hit.attacker;
  const bool isKnockBack = hit.functionType == FunctionType::KnockBack;
  const bool shoves = isKnockBack || hit.functionType == FunctionType::PushBack;
  // The grace time after a knock back holds off shoves only; a plain hit goes on to the rules
  // below.
  if (shoves && Time::Now() < unit.endDontKnockBackTime) return false;
  const bool isFromPlainMonster = attacker && !attacker->isBoss && attacker->HeroType == Definition::HeroType::Monster;
  return Rules::MayInterrupt({.isDefaultAttack = isDefaultAttack,
                              .isKnockBack = isKnockBack,
                              .isFromPlainMonster = isFromPlainMonster,
                              .onBoss = unit.isBoss,
                              .onUnknockable = unit.isDontKnock,
                              .duringSuperSkill = unit.isSuperSkillAttacking,
                              .duringKnockBack = unit.isKnockBack}) &&
         !unit.IsStiffResistance(hit.functionType, attacker ? attacker->heroInfo.lv : 0);
}

void React(MonsterFSM& unit, bool staggers) {
  if (!staggers) {
    // A hit that does not stagger wakes an idle unit into choosing a state, and leaves a busy one
    // at its work.
    if (unit.state() == UnitState::Idle) unit.SelectState();
  } else if (unit.state() != UnitState::DodgeJump) {
    unit.SetSavePosition(unit.position());
    unit.SetState(UnitState::OnDamage);
  }
}

// In a survival run the player's hero and its rivals score with their hits.
bool Scores(const Ref<MonsterFSM>& attacker) {
  return Surroundings::IsMode(Definition::Mode::Survival) && attacker &&
         (attacker->IsSelectedHero() || ServerMessage::instance->vsHeroInfoMap.contains(attacker->myIndex));
}

void AddScore(const MonsterFSM& attacker, int score) {
  if (UserScoreUI::instance) UserScoreUI::instance->RefreshUserScore(attacker.myIndex, score);
}

int SoulStoneOf(int heroID) {
  const auto& items = GlobalData::instance->itemAttributes;
  const auto stone = std::ranges::find_if(items, [&](const ItemAttribute& item) {
    return item.itemType == Definition::ItemType::SoulStone && Truncate(item.values[0]) == heroID;
  });
  // Zero stands for a hero without a soul stone item.
  return stone == items.end() ? 0 : stone->id;
}

void DropRivalLoot(const MonsterFSM& rival) {
  GlobalPropertie& context = *GlobalPropertie::instance;
  // Only rivals on the list leave their soul stone, which is also noted in getSoulList. The others
  // leave an ordinary drop, and the quest counts both.
  if (std::ranges::count(context.getableSoulStoneHeroList, rival.myIndex) > 0) {
    const int stone = SoulStoneOf(rival.monsterId);
    GlobalMethod::SpawnSoulStoneDropItem(rival.position(), stone);
    context.getSoulList.push_back(stone);
  } else {
    GlobalMethod::SpawnDropItem(rival.position());
  }
  GlobalMethod::QuestUpdate(Definition::QuestActionType::SurvivalKiller, 0, 0, 1);
}

void RewardKill(const MonsterFSM& victim, const MonsterFSM& attacker, int damage) {
  const int bonus = Rules::KillBonus(damage, victim.maxHp);
  AddScore(attacker, bonus);
  if (const Ref<Node> text = MonsterFSM::DuplicatePoolObject(Pools::InGameBonusText, victim.HeadPoint())) {
    text->Get<InGameBonusText>()->Init("BONUS " + ToText(bonus), bonusTextSeconds);
  }
  // Loot needs more than the score does: the killer must be the player's selected hero and the
  // victim a solo unit.
  if (attacker.IsSelectedHero() && victim.tag() == keys::Solo) DropRivalLoot(victim);
}

void CountKill(MonsterFSM& victim, const Ref<MonsterFSM>& attacker) {
  if (victim.tag() != keys::EnemyTeam || victim.isSummonMonster) return;
  StagePropertie& stage = *StagePropertie::instance;
  // The list holds single units and the map counts by kind, so one unit never counts twice, while
  // two of the same kind bring the tally to 2.
  if (std::ranges::count(stage.DeadMonsterUIDList, victim.myIndex) > 0) return;
  stage.DeadMonsterUIDList.push_back(victim.myIndex);
  const int kills = ++stage.DeadMonsterMap[victim.monsterId];
  if (Surroundings::IsMode(Definition::Mode::Defender) && GetItemUI::instance) GetItemUI::instance->AddCoin();
  // The tally and the coin come for any enemy's death, but the quest line needs a killer from the
  // player's team.
  if (attacker && attacker->tag() == keys::MyTeam) victim.UpdateMonsterKillQuest(kills);
}

void ShowOnTargetPanel(MonsterFSM& unit, const AttackAttribute& hit, int damage) {
  const Ref<MonsterFSM> hero = ControlManager::SelectedHero();
  // The panel follows the selected hero's nearest enemy, so hits on other units leave it alone.
  if (!hero || hero->nearestEnemy != &unit || !TargetHpUI::instance) return;
  TargetHpUI::instance->Init(unit.node(), damage, Rules::RuneMatchup(RuneOf(hit.attacker.get()), RuneOf(&unit)));
}

}  // namespace

void MonsterFSM::SetCurrentSp(double sp) {
  // Keeps SP between 0 and maxSp: with a maximum of 100, 95 plus 10 becomes 100. Callers such as
  // GainSp can therefore add without checking.
  currentSp = sp > 0 ? std::min(sp, maxSp) : 0;
  if (hpBar && tag() == keys::MyTeam && !isSummonMonster) {
    hpBar->ImmediatelyRefreshSpBar(static_cast<float>(currentSp / maxSp));
  }
  if (IsSelectedHero() && BtnSkillGroup::instance) BtnSkillGroup::instance->CheckEnableBySp();
}

// Returns false only when the hit does not reach the unit at all, during a wizard's dodge jump or
// on the way to a door. A dodged hit still returns true.
bool MonsterFSM::OnDamage(bool isDefaultAttack, const AttackAttributePtr& attackAttribute, Vec3 from) {
  constexpr double victimSpShare = 0.5;
  const bool isBlinking = classType == Definition::ClassType::Wizard && _state == State::DodgeJump;
  if (isBlinking || isGoingToDoor) return false;

  // All of this also holds for a hit that is then dodged.
  const AttackAttribute& hit = *attackAttribute;
  damagedPosition = from;
  NoteSideEffect(*this, hit);
  AssignAggroEnemy(hit);
  if (IsAddictedFunction(hit)) ReceiveAddiction(attackAttribute);
  if (hit.currentRealDamage > 0) ShowHitEffect(*this, hit);
  // The attacker earns SP for default attacks only, the victim for every hit that gets this far.
  // If both have an addSp of 10, that makes 10 and 5.
  if (hit.attacker && isDefaultAttack) GainSp(*hit.attacker, 1);
  GainSp(*this, victimSpShare);
  NotifyEnemyToTeam();
  PlaySound(DataType::BattleClip::OnDamage);
  Start(OnDamageShaderEffectCo());

  // Decided after the side effects, the aggro and the SP, which is why a dodge does not undo them.
  const bool isDodge = IsDodge(isDefaultAttack);
  damage = ApplyLevelDIfNPenetrationDamage(hit);
  isCritical = hit.currentIsCritical;
  SuccesOnDamage(isDefaultAttack, hit, damage, isDodge, InGameTextType::Damage, true);
  return true;
}

// Damage without the ceremony of OnDamage: no dodge roll, no hit effect, no SP and no aggro. A
// spared unit is left out at the start, since the call below passes isDodge as false. The last
// argument rules out a stagger.
void MonsterFSM::OnDirectDamage(const AttackAttributePtr& attackAttribute) {
  if (_state == State::Die || IsSpared(*this)) return;
  const AttackAttribute& hit = *attackAttribute;
  functionType = hit.functionType;
  SuccesOnDamage(true, hit, ApplyLevelDIfNPenetrationDamage(hit), false, InGameTextType::AddDamage, false);
}

bool MonsterFSM::IsDodge(bool isDefaultAttack) const {
  // A spared unit dodges everything, and no number is drawn for it. Any other unit can dodge
  // default attacks only.
  return IsSpared(*this) || (isDefaultAttack && Rules::ChanceHolds(dodge, Random::Range(0, 100)));
}

// Damage that is neither physical nor magical meets no defence, so only the rune factor bears on
// it. Without an attacker, penetration stays 0 and its rune is None.
int MonsterFSM::ApplyLevelDIfNPenetrationDamage(const AttackAttribute& hit) const {
  const MonsterFSM* attacker = hit.attacker.get();
  double defence = 0;
  double penetration = 0;
  if (hit.damageType == DamageType::Physical) {
    defence = static_cast<double>(physicalDefense) + phisicalDefenseBuff();
    if (attacker) penetration = attacker->addItemPhysicalPenetration;
  } else if (hit.damageType == DamageType::Magical) {
    defence = static_cast<double>(magicalDefense) + magicalDefenseBuff();
    if (attacker) penetration = attacker->addItemMagicalPenetration;
  }
  const float runeFactor = Rules::RuneFactor(RuneOf(attacker), RuneOf(this));
  return Rules::DamageAfterDefence(hit.currentRealDamage, defence, penetration, runeFactor);
}

void MonsterFSM::SuccesOnDamage(bool isDefaultAttack, const AttackAttribute& hit, int amount, bool isDodge,
                                InGameTextType textType, bool isOnDamageStage) {
  // A dying unit stays in the scene until its clip ends, so hits can still arrive here. Stopping
  // them keeps a death from being counted and rewarded again.
  if (_state == State::Die || node().IsDoomed()) return;
  if (isDodge) return EnterDodge();

  const Ref<MonsterFSM> attacker = hit.attacker;
  // Limits the damage to the HP that was left. A hit of 500 on 120 HP applies 120, so a drain of
  // 10 percent heals the attacker by 12 and not by 50.
  const int applied = std::min(amount, currentHP);
  if (IsPlayerTeam()) ++StagePropertie::instance->myTeamOnDamageCount;
  if (attacker && attacker->addItemHpDrain > 0) {
    attacker->ReceiveHeal(static_cast<double>(attacker->addItemHpDrain) * applied * 0.01, false);
  }
  ShowOnTargetPanel(*this, hit, amount);

  // Damage equal to the remaining HP already kills.
  if (amount < currentHP) {
    // A hit of 0 takes no HP and shows no number, yet the unit still reacts to it below.
    if (amount >= 1) ReduceHP(applied, currentHP - applied, hit.currentIsCritical, textType);
    if (isKnockBack && hit.functionType == FunctionType::KnockBack) ++continueKnockCount;
    React(*this, isOnDamageStage && Staggers(*this, hit, isDefaultAttack));
    // A hero as the victim is worth double: 150 damage scores 300, against 150 on a monster.
    if (Scores(attacker)) AddScore(*attacker, IsHero() ? Truncate(2.0 * amount) : amount);
  } else {
    SetState(State::Die);
    ReduceHP(currentHP, 0, hit.currentIsCritical, textType);
    CountKill(*this, attacker);
    if (Scores(attacker)) RewardKill(*this, *attacker, amount);
    if (tag() == keys::Solo) ChatToSoloDead(attacker);
  }
  lastOnDamageTime = Time::Now();
}

void MonsterFSM::ReduceHP(int amount, int shownHp, bool critical, InGameTextType textType) {
  currentHP = ShieldApplyCurrentHP(amount);
  // An empty bar is drawn without the division, so a killing blow does not depend on maxHp.
  if (hpBar) hpBar->RefreshHpBar(shownHp == 0 ? 0 : static_cast<float>(shownHp) / static_cast<float>(maxHp));
  const Vec3 scatter{Random::Range(-0.5f, 0.5f), Random::Range(-0.2f, 0.2f), 0};
  ShowText(ToText(amount), textType, damageTextSeconds, critical, scatter);
}

int MonsterFSM::ShieldApplyCurrentHP(int amount) {
  // One hit uses up the whole shield, whatever its size. With 100 HP, a shield of 30 and a hit of
  // 50, HP becomes 80 and the shield 0. The sum is made in double so that large values do not
  // overflow an int.
  return Truncate(static_cast<double>(currentHP) + std::exchange(protectShieldValue, 0) - amount);
}
