// The things that hurt an area without flying, and the probe that looks for a way out.
#include "battle/roster/missiles/damage_objects.hpp"

#include "battle/roster/characters/danger_area.hpp"
#include "battle/roster/field/run_away_trigger.hpp"
#include "battle/roster/missiles/ground_missiles.hpp"
#include "tests/support/battle_test.hpp"

namespace {

using testing::ElementsAre;

// Around the origin stand the attacker, its ally, an enemy just within the range of 3 and one exactly at it.
class DamageObjectsTest : public BattleTest {
 protected:
  // The area belongs to the team in its node's tag, while the first unit is its attacker. Each
  // area gets a record of its own, so a test can change one without touching the others.
  template <class T>
  Ref<T> Put(const std::string& team, float lifeTime) {
    const Ref<Node> node = Node::Create("Area", World::Root());
    node->tag = team;
    const Ref<T> area = node->Add<T>();
    area->attackAttribute = std::make_shared<AttackAttribute>();
    AttackAttribute& record = *area->attackAttribute;
    record.attacker = units.front();
    // With both values equal, a critical hit makes no difference.
    record.damage = record.criticalDamage = 100;
    record.attackRange = 3;
    record.lifeTime = lifeTime;
    record.functionInterval = 0.5f;
    return area;
  }

  // In how many frames of the next seconds each unit is hurt.
  std::vector<int> Hits(float seconds) {
    std::vector<int> hits(units.size());
    for (const float end = Time::Now() + seconds; Time::Now() < end; RunFrames()) {
      // Health is put back after each look, so nobody wears down, and several blows within one
      // frame count as one.
      for (size_t i = 0; i < units.size(); ++i) hits[i] += std::exchange(units[i]->currentHP, dummyHp) < dummyHp;
    }
    return hits;
  }

  Unit Post(const std::string& team, Vec3 at) {
    const Unit unit = Dummy("Goblin", team, at);
    unit->isSuperSkillAttacking = true;
    unit->SetEnableControl(false);
    return unit;
  }

  std::vector<Unit> units{Post(keys::MyTeam, {0, 0, -2}), Post(keys::MyTeam, {0, 0, 2}),
                          Post(keys::EnemyTeam, {2.9f, 0, 0}), Post(keys::EnemyTeam, {-3, 0, 0})};
};

TEST_F(DamageObjectsTest, AnExplosionHitsEnemiesInRangeOnceAndASoloOneAllButItsAttacker) {
  const auto explosion = Put<ExplosionDamage>(keys::MyTeam, 1);
  // The unit at 2.9 is hit and the one at exactly 3 is not, so the range excludes its edge.
  EXPECT_THAT(Hits(0.9f), ElementsAre(0, 0, 1, 0));
  EXPECT_TRUE(explosion);
  // The Solo tag matches no unit's team, so the ally is hit as well and the attacker alone is
  // spared among those in range.
  Put<ExplosionDamage>(keys::Solo, 1);
  EXPECT_THAT(Hits(0.3f), ElementsAre(0, 1, 1, 0));
  EXPECT_FALSE(explosion);
}

TEST_F(DamageObjectsTest, AnExplosionWithoutARecordOrAnAttackerHitsNobodyAndStillGoes) {
  const auto blank = Put<ExplosionDamage>(keys::MyTeam, 1);
  const auto orphan = Put<ExplosionDamage>(keys::MyTeam, 1);
  // Both are stripped before a frame has run, so neither explosion ever acts with a complete
  // record.
  blank->attackAttribute = nullptr;
  orphan->attackAttribute->attacker = {};
  EXPECT_THAT(Hits(1.2f), ElementsAre(0, 0, 0, 0));
  EXPECT_FALSE(blank || orphan);
}

TEST_F(DamageObjectsTest, PoisonPulsesAtOnceAndThenEachSecondOfItsLife) {
  const auto poison = Put<PoisonArea>(keys::MyTeam, 3);
  poison->Init();
  // The pulses come at 0, 1 and 2 seconds, with none at 3, when the life ends. The record's
  // interval of 0.5 plays no part here.
  EXPECT_THAT(Hits(3.3f), ElementsAre(0, 0, 3, 0));
  EXPECT_FALSE(poison);
}

TEST_F(DamageObjectsTest, ABlackHolePulsesAfterEachIntervalOfItsLife) {
  const auto hole = Put<BlackHollMissile>(keys::MyTeam, 2.8f);
  hole->Init();
  // With an interval of 0.5 the pulses come at 0.5, 1, 1.5, 2 and 2.5 seconds; the next would be
  // at 3, after the life of 2.8.
  EXPECT_THAT(Hits(3.3f), ElementsAre(0, 0, 5, 0));
  EXPECT_FALSE(hole);
}

TEST_F(BattleTest, AProbeIsBlockedByAnObstacleOnlyAndStartsWalkableWhenReused) {
  const auto probe = Instantiate(Template{"RunAwayTrigger"})->Get<RunAwayTrigger>();
  RunFrames(2);
  EXPECT_TRUE(probe->walkableArea);
  Make(R"(<node layer="Collider"><BoxCollider size="2 2 2"/></node>)");
  RunFrames(2);
  EXPECT_FALSE(probe->walkableArea);
  // The obstacle is still there and no frame runs before the check, so it is init that resets the
  // flag.
  probe->init({}, 1);
  EXPECT_TRUE(probe->walkableArea);
}

TEST_F(BattleTest, ADangerAreaWarnsTheSteeredHeroOnlyWithAutomaticSkills) {
  for (const bool isAutoSkill : {false, true}) {
    // A new battle for each setting keeps warnings of the first round out of the second; the hero
    // has to be made again after it.
    Reopen(1);
    const Unit hero = Dummy("Leon", keys::MyTeam);
    Select(hero);
    ControlManager::instance->isAutoSkill = isAutoSkill;
    bool hasProbed = false;
    // A hero now and then reacts too slowly, so it gets several warnings.
    for (int warning = 0; warning < 5 && !hasProbed; ++warning) {
      const auto marker = Instantiate(Template{"JavelinRainArea"})->Get<DangerArea>();
      // Without automatic skills this waits out the full second in each of the five rounds, as the
      // list must stay empty.
      hasProbed = RunUntil([&] { return !hero->runAwayTriggers.empty(); }, 1);
      marker->node().Destroy();
    }
    EXPECT_EQ(hasProbed, isAutoSkill);
  }
}

}  // namespace
