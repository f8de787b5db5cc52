// Every hero's skills as a player meets them: on the buttons of a stage, in words and in use.
#include "battle/stage/buttons/btn_skill.hpp"
#include "battle/stage/buttons/btn_skill_group.hpp"
#include "battle/units/monster_attack.hpp"
#include "content/tables/global_data.hpp"
#include "tests/support/stage_test.hpp"
#include "ui/text/vocabulary.hpp"

namespace {

// The tables are read straight from disk because the parameter list is built before a fixture or
// stage exists.
std::vector<int> HeroIds() {
  std::vector<int> ids;
  for (const auto& row : DesignTables::Load(TablesInFolder("assets/tables")).monsterAttributes) {
    if (row.heroType == Definition::HeroType::Hero) ids.push_back(row.id);
  }
  return ids;
}

class HeroButtonsTest : public StageTest, public testing::WithParamInterface<int> {};

TEST_P(HeroButtonsTest, EachSkillIsExplainedAndATapUsesIt) {
  player().heroInfoMap[1].iD = GetParam();
  Begin();
  const Ref<MonsterFSM> enemy = Enemies().front();
  // A million HP and no knockback keep this one enemy in the fight through the three slots.
  enemy->currentHP = enemy->maxHp = 1'000'000;
  enemy->isDontKnock = true;
  enemy->SetEnableControl(false);

  for (int slot = 1; slot <= 3; ++slot) {
    SCOPED_TRACE(slot);
    EXPECT_THAT(GlobalMethod::ToSkillExplaine(*hero()->monsterAttribute, slot, 1, 0, true), testing::HasSubstr("CD"));
    const AttackCasePtr skill = hero()->monsterAttack->Case(AttackIndex{slot});
    // A passive skill has no tap to answer, so its check ends with the explanation.
    if (skill->skillUseKind == SkillUseKind::Passive) continue;

    // The last skill may have moved either unit and spent SP, so both are reset before the tap.
    enemy->node().SetPosition(hero()->position() + hero()->node().forward() * 2.f);
    hero()->SetCurrentSp(hero()->maxSp);
    TapScreen(BtnSkillGroup::ButtonOf(slot)->Get<Rect>()->WorldBounds().center());
    EXPECT_TRUE(RunUntil([&] { return !skill->enableAttack; }, 3)) << "it does not cool down";
    // The hero has to be idle again before the next round, or the next tap could fall into this
    // skill.
    EXPECT_TRUE(RunUntil([] { return hero()->state() == UnitState::Idle; }, 3));
  }
}

INSTANTIATE_TEST_SUITE_P(Roster, HeroButtonsTest, testing::ValuesIn(HeroIds()), testing::PrintToStringParamName());

}  // namespace
