/*
 * Passes hit rolls and rune questions on to Rules, puts pickups, soul stones and the navigation
 * arrow into the scene from templates that GlobalPropertie holds, and runs the last moments of a
 * battle. ResultOpenCo ties the last part together: it fixes the outcome, stops the host's
 * routines and the tweens, waits for SlowMotionCo, and then has StageResult report. The time scale
 * and the decided outcome are shared with the rest of the battle, so the order of those steps
 * matters.
 */
#include "battle/units/battle_methods.hpp"

#include "battle/roster/field/getable_item.hpp"
#include "battle/roster/field/soul_stone_drop_item.hpp"
#include "battle/stage/control/navigation_arrow.hpp"
#include "battle/stage/hud/menu_window.hpp"
#include "battle/stage/result/stage_result.hpp"
#include "battle/stage/state/stage_propertie.hpp"
#include "battle/units/monster_fsm.hpp"
#include "battle/units/rules/damage.hpp"
#include "content/global_propertie.hpp"
#include "engine/time/random.hpp"
#include "ui/global_method.hpp"
#include "ui/objects.hpp"

using Definition::RuneType;

namespace GlobalMethod {

AttackAttributePtr CurrentDamage(AttackAttributePtr attackAttribute) {
  Rules::RollHit(*attackAttribute, Random::Range(0, 100));
  return attackAttribute;
}

float GetRuneRuneAttackDamageFactor(RuneType attackerRuneType, RuneType defenderRuneType) {
  return Rules::RuneFactor(attackerRuneType, defenderRuneType);
}

Definition::RuneDamageType GetRuneDamageType(RuneType attackerRuneType, RuneType defenderRuneType) {
  return Rules::RuneMatchup(attackerRuneType, defenderRuneType);
}

void SpawnDropItem(Vec3 spawnPosition) {
  constexpr float scatter = 1.5f, seconds = 0.9f;
  const std::vector<Template>& kinds = GlobalPropertie::instance->dropItems;
  const Ref<Node> dropped = kinds.empty() ? Ref<Node>() : ABInstantiate(kinds.front(), spawnPosition);
  // Covers both an empty list of kinds and an instantiation that gave nothing. No id is used up in
  // either case.
  if (!dropped) return;

  const Ref<GetableItem> item = dropped->Get<GetableItem>();
  // The id is raised before it is used as the map key, so each drop gets a number above the last
  // one.
  item->objectUID = ++GetableItem::initUID;
  GetableItem::getableItemMap[item->objectUID] = item;
  // The landing point is stored at once, while the node still needs 0.9 seconds to get there. It
  // lies up to 1.5 away on x and on z, at the height of the spawn.
  item->dropPosition = spawnPosition + Vec3{Random::Range(-scatter, scatter), 0, Random::Range(-scatter, scatter)};
  Tween::Move(dropped, item->dropPosition, seconds);
}

void SpawnSoulStoneDropItem(Vec3 spawnPosition, int soulStoneID) {
  if (const Ref<Node> stone = ABInstantiate(GlobalPropertie::instance->soulStoneDropItem, spawnPosition)) {
    stone->Get<SoulStoneDropItem>()->Init(soulStoneID);
  }
}

void SpawnNavigationArrow(Ref<Node> targetTr) {
  if (const Ref<Node> arrow = ABInstantiate(GlobalPropertie::instance->navigationArrow)) {
    arrow->Get<NavigationArrow>()->Init(std::move(targetTr));
  }
}

void StopTimer() {
  // Without a host only its routines are skipped; the tweens are cancelled either way.
  if (instance) instance->StopAllRoutines();
  Tween::CancelAll();
}

namespace {

// The pause menu or a skill's explanation. Each has its own way out, which no pushed speed has.
bool IsPausedByThePlayer() {
  return StagePropertie::instance->IsStop() || (MenuWindow::instance && MenuWindow::instance->node().IsShown());
}

}  // namespace

// A pause holds the slow motion, also one that was there before it began.
Routine SlowMotionCo() {
  constexpr float slowScale = 0.1f, slowSeconds = 0.2f, recoveryPerFrame = 0.04f;
  co_await Until([] { return !IsPausedByThePlayer(); });
  StagePropertie::instance->SetTimeScale(slowScale);
  co_await Seconds(slowSeconds);
  while (Time::Scale() < 1) {
    // A paused frame skips the step but keeps the loop alive. Without pauses the scale climbs from
    // 0.1 by 0.04 a frame, so it takes 23 frames, however long those are.
    if (!IsPausedByThePlayer()) StagePropertie::instance->SetTimeScale(Time::Scale() + recoveryPerFrame);
    co_await NextFrame();
  }
  // The last step overshoots (0.1 + 23 * 0.04 = 1.02), so the scale is put back to exactly 1.
  StagePropertie::instance->SetTimeScale(1);
}

// The end is decided before the slow motion, so that any way home reports it.
Routine ResultOpenCo(bool isSuccess) {
  StageResult::instance->DecideEnd(isSuccess);
  StopTimer();
  co_await SlowMotionCo();
  for (const auto& unit : MonsterFSM::All()) unit->nextState = UnitState::Idle;
  StageResult::instance->ReportDecidedEnd();
}

}  // namespace GlobalMethod
