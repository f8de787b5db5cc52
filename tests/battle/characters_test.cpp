// What must hold for every character that the content has.
#include <set>

#include "base/numbers.hpp"
#include "battle/roster/jobs/object_pool.hpp"
#include "engine/assets/assets.hpp"
#include "tests/support/battle_test.hpp"

namespace {

// Runs while the tests are being registered, before a fixture exists, so it loads the tables
// itself instead of asking GlobalData.
std::vector<std::string> CharacterNames() {
  std::vector<std::string> names;
  for (const auto& row : DesignTables::Load(TablesInFolder("assets/tables")).monsterAttributes)
    names.push_back(row.name);
  return names;
}

// The names of the shown nodes where battle objects go: the top of the scene, the pools and the canvas of the bars.
std::multiset<std::string> ShownObjects() {
  // A multiset keeps duplicates, so one more object of a name that was already there still shows
  // as a difference.
  std::multiset<std::string> names;
  for (const Node* holder : {&World::Root(), &ObjectPool::Instance()->node(), World::Find("WorldCanvas").get()}) {
    for (const Ref<Node>& child : holder->Children()) {
      // Hidden children are passed over, so an object resting unseen in its pool does not count as
      // left behind.
      if (child->IsShown()) names.insert(child->name);
    }
  }
  // Erasing by name removes all copies, so these three may appear or stay without failing a test.
  for (const char* lasting : {"PlayerGrave", "ZombieBite", "CoroutineManager"}) names.erase(lasting);
  return names;
}

bool IsMeantToHurt(const AttackCase& used) {
  const bool delivers = used.attackType == AttackType::DirectAttack || used.attackType == AttackType::Missile;
  return delivers && !used.isTargetMyTeam && used.damage > 0 && !used.attackAttributes.empty();
}

class CharacterTest : public BattleTest, public testing::WithParamInterface<std::string> {
 protected:
  enum class Killed { Nobody, Caster, Target };

  // Each slot gets a fresh caster and target, and after it the scene must show the same objects as
  // before the first one.
  void UseEveryAttack(Killed killed) {
    // Out of everyone's sight, these two keep the battle from ending.
    Place("Goblin", keys::MyTeam, {-28, 0, -28});
    Place("Goblin", keys::EnemyTeam, {28, 0, 28});
    const auto before = ShownObjects();
    const Template source{GlobalData::instance->MonsterAttributeMap(IdOf(GetParam())).prefabName};
    // No caster stands in the scene yet, so the number of slots is read from the template.
    for (int slot = 0; slot < CountOf(Inspect(source).Get<MonsterAttack>()->attackCase); ++slot) {
      SCOPED_TRACE(EnumName(AttackIndex{slot}));
      Use(AttackIndex{slot}, killed);
      constexpr float longestLife = 30;
      // The outcome is ignored because the comparison that follows fails on its own and prints
      // both sets. It also ends the test, as leftovers would spoil the next slot.
      std::ignore = RunUntil([&] { return ShownObjects() == before; }, longestLife);
      ASSERT_EQ(ShownObjects(), before);
    }
  }

 private:
  void Use(AttackIndex index, Killed killed) {
    const Unit caster = Dummy(GetParam(), keys::MyTeam);
    const AttackCasePtr used = caster->monsterAttack->Case(index);
    // Half the range, but at least 1.5: a range of 12 puts the target at 6, a range of 2 at 1.5.
    const Unit target = Dummy("Goblin", keys::EnemyTeam, {std::max(1.5f, used->attackableRange / 2), 0, 0});
    target->SetEnableControl(false);
    // Just the attack under test stays enabled, so the caster cannot choose another one.
    for (const AttackCasePtr& option : caster->monsterAttack->attackCase) option->enableAttack = option == used;
    caster->SetNearestEnemy(target);
    caster->attackTargetType = AttackTargetType::Enemy;
    if (used->attackType != AttackType::Passive) caster->ChangeAttackState(State::Attack, index);
    caster->SetEnableControl(false);  // so that no other attack follows

    // The death falls in the middle of the attack: a clip of 1 second gives 0.55, one of 2 seconds
    // is capped at 0.9.
    RunSeconds(std::min(caster->ClipLength(used->clipName) * 0.55f, 0.9f));
    if (killed != Killed::Nobody) (killed == Killed::Caster ? caster : target)->SetState(State::Die);
    // The caster may be gone altogether by now, so that is tested before its state is read.
    EXPECT_TRUE(RunUntil(
        [&] { return !caster || caster->state() != State::Attack || caster->onAttackIndex == AttackIndex::None; }));
    if (killed == Killed::Nobody && IsMeantToHurt(*used)) {
      EXPECT_TRUE(RunUntil([&] { return target->currentHP < dummyHp; }, 5)) << "it hurt nobody";
    }
    RunSeconds(0.5f);
    // Both have to leave the scene, or it could never match the earlier set of objects.
    for (const Unit& unit : {caster, target}) {
      if (unit) unit->SetState(State::Die);
    }
  }
};

TEST_P(CharacterTest, ItsAttacksFitItsClips) {
  const Unit unit = Place(GetParam(), keys::MyTeam);
  for (const char* clip : {"Idle", "Run", "OnDamage", "KnockBack", "Die"}) EXPECT_GT(unit->ClipLength(clip), 0) << clip;
  const auto& cases = unit->monsterAttack->attackCase;
  ASSERT_FALSE(cases.empty());
  EXPECT_TRUE(cases[0]->isDefaultAttack);
  EXPECT_FALSE(cases[0]->attackAttributes.empty());

  for (const AttackCasePtr& used : cases) {
    if (used->attackType == AttackType::Passive || used->attackType == AttackType::None) continue;
    float lastHit = 0, lastEffect = 0;
    for (const AttackAttributePtr& hit : used->attackAttributes) {
      // Delays are counted from the previous record, so the sum is the time of the last hit: 0.2
      // and 0.3 give 0.5.
      lastHit += hit->delayDamageTime;
      lastEffect += hit->delayEffectTime;
      EXPECT_TRUE(hit->functionType != FunctionType::IntoxicatePoison || hit->functionInterval > 0);
    }
    // Whatever is due after the end of the clip would be cut off.
    EXPECT_LT(std::max(lastHit, lastEffect), unit->ClipLength(used->clipName)) << EnumName(used->attackIndex);
  }
}

TEST_P(CharacterTest, EveryAttackRunsItsCourse) { UseEveryAttack(Killed::Nobody); }
TEST_P(CharacterTest, ItMayDieDuringAnyAttack) { UseEveryAttack(Killed::Caster); }
TEST_P(CharacterTest, ItsTargetMayDieDuringAnyAttack) { UseEveryAttack(Killed::Target); }

// The character's name becomes part of the test's name, so names in the table must be unique and
// made of letters, digits and underscores.
INSTANTIATE_TEST_SUITE_P(Roster, CharacterTest, testing::ValuesIn(CharacterNames()),
                         [](const auto& info) { return info.param; });

}  // namespace
