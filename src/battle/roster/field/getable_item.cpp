/*
 * Keeps pick-ups in a shared map by id and applies what they give. A `SupplyFood` runs its whole
 * life in `LifeCo`, from landing through blinking to vanishing, unless a living hero of the
 * player's side touches it first. Both endings unregister the item before destroying its node.
 */
#include "battle/roster/field/getable_item.hpp"

#include "base/numbers.hpp"
#include "battle/roster/field/attackable.hpp"
#include "battle/stage/camera/vyr_sound_listener.hpp"
#include "battle/units/monster_fsm.hpp"
#include "content/global_propertie.hpp"

using DataType::DropItemType;

namespace {

// In survival everyone is on their own; elsewhere the team shares.
std::vector<Ref<MonsterFSM>> Sharers(MonsterFSM& collector) {
  if (GlobalPropertie::CurrentMode() == Definition::Mode::Survival) return {collector};
  auto units = MonsterFSM::All();
  // Summoned units get no share.
  std::erase_if(units, [&](const auto& unit) { return unit->tag() != collector.tag() || unit->isSummonMonster; });
  return units;
}

}  // namespace

std::vector<Ref<GetableItem>> GetableItem::All() {
  auto items = ValuesOf(getableItemMap);
  // An item destroyed without being unregistered leaves an empty reference behind. It is dropped
  // from the copy only; the map keeps its entry.
  std::erase(items, Ref<GetableItem>());
  return items;
}

void GetableItem::Register() {
  // The counter goes up first, so the first id is 2001. A second call would strand the entry under
  // the old id, since `Unregister` erases only the current one.
  objectUID = ++initUID;
  getableItemMap[objectUID] = this;
}

Routine SupplyFood::LifeCo() {
  constexpr float landingTime = 0.5f, freshTime = 9;
  constexpr int blinks = 10;
  constexpr Color dimmed{0.6f, 0.6f, 0.6f};

  // Nobody can collect the item until it has landed.
  boxCollider->SetEnabled(false);
  co_await Seconds(landingTime);
  boxCollider->SetEnabled(true);
  co_await Seconds(freshTime);

  for (int blink = 0; blink < blinks; ++blink) {
    // Each blink is quicker than the last: the half period falls from 1 s to 0.19 s. The ten
    // blinks take 11.9 s, which makes an untouched item last about 22.4 s in all.
    const float half = 1 - 0.09f * static_cast<float>(blink);
    for (const Color tint : {dimmed, Colors::white}) {
      Tween::Tint(node(), tint, half);
      co_await Seconds(half);
    }
  }

  Tween::Tint(node(), dimmed, 0.1f);
  // The collider stays on during this last second, so the item can still be collected while it
  // shrinks.
  Tween::Turn(node(), {0, 180, 0}, 1).Eased(Ease::InQuart);
  Tween::Scale(node(), Vec3(0), 1).Eased(Ease::InElastic);
  co_await Seconds(1);
  Unregister();
  node().Destroy();
}

void SupplyFood::OnTriggerEnter(Collider& other) {
  const auto hero = other.Get<MonsterFSM>();
  if (!hero || hero->isDie || !hero->IsHero() || (hero->tag() != keys::MyTeam && hero->tag() != keys::Solo)) return;
  if (dropItemType == DropItemType::FoodSmall || dropItemType == DropItemType::FoodBig) HpUp(*hero);
  if (dropItemType == DropItemType::SpPotion) SpUp(*hero);
  Unregister();
  Attackable::CheckArea();
  VyrSoundListener::Play(DataType::BattleClip::Pickup, node());
  node().Destroy();
}

void SupplyFood::HpUp(MonsterFSM& targetHero) const {
  // The share is taken from each unit's own maximum and truncated: with 250 max HP, big food gives
  // 75 and small food 37.
  const float share = dropItemType == DropItemType::FoodBig ? 0.3f : 0.15f;
  for (const auto& unit : Sharers(targetHero)) unit->AddHp(Truncate(share * static_cast<float>(unit->maxHp)));
}

void SupplyFood::SpUp(MonsterFSM& targetHero) {
  constexpr float potionSp = 50;
  for (const auto& unit : Sharers(targetHero)) unit->AddSp(potionSp, true);
}
