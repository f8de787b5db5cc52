// What must hold for every character that the content has.
#include "engine/assets/assets.hpp"
#include "tests/support/battle_test.hpp"

namespace {

std::vector<std::string> CharacterNames() {
  std::vector<std::string> names;
  for (const auto& row : DesignTables::Load(TablesInFolder("assets/tables")).monsterAttributes)
    names.push_back(row.name);
  return names;
}

class CharacterTest : public BattleTest, public testing::WithParamInterface<std::string> {
 protected:
  void SetUp() override {
    const MonsterAttribute& row = GlobalData::instance->MonsterAttributeMap(IdOf(GetParam()));
    if (!Assets::Has(AssetKind::Template, row.prefabName)) GTEST_SKIP() << "it has no template";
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
      lastHit += hit->delayDamageTime;
      lastEffect += hit->delayEffectTime;
      EXPECT_TRUE(hit->functionType != FunctionType::IntoxicatePoison || hit->functionInterval > 0);
    }
    EXPECT_LT(std::max(lastHit, lastEffect), unit->ClipLength(used->clipName)) << EnumName(used->attackIndex);
  }
}

TEST_P(CharacterTest, ItUsesEveryAttackHurtsItsEnemyAndDies) {
  const Unit unit = Dummy(GetParam(), keys::MyTeam);
  const Unit enemy = Dummy("Goblin", keys::EnemyTeam, {1.6f, 0, 0});
  enemy->isSuperSkillAttacking = true;  // so that it stands still
  enemy->currentHP = enemy->maxHp = 1000000;
  for (const AttackCasePtr& used : unit->monsterAttack->attackCase) {
    if (used->attackType == AttackType::Passive) continue;
    unit->SetCurrentSp(unit->maxSp);
    unit->ChangeAttackState(State::Attack, used->attackIndex);
    RunSeconds(unit->ClipLength(used->clipName) + 0.3f);
  }
  EXPECT_LT(enemy->currentHP, enemy->maxHp);
  unit->SetState(State::Die);
  EXPECT_TRUE(RunUntil([&] { return !unit; }));
  RunSeconds(2);
}

INSTANTIATE_TEST_SUITE_P(Roster, CharacterTest, testing::ValuesIn(CharacterNames()),
                         [](const auto& info) { return info.param; });

}  // namespace
