// The timed effects on a unit: buffs, and the poisons, burns, fears and chills that hits leave behind.
#include "base/format.hpp"
#include "base/numbers.hpp"
#include "battle/stage/hud/hp_bar.hpp"
#include "battle/units/monster_fsm.hpp"
#include "battle/units/monster_movement.hpp"
#include "battle/units/surroundings.hpp"
#include "content/global_propertie.hpp"
#include "content/tables/unit_rows.hpp"

namespace {

constexpr float burnInterval = 1;

struct Affliction {
  FunctionType type;
  Routine (MonsterFSM::*routine)(std::shared_ptr<Addicted>);
  Color tint;
};

// A function type counts as an affliction exactly when it has a row here. IsAddictedFunction, the
// start of the routine and the choice of tint all look it up in this table.
constexpr Affliction afflictions[]{
    {FunctionType::IntoxicatePoison, &MonsterFSM::PoisonBuffCo, DataType::PoisonColor},
    {FunctionType::IntoxicateFire, &MonsterFSM::FireAddictionCo, DataType::FireColor},
    {FunctionType::IntoxicateFear, &MonsterFSM::CriticalAddictionCo, DataType::FearColor},
    {FunctionType::IntoxicateIceSlow, &MonsterFSM::IceSlowAddictionCo, DataType::IceColor},
    {FunctionType::IntoxicateIceRigid, &MonsterFSM::IceRigidAddictionCo, DataType::IceColor},
};

// Null means that the hit leaves nothing behind. Otherwise the pointer leads into the constant
// table and stays valid.
const Affliction* AfflictionOf(const AttackAttribute& hit) {
  const auto found = std::ranges::find(afflictions, hit.functionType, &Affliction::type);
  return found == std::end(afflictions) ? nullptr : found;
}

// Adds up the unit's own buffs and those shared by others: 10 of one and 5 of the other give 15.
// An entry past its end time no longer counts, even while it is still in the map. Without a match
// the sum is 0.
float BuffSum(const MonsterFSM& unit, FunctionType own, FunctionType shared) {
  float sum = 0;
  for (const auto& [uid, buff] : unit.sharedBuffMap) {
    if (buff.endTime > Time::Now() && (buff.functionType == own || buff.functionType == shared)) sum += buff.amount;
  }
  return sum;
}

// What shows an affliction while it lasts.
struct Signs {
  Ref<Node> effect;
  Ref<Node> icon;

  Signs(MonsterFSM& unit, const Template& source) : effect(unit.InstantiateGo(source)) {
    if (effect) effect->SetParentLocal(unit.centerGroundTr);
  }

  void AddIcon(const MonsterFSM& unit, const Addicted& addicted, float lasting) {
    // The icon is optional: an attack without an icon name, or a unit without a bar, still gets
    // the affliction and its effect.
    if (addicted.iconName.empty() || !unit.hpBar) return;
    icon = unit.hpBar->addBuffIcon(addicted.iconName, lasting);
  }

  void Remove() const {
    if (effect) effect->Destroy();
    if (icon) icon->Destroy();
  }
};

// One tick of a poison or a burn. False once the unit is dead: the affliction then ends where it stands, and all that
// shows it goes with the body.
bool Tick(MonsterFSM& unit, const Addicted& addicted, const Template& puff) {
  constexpr float puffScale = 0.5f;
  // Tested before the damage, because the unit may have died during the wait that precedes each
  // tick.
  if (unit.state() == UnitState::Die) return false;
  unit.OnDirectDamage(addicted.attackAttribute);
  if (const Ref<Node> shown = unit.InstantiateGo(puff, Axis::up)) shown->SetLocalScale(puffScale);
  return true;
}

}  // namespace

Addicted::Addicted(AttackAttributePtr attackAttribute, Ref<MonsterFSM> defender)
    : attackAttribute(std::move(attackAttribute)), defender(std::move(defender)) {
  // Reads the member through `this`, since the parameter of the same name has already been moved
  // from.
  AttackAttribute& hit = *this->attackAttribute;
  // Attacker and attack together form the key. The same attack from the same attacker renews an
  // affliction, while another attacker or another attack adds one of its own.
  uid = (hit.attacker ? ToText(hit.attacker->myIndex) : "") + EnumName(hit.attackIndex);
  // Written into the shared record, so the routines that later read functionTime get the minimum
  // too.
  if (hit.functionTime == 0) hit.functionTime = Definition::MIN_ADDICTION_TIME;
  endAddictionTime = Time::Now() + hit.functionTime;

  const MonsterAttribute* row = hit.attacker ? hit.attacker->monsterAttribute : nullptr;
  if (row && HasIndex(row->attackIcons, SlotOf(hit.attackIndex))) iconName = row->attackIcons[SlotOf(hit.attackIndex)];
}

void Addicted::AddDamageByFunctionTypeCo() {
  const Affliction* affliction = AfflictionOf(*attackAttribute);
  if (!affliction) return;
  defender->ChangeShader(affliction->tint);
  // shared_from_this needs an object already owned by a shared_ptr, as ReceiveAddiction makes it.
  // The routine's own share keeps the object alive after its entry has left the map.
  _AddictedCo = defender->Start((*defender.*affliction->routine)(shared_from_this()));
}

bool MonsterFSM::IsAddictedFunction(const AttackAttribute& hit) { return AfflictionOf(hit) != nullptr; }

void MonsterFSM::ReceiveAddiction(const AttackAttributePtr& hit) {
  const auto addicted = std::make_shared<Addicted>(hit, this);
  // The entry goes in before the routine starts, because the slowing ice reads its own factor back
  // from the map. If the key is already there, the new object serves only to supply the later end
  // time.
  const auto [entry, isNew] = addictedMap.try_emplace(addicted->uid, addicted);
  if (isNew) {
    addicted->AddDamageByFunctionTypeCo();
  } else {
    // Poison and fire compare against this on every pass, so they run on. A poison of 5 seconds,
    // renewed after 3, lasts until 8.
    entry->second->endAddictionTime = addicted->endAddictionTime;
  }
}

Routine MonsterFSM::PoisonBuffCo(std::shared_ptr<Addicted> addicted) {
  const AttackAttribute& hit = *addicted->attackAttribute;
  isPoisonAddiction = true;
  Signs signs(*this, GlobalPropertie::instance->poisonAddictionEffect);
  poisonAddictionEffect = signs.effect;
  if (IsSelectedHero()) Surroundings::ShowNotice("Message/OnPoison", hit.functionTime);
  signs.AddIcon(*this, *addicted, addicted->endAddictionTime - Time::Now());
  while (Time::Now() < addicted->endAddictionTime) {
    // Waits before it hurts, so the first damage comes one interval after the start. The end is
    // tested only between ticks: 2.5 seconds at an interval of 1 give ticks at about 1, 2 and 3.
    co_await Seconds(hit.functionInterval);
    if (!Tick(*this, *addicted, GlobalPropertie::instance->poisonBoom)) co_return;
  }

  signs.Remove();
  isPoisonAddiction = false;
  RemoveAddicted(*addicted);
}

Routine MonsterFSM::FireAddictionCo(std::shared_ptr<Addicted> addicted) {
  co_await NextFrame();
  isFireAddiction = true;
  Signs signs(*this, GlobalPropertie::instance->fireAddictionEffect);
  fireAddictionEffect = signs.effect;
  signs.AddIcon(*this, *addicted, addicted->endAddictionTime - Time::Now());
  while (Time::Now() < addicted->endAddictionTime) {
    // Burns tick at a fixed pace and do not use the hit's functionInterval. The end time was set
    // when the hit arrived, so the frame waited above does not lengthen the burn.
    co_await Seconds(burnInterval);
    if (!Tick(*this, *addicted, {})) co_return;
  }

  signs.Remove();
  isFireAddiction = false;
  RemoveAddicted(*addicted);
}

Routine MonsterFSM::CriticalAddictionCo(std::shared_ptr<Addicted> addicted) {
  co_await NextFrame();
  const Signs signs(*this, GlobalPropertie::instance->criticalAddictionEffect);
  criticalAddictionEffect = signs.effect;
  // One wait for the whole duration: fear does no damage of its own and so has no ticks.
  co_await Seconds(addicted->attackAttribute->functionTime);

  signs.Remove();
  RemoveAddicted(*addicted);
}

Routine MonsterFSM::IceSlowAddictionCo(std::shared_ptr<Addicted> addicted) {
  co_await NextFrame();
  Signs signs(*this, GlobalPropertie::instance->iceAddictionEffect);
  signs.AddIcon(*this, *addicted, addicted->attackAttribute->functionTime);
  // Sets the product of all slowing ice on the unit, this one included, as its entry is already in
  // the map.
  monsterMovement->SetSpeedBuff(RefreshIceAddicteds());
  isIceSlowAddiction = true;
  co_await Seconds(addicted->attackAttribute->functionTime);

  signs.Remove();
  isIceSlowAddiction = false;
  // Has to come before the speed is set again, or the factor that has just ended would still be
  // counted.
  RemoveAddicted(*addicted);
  monsterMovement->SetSpeedBuff(RefreshIceAddicteds());
}

Routine MonsterFSM::IceRigidAddictionCo(std::shared_ptr<Addicted> addicted) {
  co_await NextFrame();
  const Signs signs(*this, GlobalPropertie::instance->iceAddictionEffect);
  iceAddictionEffect = signs.effect;
  isIceRigidAddiction = true;
  co_await Seconds(addicted->attackAttribute->functionTime);

  signs.Remove();
  isIceRigidAddiction = false;
  RemoveAddicted(*addicted);
}

void MonsterFSM::RemoveAddicted(const Addicted& addicted) {
  // The key belongs to the object that the calling routine still holds, so it stays valid while
  // the entry is erased.
  addictedMap.erase(addicted.uid);
  // The unit takes the tint of the first affliction left in the map, and turns white when none is
  // left.
  const Affliction* oldest = addictedMap.empty() ? nullptr : AfflictionOf(*addictedMap.front().second->attackAttribute);
  ChangeShader(oldest ? oldest->tint : Colors::white);
}

// Slows multiply: factors of 0.5 and 0.8 leave 0.4 of the speed, and 0.8 once the first has ended.
// Without any the factor is 1, the normal speed.
float MonsterFSM::RefreshIceAddicteds() const {
  float factor = 1;
  for (const auto& [uid, addicted] : addictedMap) {
    const AttackAttribute& hit = *addicted->attackAttribute;
    if (hit.functionType == FunctionType::IntoxicateIceSlow) factor *= hit.functionAmount;
  }
  return factor;
}

// Both defence buffs are plain sums, 0 without a buff. The attack buffs below are factors instead.
float MonsterFSM::phisicalDefenseBuff() const {
  return BuffSum(*this, FunctionType::PhysicalDefenceBuff, FunctionType::SharePhysicalDefence);
}

float MonsterFSM::magicalDefenseBuff() const {
  return BuffSum(*this, FunctionType::MagicalDefenceBuff, FunctionType::ShareMagicalDefence);
}

float MonsterFSM::physicalAttackBuff() const {
  // Amounts are percentages: a sum of 20 gives 1.2, and no buff gives 1, which changes nothing in
  // a product.
  return 1 + 0.01f * BuffSum(*this, FunctionType::PhysicalAttackBuff, FunctionType::SharePhysicalAttack);
}

float MonsterFSM::magicalAttackBuff() const {
  return 1 + 0.01f * BuffSum(*this, FunctionType::MagicalAttackBuff, FunctionType::ShareMagicalAttack);
}

void MonsterFSM::ApplyBuff(FunctionType type, float bufAmount, float applyTime, const std::string& buffIconName,
                           const Template& buffEffect) {
  // The key is made of the unit and the icon name, not of the type. Applying a buff with the same
  // icon again therefore renews the one that is held.
  ReceiveSharedBuff({.uid = node().name + ToText(myIndex) + buffIconName,
                     .functionType = type,
                     .amount = bufAmount,
                     .endTime = Time::Now() + applyTime,
                     .iconName = buffIconName,
                     .effectObject = buffEffect});
}

void MonsterFSM::ReceiveSharedBuff(const DataType::ShareBuff& sharedBuff) {
  const std::string& uid = sharedBuff.uid;
  if (sharedBuffMap.contains(uid)) {
    // Only the end moves. The buff keeps the amount, icon and effect it first came with, so a
    // source may send it again in every frame without adding it up.
    sharedBuffMap.at(uid).endTime = sharedBuff.endTime;
    return;
  }
  DataType::ShareBuff held = sharedBuff;
  held.iconGo = hpBar ? hpBar->addBuffIcon(held.iconName, 0) : Ref<Node>();
  // A buff is held only if its icon could be made. Leaving here, before the effect is created,
  // means that no effect stays behind without an entry.
  if (!held.iconGo) return;
  held.buffEffect = InstantiateGo(held.effectObject);
  // Stored before the routine starts, since that is given only the key.
  sharedBuffMap[uid] = std::move(held);
  // A buff that has run out already is dropped again before `Start` returns.
  if (const RoutineHandle showing = Start(GenerateBuff(uid))) sharedBuffMap.at(uid)._ShardBuffCo = showing;
}

void MonsterFSM::DodgeBuff(float dodgeValue, float continueTime) {
  Restart(_DodgeBuffCo, DodgeBuffCo(dodgeValue, continueTime));
}

Routine MonsterFSM::DodgeBuffCo(float addDodgeValue, float continueTime) {
  dodge += addDodgeValue;
  co_await Seconds(continueTime);
  // Built anew from the row and the items instead of subtracting the buff. With 5 from the row, 3
  // from items and a buff of 10, dodge goes from 18 back to 8. Anything else added to dodge in the
  // meantime is dropped as well.
  dodge = (monsterAttribute ? monsterAttribute->dodge : 0) + addItemDodge;
}
