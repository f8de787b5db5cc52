/*
 * Sets a hero's attack code against dummies that stand still and reads from their lost health who
 * was hit and how often. The fixture first measures what one plain blow costs, and Hits divides by
 * that, giving one count per target in the order the targets were added. Tests fill the hero's
 * first skill with damage records, with or without a missile template, start it directly or
 * through the hero's state, and let frames run before they look. Clear empties the field where a
 * test starts over with new targets.
 */
#include "battle/roster/missiles/missile.hpp"
#include "battle/stage/hud/hp_bar.hpp"
#include "battle/units/monster_attack.hpp"
#include "engine/render/mesh.hpp"
#include "tests/support/battle_test.hpp"

using testing::ElementsAre;

namespace {

// A hero at the origin, facing +z, whose first skill each test makes up.
class AttackTest : public BattleTest {
 protected:
  AttackTest() {
    // Positions in the tests count on this direction. The assignment after it replaces the whole
    // attack case, so none of the hero's own records or costs stay behind.
    hero->node().SetRotation(noRotation);
    *skill = {.attackIndex = AttackIndex::Skill1Attack, .clipName = "Skill1", .attackableRange = 12};
    // One blow of the standard 100 damage shows what it really takes off, so the tests need not
    // know how damage is worked out.
    Strike(Target({9, 0, 9}), AddRecord());
    perHit = dummyHp - targets[0]->currentHP;
    // The measuring dummy would otherwise hold index 0 in the counts of each test.
    Clear();
  }

  // The reference is to the shared record, not to the vector's slot, so it stays good while more
  // records are added.
  AttackAttribute& AddRecord() {
    auto& record = *skill->attackAttributes.emplace_back(std::make_shared<AttackAttribute>());
    record.damage = 100;
    record.damageType = Definition::DamageType::Etc;
    record.attacker = hero;
    return record;
  }

  // The template is named after the number of records so far: six missiles on one skill become
  // Shot0 to Shot5. After Clear the count restarts, and Shot0 is mounted again with the next
  // component.
  AttackAttribute& AddMissile(const std::string& component) {
    const std::string name = "Shot" + std::to_string(skill->attackAttributes.size());
    Mount("<template name='" + name + "'><SphereCollider radius='0.3'/>" + component + "</template>");
    skill->attackType = AttackType::Missile;
    AttackAttribute& record = AddRecord();
    record.effectObject = {name};
    record.effectPosition = ParentTransform::Spine;
    record.attackRange = 1.5f;
    // Waits of 3.2 seconds in the tests are there to outlast this.
    record.lifeTime = 3;
    return record;
  }

  // Stands still and takes what comes.
  Unit Target(Vec3 at, const std::string& team = keys::EnemyTeam) {
    const Unit unit = Dummy("Goblin", team, at);
    unit->isSuperSkillAttacking = true;
    targets.push_back(unit);
    return unit;
  }

  void Shoot(const Unit& at) { hero->Start(hero->monsterAttack->GenerateEffect(skill, {at, {}, at->position()})); }

  // Health is not restored between calls, so these are running totals. The division drops any part
  // of a hit.
  std::vector<int> Hits() const {
    std::vector<int> hits;
    hits.reserve(targets.size());
    for (const Unit& unit : targets) hits.push_back((dummyHp - unit->currentHP) / perHit);
    return hits;
  }

  void Clear() {
    for (const Unit& unit : std::exchange(targets, {})) {
      unit->Unregister();
      unit->ForceDestroy();
    }
    skill->attackAttributes.clear();
    RunFrames();
  }

  Unit hero = Dummy("Leon", keys::MyTeam);
  // Members are initialised in the order of declaration, so hero has to stay above this one.
  AttackCasePtr skill = hero->monsterAttack->attackCase.at(1);
  std::vector<Unit> targets;
  int perHit = 0;
};

}  // namespace

TEST_F(AttackTest, ASwingHitsItsFanAndWhoeverIsVeryClose) {
  AddRecord().attackRange = 4;
  // In turn: ahead and in range; 3.16 away but about 72 degrees to the side; close behind; farther
  // behind; ahead but beyond the range of 4.
  for (const Vec3& at : {Vec3(0, 0, 3), Vec3(3, 0, 1), Vec3(0, 0, -1.1f), Vec3(0, 0, -3), Vec3(0, 0, 5)}) Target(at);
  // This ally stands well inside the fan, so its team alone spares it.
  Target({1, 0, 2}, keys::MyTeam);
  hero->monsterAttack->DamageToMonsters(Vec3(0), skill->attackAttributes[0], *skill);
  EXPECT_THAT(Hits(), ElementsAre(1, 0, 1, 0, 0, 0));
}

TEST_F(AttackTest, DelaysAddUpAndTheEndOfTheClipCutsOffTheRest) {
  // Each delay counts from the hit before, so the hits fall due at 0.2, 0.5 and 5.5 seconds, the
  // last one after the clip has ended.
  for (const float delay : {0.2f, 0.3f, 5.f}) AddRecord().delayDamageTime = delay;
  skill->needSp = 30;
  hero->SetCurrentSp(50);
  hero->nearestEnemy = Target({0, 0, 2});
  Select(hero);
  hero->attackIndex = AttackIndex::Skill1Attack;
  hero->attackTargetType = AttackTargetType::Enemy;
  hero->SetState(State::Attack);

  RunSeconds(0.4f);
  EXPECT_THAT(Hits(), ElementsAre(1));
  EXPECT_FALSE(skill->enableAttack);
  // 50 less the cost of 30 leaves 20.
  EXPECT_NEAR(hero->CurrentSp(), 20, 3);
  RunSeconds(6);
  EXPECT_THAT(Hits(), ElementsAre(2));
  EXPECT_EQ(hero->state(), State::Idle);
}

TEST_F(AttackTest, ARestartedCoolDownCountsFromTheRestart) {
  MonsterAttack& attack = *hero->monsterAttack;
  const float coolTime = attack.monsterAttribute->attackCoolTimes[1];
  EXPECT_LT(attack.RemainAttackCoolTime(1), 0);
  attack.StartAttackCool(AttackIndex::Skill1Attack, true);
  RunSeconds(1);
  attack.StartAttackCool(AttackIndex::Skill1Attack, true);
  // This is half a second past the end of the first cool-down, and half a second short of the
  // restarted one.
  RunSeconds(coolTime - 0.5f);
  EXPECT_FALSE(skill->enableAttack);
  // Zero means that less than a second is left; a value below zero, as at the start, means that no
  // cool-down is running.
  EXPECT_EQ(attack.RemainAttackCoolTime(1), 0);
  RunSeconds(0.6f);
  EXPECT_TRUE(skill->enableAttack);
}

TEST_F(AttackTest, AChargeIsReleasedByTheAiAndLapsesInAHandThatNeverLetsGo) {
  AddRecord();
  skill->skillUseKind = SkillUseKind::PointAreaCharge;
  skill->chargeAttackClipName = "Attack1";
  skill->needSp = 40;
  const Unit target = Target({0, 0, 2});
  const auto use = [&] {
    hero->SetCurrentSp(40);
    hero->SetNetState(State::Attack);
    hero->EnterAttackState({Vec3(0), target->myIndex, skill->attackIndex, 0, false, {}, AttackTargetType::Enemy});
  };

  Select(hero);
  // Stands for the finger that stays down on the skill button.
  ControlManager::instance->isDragMode = true;
  use();
  RunSeconds(3.1f);
  EXPECT_THAT(Hits(), ElementsAre(0));
  EXPECT_LT(hero->CurrentSp(), 10);

  // With nobody selected the hero is left to the AI. Drag mode is still on and must not hold this
  // charge back.
  Select({});
  use();
  RunSeconds(0.9f);
  EXPECT_THAT(Hits(), ElementsAre(0));
  RunSeconds(0.3f);
  EXPECT_THAT(Hits(), ElementsAre(1));
}

TEST_F(AttackTest, AChargeThatIsCutShortTakesItsBarAlong) {
  skill->skillUseKind = SkillUseKind::PointAreaCharge;
  hero->SetNetState(State::Attack);
  hero->EnterAttackState({.attackIndex = skill->attackIndex});
  RunSeconds(0.3f);
  const Ref<Node> bar = hero->hpBar->node().Find("Charge");
  EXPECT_TRUE(bar->IsShown());
  // No frame runs before the next check, so the bar has to vanish within the change of state
  // itself.
  hero->SetState(State::OnDamage);
  EXPECT_FALSE(bar->IsShown());
}

TEST_F(AttackTest, TheMarkOfABlastShowsAgainWhenItsPoolReusesIt) {
  for (int use = 0; use < 2; ++use) {
    Missile::ShowAttackRange(Vec3(0));
    const Ref<Mesh> mark = World::Find("PreviousAttackArc")->GetBelow<Mesh>();
    // On the second pass this would be 0 if the reused mark kept the alpha it had faded to.
    EXPECT_EQ(mark->color.a, 1);
    RunSeconds(0.5f);
    EXPECT_EQ(mark->color.a, 0);
  }
}

TEST_F(AttackTest, AnAnchorIsLookedForOnItsRigsPathsBeforeItsNameIsSearched) {
  // The right hand exists twice, and the one under Sword comes first in the tree. The left hand
  // exists under Sword alone, and the head lies below a hidden node.
  const Ref<Node> body = Make(R"(<node name="Body">
    <node name="Sword"><node name="Bip001 R Hand"/><node name="Bip001 L Hand"/></node>
    <node name="Transform"><node name="Bip001"><node name="Bip001 Pelvis"><node name="Bip001 Spine">
      <node name="Bip001 R Clavicle"><node name="Bip001 R UpperArm"><node name="Bip001 R Forearm">
        <node name="Bip001 R Hand"/></node></node></node>
      <node name="Bip001 Neck" hidden="true"><node name="Bip001 Head"/></node>
    </node></node></node></node>
    <node name="HeadEffectTr"/>
  </node>)")
                             ->Find("Body");
  const auto at = [&](ParentTransform anchor, const std::string& address = "") {
    // The result is given relative to the body; the extra 1 skips the slash.
    const Ref<Node> found = GlobalMethod::ToEffectPosition(*body, anchor, address);
    return found ? found->Path().substr(body->Path().size() + 1) : "none";
  };
  const std::string spine = "Transform/Bip001/Bip001 Pelvis/Bip001 Spine";
  EXPECT_EQ(at(ParentTransform::RHand), spine + "/Bip001 R Clavicle/Bip001 R UpperArm/Bip001 R Forearm/Bip001 R Hand");
  EXPECT_EQ(at(ParentTransform::Head), spine + "/Bip001 Neck/Bip001 Head");
  EXPECT_EQ(at(ParentTransform::LHand), "Sword/Bip001 L Hand");
  EXPECT_EQ(at(ParentTransform::Pelvis), "Transform/Bip001/Bip001 Pelvis");
  EXPECT_EQ(at(ParentTransform::HeadEffectTr), "HeadEffectTr");
  EXPECT_EQ(at(ParentTransform::None), "Transform");
  EXPECT_EQ(at(ParentTransform::ETC, "Sword/Bip001 R Hand"), "Sword/Bip001 R Hand");
  // An explicit address that leads nowhere gives null, with no search by name to fall back on.
  EXPECT_EQ(at(ParentTransform::ETC, "Sword/Shield"), "none");
}

TEST_F(AttackTest, EachMissileKindHitsWhomItShould) {
  // Aimed at the second of three in a row; the fourth stands beside the second.
  const std::pair<std::string, std::vector<int>> kinds[] = {
      {"<LinearMissile/>", {1, 0, 0, 0}},
      {"<PierceMissile/>", {1, 1, 1, 0}},
      {"<SplashLinearMissile/>", {1, 0, 0, 0}},
      {"<MagicMissile/>", {0, 1, 0, 0}},
      {"<FollowMissile/>", {0, 1, 0, 0}},
      {"<SplashFollowMissile/>", {0, 1, 0, 0}},
      {"<FollowChainMissile maxChainCount='2' chainDistance='3'/>", {0, 2, 0, 1}},
      {"<FollowChainMissile maxChainCount='2' chainDistance='3' isAllowOverlap='false'/>", {0, 1, 0, 1}},
      {"<MeteoMissile/>", {0, 1, 0, 1}},
      {"<ArcMissile moveTime='1.2'/>", {0, 1, 0, 1}},
      {"<SplashToGroundMissile/>", {0, 1, 0, 1}},
      {"<SummonAtGroundDelayDamage delayDamageTime='1'/>", {0, 1, 0, 1}},
      {"<SummonAtGroundDotDamage delayDamageTime='1.2'/>", {0, 3, 0, 3}},
  };
  for (const auto& [component, hits] : kinds) {
    // Neighbours in the row are 4 apart, too far for the blast of 1.5 or the chain distance of 3,
    // while the fourth is just 1.2 from the second. A chain of two therefore goes second, fourth,
    // second, or stops at the fourth when overlap is not allowed.
    for (const Vec3& at : {Vec3(0, 0, 3), Vec3(0, 0, 7), Vec3(0, 0, 11), Vec3(1.2f, 0, 7)}) Target(at);
    AddMissile(component);
    Shoot(targets[1]);
    RunSeconds(3.2f);
    EXPECT_EQ(Hits(), hits) << component;
    EXPECT_FALSE(World::Find<Missile>()) << component;
    Clear();
  }
}

TEST_F(AttackTest, AMissileWhoseAttackerIsGoneHitsNobodyAndEndsWithItsLife) {
  Target({0, 0, 6});
  for (const char* kind : {"<LinearMissile/>", "<PierceMissile/>", "<PierceDotDamageMissile/>", "<LinearThenFollow/>",
                           "<FollowChainMissile/>", "<SplashLinearMissile/>"}) {
    AddMissile(kind).isDestroyOfAttackableRange = true;
  }
  Shoot(targets[0]);
  // The missiles have to be in flight, but not yet at the target, when their attacker goes.
  RunFrames(8);
  hero->node().Destroy();
  RunSeconds(3.2f);
  EXPECT_THAT(Hits(), ElementsAre(0));
  EXPECT_FALSE(World::Find<Missile>());
}

TEST_F(AttackTest, SeveralMissilesFanOutAndALateOneCurvesToItsEnemy) {
  AttackAttribute& record = AddMissile("<LinearMissile/>");
  record.missileCount = 3;
  record.missileSpreadAngle = 60;
  // The three missiles leave at -30, 0 and 30 degrees around the hero's facing, not around the
  // aim, so the target aimed at, at 60 degrees, is missed.
  for (const float yaw : {-30.f, 30.f, 60.f}) Target(FromYaw(yaw) * Vec3(0, 0, 6));
  Shoot(targets[2]);
  RunSeconds(3.2f);
  EXPECT_THAT(Hits(), ElementsAre(1, 1, 0));

  Clear();
  AddMissile("<LinearThenFollow/>");
  // A missile that kept straight on along +z would pass this target 7 to the side.
  Shoot(Target({7, 0, 14}));
  RunSeconds(3);
  EXPECT_THAT(Hits(), ElementsAre(1));
}

TEST_F(AttackTest, AWallStopsAMissileUnlessItsAttackerLeansOnIt) {
  const auto wall = Make("<node name='W' tag='Wall' layer='Wall'><BoxCollider size='4 4 0.2'/></node>")->Find("W");
  AddMissile("<LinearMissile/>");
  Target({0, 0, 8});
  // The blocked shot has to come first: the counts are totals, so they read 0 and then 1.
  for (const float distance : {4.f, 1.2f}) {
    wall->SetPosition({0, 0, distance});
    Shoot(targets[0]);
    RunSeconds(1.5f);
    EXPECT_THAT(Hits(), ElementsAre(distance > 2 ? 0 : 1));
  }
}

TEST_F(AttackTest, AShieldBlocksBasicShotsFromTheFront) {
  AddMissile("<LinearMissile/>");
  skill->isDefaultAttack = true;
  const Unit guard = Target({0, 0, 6});
  guard->haveShield = guard->isBoss = true;
  guard->_state = State::Idle;
  // At 180 degrees the guard faces the hero and blocks; at 0 it shows its back. The blocked shot
  // comes first, as the counts add up.
  for (const float yaw : {180.f, 0.f}) {
    guard->node().SetRotation(FromYaw(yaw));
    Shoot(guard);
    RunSeconds(1);
    EXPECT_THAT(Hits(), ElementsAre(yaw == 0 ? 1 : 0));
  }
}
