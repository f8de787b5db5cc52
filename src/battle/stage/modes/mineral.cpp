/*
 * Handles the deposits of a mine and the items they drop, up to the win. OnDamage lowers a
 * deposit's health, and at zero BreakCo lays the drop, unregisters the deposit and calls
 * CheckMine; a pick-up makes the same call once a unit touches it. Each is unregistered before
 * that call, so the check runs without it.
 */
#include "battle/stage/modes/mineral.hpp"

#include "base/format.hpp"
#include "battle/roster/jobs/object_pool.hpp"
#include "battle/stage/areas/fight_area.hpp"
#include "battle/stage/camera/vyr_sound_listener.hpp"
#include "battle/stage/hud/get_item_ui.hpp"
#include "battle/stage/hud/in_game_text.hpp"
#include "battle/stage/hud/target_hp_ui.hpp"
#include "battle/stage/result/stage_result.hpp"
#include "battle/stage/state/stage_propertie.hpp"
#include "battle/units/monster_fsm.hpp"
#include "content/tables/global_data.hpp"

namespace {

constexpr float damageTextSeconds = 0.8f;

// Opens the gate of a clear area. After the last area the run is won at once, without the slow motion of a battle.
void CheckMine() {
  const Ref<FightArea> area = FightArea::Current();
  if (!area || area->CheckGoToNextArea()) return;
  // Deposits and pick-ups can both get here, and the flag lets only the first open the result.
  if (!std::exchange(StagePropertie::instance->isSendEndBattle, true)) StageResult::instance->Init(true);
}

}  // namespace

void Mineral::Init(const MsgStruct::Mineral& record, int64_t uid) {
  objectUID = uid;
  mineralInfo = record;
  isRequiredObject = true;
  maxHp = currentHp = record.maxHp;
  defense = record.defense;
  dropItem = DropOf(record.dropItem);

  node().Show();
  // Models count from 1, so type 0 shows Mineral1, which also stands in when a type has no model
  // of its own.
  const Ref<Node> model = node().Find(Format("Mineral{0}", static_cast<int64_t>(record.type) + 1));
  (model ? model : node().Find("Mineral1"))->Show();
}

Template Mineral::DropOf(Definition::MineralDropItemType kind) const {
  using Drop = Definition::MineralDropItemType;
  switch (kind) {
    case Drop::EnchantStone: return enchantStoneGo;
    case Drop::Mineral: return mineralGo;
    case Drop::Crystal: return crystalGo;
    case Drop::AwakeStone: return awakeStoneGo;
    // Other kinds give an empty template, and BreakCo then drops nothing.
    default: return {};
  }
}

bool Mineral::OnDamage(bool isDefaultAttack, const AttackAttributePtr& attackAttribute, Vec3 damagedPosition) {
  // A broken deposit stays in the scene until the next frame; a hit in that time must not start
  // BreakCo again.
  if (isDestroy) return false;
  const AttackAttribute& hit = *attackAttribute;
  if (hit.attacker && isDefaultAttack) hit.attacker->AddSp(hit.attacker->monsterAttribute->addSp, false);
  // Told before the subtraction because the panel subtracts the damage itself. Told after it, a
  // hit of 12 on 30 health would show 6 left instead of 18.
  if (IsTargeted()) {
    TargetHpUI::instance->ShowMineralHit(node(), mineralInfo.type, currentHp, maxHp, hit.currentRealDamage);
  }

  currentHp -= hit.currentRealDamage;
  VyrSoundListener::Play(DataType::BattleClip::OnDamage, node());
  GlobalMethod::ABInstantiate(onDamageEffectGo, headEffectTr->position(), node().rotation());
  if (currentHp > 0) {
    ShowDamage(hit);
    ShowHitSplash(hit, damagedPosition);
  } else {
    Start(BreakCo());
  }
  return true;
}

void Mineral::ShowDamage(const AttackAttribute& hit) const {
  const Ref<Node> text = DuplicatePoolObject(Pools::InGameText, headEffectTr->position());
  // When the pool hands out no text, the number is skipped but the hit still counts.
  if (!text) return;
  text->Get<InGameText>()->Init(ToText(hit.currentRealDamage), tag(), InGameText::TextType::Damage, damageTextSeconds,
                                hit.currentIsCritical);
}

Routine Mineral::BreakCo() {
  Break();
  ShowOnGround(openEffect);
  // The drop is laid before the deposit unregisters, so it already exists when CheckMine runs.
  if (dropItem) DropPickUp(dropItem, GroundPosition());
  co_await NextFrame();
  Unregister();
  CheckMine();
  // Destroying comes last, since the routine belongs to this very node.
  node().Destroy();
}

void MineDropItem::OnTriggerEnter(Collider& other) {
  if (!other.Get<MonsterFSM>()) return;
  // An item that is no longer in the map gives nothing, so a second touch cannot count it twice.
  if (getableItemMap.contains(objectUID)) {
    Unregister();
    GetItemUI::instance->AddItem(dropItemType);
  }
  CheckMine();
  node().Destroy();
}
