/*
 * Places containers, drums, barricades and towers through the same spawner, strikes them, and
 * checks what they drop, hurt or leave behind. Put spawns an object and fetches it from the list
 * of attackable ones, and Knock deals it damage without an attacker. Where chance decides,
 * DrawAlways replaces the random source, which makes the outcome a matter of the given percentage.
 */
#include "battle/roster/field/containers.hpp"
#include "battle/roster/field/getable_item.hpp"
#include "battle/roster/field/object_spawner.hpp"
#include "battle/roster/field/structures.hpp"
#include "tests/support/battle_test.hpp"

using DataType::DropItemType;

namespace {

class FieldObjectTest : public BattleTest {
 protected:
  static Ref<Attackable> Put(ObjectSpawner::ObjectType type, Vec3 at = Vec3(0)) {
    const auto spawner = Node::Create("Marker")->Add<ObjectSpawner>();
    spawner->node().SetPosition(at);
    spawner->objectType = type;
    spawner->SpawnObject();
    // The newest object is at the end of the list, so nothing else may be registered between
    // spawning and this line.
    return Attackable::All().back();
  }

  static bool Knock(const Ref<Attackable>& object, int damage = 1) {
    return object->OnDamage(true, std::make_shared<AttackAttribute>(AttackAttribute{.currentRealDamage = damage}), {});
  }

  static void DrawAlways(double percent) {
    // The draw falls in the middle of its percent, 29 becoming 0.295, so rounding cannot carry it
    // over a limit.
    Random::SetSource([percent] { return (percent + 0.5) / 100; });
  }

  using enum ObjectSpawner::ObjectType;
};

}  // namespace

TEST_F(FieldObjectTest, WhatAContainerDropsDependsOnTheDraw) {
  const std::tuple<ObjectSpawner::ObjectType, int, DropItemType> cases[] = {
      {SupplyBox, 29, DropItemType::FoodBig},  {SupplyBox, 30, DropItemType::FoodSmall},
      {SupplyBox, 70, DropItemType::SpPotion}, {DrumDefault, 19, DropItemType::FoodSmall},
      {DrumDefault, 20, DropItemType::None},
  };
  // The draws sit on both sides of a limit: the box changes from big to small food at 30, and the
  // drum stops dropping food at 20.
  for (const auto& [type, draw, dropped] : cases) {
    // Items of the previous case would otherwise come first in the list.
    GetableItem::getableItemMap.clear();
    const auto object = Put(type);
    DrawAlways(draw);
    // Even a blow without damage breaks the container, and the second is refused, so nothing drops
    // twice.
    EXPECT_TRUE(Knock(object, 0));
    EXPECT_FALSE(Knock(object));
    const auto items = GetableItem::All();
    EXPECT_EQ(items.empty() ? DropItemType::None : items[0].As<SupplyFood>()->dropItemType, dropped) << draw;
    EXPECT_TRUE(RunUntil([&] { return !object; }, 3));
  }
  EXPECT_TRUE(Attackable::attackableOjects.empty());
}

TEST_F(FieldObjectTest, FoodHealsTheWholeTeamOnceItHasLandedAndSpoilsIfLeft) {
  const Unit eater = Dummy("Leon", keys::MyTeam), mate = Dummy("Leon", keys::MyTeam, {9, 0, 0});
  const Unit enemy = Dummy("Goblin", keys::EnemyTeam, {-9, 0, 0});
  for (const Unit& unit : {eater, mate, enemy}) unit->currentHP = 1000;
  const auto eaten = Instantiate({"FoodBig"}, Vec3(0), noRotation);
  const auto left = Instantiate({"FoodBig"}, enemy->position(), noRotation);

  // At 0.4 seconds the food is still falling on the eater; by 0.6 it has landed and is gone.
  RunSeconds(0.4f);
  EXPECT_TRUE(eaten);
  RunSeconds(0.2f);
  EXPECT_FALSE(eaten);
  // The mate stands 9 away and still gains the 3000.
  EXPECT_NEAR(mate->currentHP, 4000, 100);
  EXPECT_LT(enemy->currentHP, 1100);

  RunSeconds(21);
  // The enemy has stood on this one for 21.6 seconds without eating it.
  EXPECT_TRUE(left);
  RunSeconds(1.5f);
  EXPECT_FALSE(left);
}

TEST_F(FieldObjectTest, AnExplosiveDrumSparesThePlayerAndSetsOffItsNeighbour) {
  const Unit hero = Dummy("Leon", keys::MyTeam, {0, 0, 2});
  // One goblin is 5 from the first drum but 2.5 from the second; the other is 3.5 from the first,
  // out of its blast.
  const Unit nearSecond = Dummy("Goblin", keys::EnemyTeam, {5, 0, 0}),
             far = Dummy("Goblin", keys::EnemyTeam, {-3.5f, 0, 0});
  const auto first = Put(DrumBomb), second = Put(DrumBomb, {2.5f, 0, 0});
  Knock(first);
  RunSeconds(0.15f);
  // The neighbour is set off at once but hurts a moment later, so the damage at 0.25 seconds comes
  // from the second drum.
  EXPECT_TRUE(second->isDestroy);
  EXPECT_EQ(nearSecond->currentHP, dummyHp);
  RunSeconds(0.1f);
  EXPECT_EQ(nearSecond->currentHP, dummyHp - 100);
  EXPECT_EQ(hero->currentHP, dummyHp);
  EXPECT_EQ(far->currentHP, dummyHp);
}

TEST_F(FieldObjectTest, ABarricadeHasTheStagesHp) {
  // The weight is read when the object is placed, so it has to be set first.
  context().stageHpWeight = 2;
  const auto barricade = Put(Barricade).As<::Barricade>();
  const int hp = 2 * Inspect({"Barricade"}).Get<::Barricade>()->maxHp;
  Knock(barricade, hp - 1);
  EXPECT_FALSE(barricade->isDestroy);
  Knock(barricade);
  EXPECT_TRUE(RunUntil([&] { return !barricade; }, 1.5f));
}

TEST_F(FieldObjectTest, AGuardLeavesTheUidOfALiveUnitAlone) {
  // Gives the hero the very number that the next spawned guard would take.
  nextUid = Attackable::generatedMonsterUID;
  const Unit hero = Dummy("Leon", keys::MyTeam, {20, 0, 0});
  Put(GoblinTower);
  EXPECT_EQ(MonsterFSM::Registered(hero->myIndex), hero);
  // The hero and the tower's two guards; a guard that took the hero's number would replace it.
  EXPECT_EQ(MonsterFSM::All().size(), 3);
}

TEST_F(FieldObjectTest, TheGuardsOfAFallenTowerFightOnWithTheHpTheyHad) {
  const auto tower = Put(GoblinTower).As<Tower>();
  RunSeconds(0.5f);
  const Unit guard = tower->monster1Copy;
  ASSERT_TRUE(guard);
  EXPECT_GT(guard->position().y, 2);
  guard->currentHP = 7;
  // The guard's object goes down with the tower, so its number is kept to find the unit that takes
  // its place.
  const int64_t index = guard->myIndex;

  Knock(tower, 1'000'000);
  RunFrames(10);
  EXPECT_FALSE(guard);
  EXPECT_FALSE(tower);
  const Unit fallen = MonsterFSM::Registered(index);
  ASSERT_TRUE(fallen);
  // The odd value shows that health is carried over, not refilled.
  EXPECT_EQ(fallen->currentHP, 7);
  EXPECT_NEAR(fallen->position().y, 0, 0.01);
}
