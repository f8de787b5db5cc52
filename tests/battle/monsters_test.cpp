// The monsters that have a class of their own, each by what it does to those around it.
#include "battle/roster/characters/monsters/ent.hpp"
#include "battle/roster/characters/monsters/gnolljavelin.hpp"
#include "battle/roster/characters/monsters/prism_up.hpp"
#include "battle/roster/characters/monsters/wraith.hpp"
#include "battle/roster/characters/monsters/zombie.hpp"
#include "battle/roster/field/structures.hpp"
#include "engine/animation/animator.hpp"
#include "engine/navigation/nav_agent.hpp"
#include "engine/render/mesh.hpp"
#include "tests/support/battle_test.hpp"

namespace {

using testing::ElementsAre;
using testing::FloatNear;
using testing::IsEmpty;
using Times = std::vector<float>;

auto About(float seconds) { return FloatNear(seconds, 0.1f); }

// Most tests post targets that hold their place, let one monster use one attack, and compare the
// times at which the targets lose HP. Those times count from the call of HitTimes, not from the
// start of the attack, so time run beforehand has to be subtracted.
class MonsterTest : public BattleTest {
 protected:
  // Stands still, whatever hits it.
  Unit Post(Vec3 at, const std::string& team = keys::MyTeam) {
    const Unit unit = Dummy("Goblin", team, at);
    unit->isSuperSkillAttacking = true;
    return unit;
  }

  // Uses one attack from the origin, and then stays idle.
  template <class T = MonsterFSM>
  Ref<T> Cast(std::string_view name, AttackIndex index = AttackIndex::Skill1Attack) {
    const Unit unit = Dummy(name, keys::EnemyTeam);
    // The attack must start before control is taken away. It then runs to its end, and the unit
    // cannot choose another one that would add hits of its own.
    unit->ChangeAttackState(State::Attack, index);
    unit->SetEnableControl(false);
    return unit.As<T>();
  }

  // When each of the units loses HP in the next seconds.
  std::vector<Times> HitTimes(const std::vector<Unit>& units, float seconds) {
    // HP is refilled before each frame, so any loss seen after it belongs to that frame and no
    // target dies of the sum. Two hits within one frame count as one.
    std::vector<Times> times(units.size());
    for (const float start = Time::Now(); Time::Now() - start < seconds;) {
      for (const Unit& unit : units) unit->currentHP = dummyHp;
      RunFrames();
      for (size_t i = 0; i < units.size(); ++i) {
        if (units[i]->currentHP < dummyHp) times[i].push_back(Time::Now() - start);
      }
    }
    return times;
  }

  // The search starts at the world's root, so it finds javelins whether they are in flight or
  // stuck in the ground.
  static std::vector<Ref<Node>> Javelins() {
    std::vector<Ref<Node>> found;
    for (const auto& javelin : World::Root().GetAllBelow<Javelin>()) found.emplace_back(javelin->node());
    return found;
  }

  // Builds by hand the tree that the triggers expect: the collider's node sits beside the particle
  // and below the node with the ground mesh, as the triggers reach both by their relative place.
  // The damage comes from the king's first attack, and the delay is in seconds.
  template <class Trigger>
  Ref<Trigger> Roots(const Unit& king, float delay) {
    const auto roots = Make(R"(<Mesh shape="plane"/><node name="ShowSprite"><Mesh shape="plane"/></node>
        <node name="EntKingAttack3Particle" hidden="true"/>
        <node><SphereCollider radius="2"/><Animator clips="Effects" defaultClip="Spin" enabled="false"/><)" +
                            std::string(Trigger::describedName) + "/></node>");
    const auto trigger = roots->template GetBelow<Trigger>();
    trigger->Init(king->monsterAttack->attackCase[0]->attackAttributes[0], delay);
    return trigger;
  }
};

// There is no laser yet at 1.7 s. Between 1.7 s and 3 s it appears, points along x at the hero and
// hits four times. Any change of state has to take it away, not just the end of the attack.
TEST_F(MonsterTest, APrismsLaserLastsFromItsChargeToItsNextState) {
  const Unit hero = Post({5, 0, 0});
  const auto prism = Cast<PrismUp>("PrismUp");
  RunSeconds(1.7f);
  EXPECT_FALSE(prism->laserEffectCopy);
  EXPECT_EQ(HitTimes({hero}, 1.3f)[0].size(), 4);
  ASSERT_TRUE(prism->laserEffectCopy);
  EXPECT_NEAR(prism->laserEffectCopy->forward().x, 1, 0.01);
  prism->SetState(State::Idle);
  RunFrames();
  EXPECT_FALSE(prism->laserEffectCopy);
}

// The prism dies at 1 s, before its laser is out, so a step still waiting in the charge must not
// create one afterwards.
TEST_F(MonsterTest, APrismThatDiesWhileChargingLeavesNoLaser) {
  Post({5, 0, 0});
  const auto prism = Cast<PrismUp>("PrismUp");
  RunSeconds(1);
  prism->SetState(State::Die);
  RunSeconds(1);
  EXPECT_FALSE(prism->laserEffectCopy);
}

// The ally stands close to the path and must stay unhurt. The leap covers about 1.9 of the 3 units
// and ends 1.1 short of the hero.
TEST_F(MonsterTest, AZombieLeapsAtAnEnemyAndBitesItThreeTimes) {
  const Unit hero = Post({3, 0, 0}), ally = Post({2.5f, 0, 1.5f}, keys::EnemyTeam);
  const auto zombie = Cast<Zombie>("Zombie");
  RunFrames(3);
  // The attack goes on cooldown when it begins, not when it lands.
  EXPECT_FALSE(zombie->monsterAttack->attackCase[1]->enableAttack);
  EXPECT_THAT(HitTimes({hero, ally}, 3.1f),
              ElementsAre(ElementsAre(About(2.32f), About(2.62f), About(2.84f)), IsEmpty()));
  EXPECT_NEAR(zombie->DistanceTo(*hero), 1.1, 0.1);
  const Ref<Node> bite = zombie->_effect2Obj;
  // The bite effect hangs on the victim, so it would outlive the zombie if the zombie did not
  // remove it on dying.
  EXPECT_EQ(bite->parent(), &hero->node());
  zombie->SetState(State::Die);
  RunFrames(3);
  EXPECT_FALSE(bite);
}

// At 1.15 the hero is already about as near as a leap would end, so the bites must not depend on
// the zombie covering any distance.
TEST_F(MonsterTest, AZombieBitesAnEnemyThatItAlreadyTouches) {
  const Unit hero = Post({1.15f, 0, 0});
  Cast("Zombie");
  EXPECT_EQ(HitTimes({hero}, 3.1f)[0].size(), 3);
}

// A hero 8 units away is out of reach. The leap then goes straight ahead for about 2.6 units and
// no bite follows.
TEST_F(MonsterTest, AZombieThatFindsNobodyLeapsAhead) {
  const Unit hero = Post({8, 0, 0});
  const Unit zombie = Cast("Zombie");
  EXPECT_THAT(HitTimes({hero}, 3.1f)[0], IsEmpty());
  EXPECT_NEAR(zombie->position().x, 2.6, 0.15);
}

TEST_F(MonsterTest, AZombieCancelledWhileSearchingLeapsButDoesNotBite) {
  const Unit hero = Post({3, 0, 0});
  const Unit zombie = Cast("Zombie");
  const Vec3 size = zombie->boxCollider->size;
  // The search shows as a changed box collider, so the test waits for that instead of a fixed
  // time. Cancelling has to put the old size back, or the zombie would stay too easy or too hard
  // to touch.
  ASSERT_TRUE(RunUntil([&] { return zombie->boxCollider->size != size; }, 2.1f));
  zombie->SkillCancel();
  EXPECT_THAT(HitTimes({hero}, 1.2f)[0], IsEmpty());
  EXPECT_NEAR(zombie->DistanceTo(*hero), 1.1, 0.1);
  EXPECT_EQ(zombie->boxCollider->size, size);
}

TEST_F(MonsterTest, AWraithMarksItsLaneAndThenHitsEachEnemyInItOnce) {
  // The first two stand in the lane, the second of them 1.5 off its middle. The third is in it too
  // but on the wraith's own side, and the fourth, 4 units off, is outside.
  const std::vector units{Post({3, 0, 0}), Post({7.5f, 0, 1.5f}), Post({5, 0, -1.5f}, keys::EnemyTeam),
                          Post({5, 0, 4})};
  for (const Unit& unit : units) unit->SetEnableControl(false);  // or they would leave the lane
  const auto wraith = Cast<Wraith>("Wraith");
  // For the first 1.25 s the lane is only marked. The rush comes after that and ends near x = 8,
  // with the mark and the effect gone.
  EXPECT_THAT(HitTimes(units, 1.25f), testing::Each(IsEmpty()));
  EXPECT_TRUE(wraith->_wraithShowAttack);
  EXPECT_THAT(HitTimes(units, 3.3f), ElementsAre(testing::SizeIs(1), testing::SizeIs(1), IsEmpty(), IsEmpty()));
  EXPECT_NEAR(wraith->position().x, 8, 0.3);
  EXPECT_FALSE(wraith->_wraithShowAttack || wraith->_effect2Obj || wraith->isRushAttacking);
}

// At 1.5 s the rush is under way. The obstacle's near face is at 5 - 0.5 = 4.5, and the cancel
// comes at that moment, so both cases end between 2 and 5 rather than at 8.
TEST_F(MonsterTest, AnInterruptedRushStopsAndRestoresTheWraith) {
  for (const bool byObstacle : {true, false}) {
    Reopen(1);
    Post({8, 0, 0})->SetEnableControl(false);
    if (byObstacle) Make(R"(<node tag="Collider" layer="Collider" pos="5 0 0"><BoxCollider size="1 4 4"/></node>)");
    const auto wraith = Cast<Wraith>("Wraith");
    const Vec3 size = wraith->boxCollider->size;
    RunSeconds(1.5f);
    if (!byObstacle) wraith->SkillCancel();
    RunSeconds(1.2f);
    EXPECT_THAT(wraith->position().x, FloatNear(3.5f, 1.5f)) << byObstacle;
    EXPECT_EQ(wraith->boxCollider->size, size);
    EXPECT_FALSE(wraith->_effect2Obj || wraith->isRushAttacking);
  }
}

// The sweep remembers whom it has hit only while they touch it. Two frames far away are enough to
// be forgotten, so coming back costs HP a second time.
TEST_F(MonsterTest, AUnitThatComesBackIntoTheSweepIsHitAgain) {
  const Unit enemy = Post({3, 0, 0});
  enemy->SetEnableControl(false);
  const auto wraith = Cast<Wraith>("Wraith");
  ASSERT_TRUE(RunUntil([&] { return enemy->currentHP < dummyHp; }, 2));
  enemy->node().SetPosition({3, 0, 30});
  RunFrames(2);
  enemy->node().SetPosition(wraith->position());
  EXPECT_THAT(HitTimes({enemy}, 0.2f)[0], testing::SizeIs(1));
}

TEST_F(MonsterTest, ARecastLetsTheSweepRunOnAndTheLaneKeepsItsOwnSize) {
  const auto wraith = Cast<Wraith>("Wraith");
  RunSeconds(1.5f);
  ASSERT_TRUE(wraith->isRushAttacking);
  const Vec3 before = wraith->position();
  // The scale is doubled before the recast, so a mark that took over its owner's size would show
  // it here.
  wraith->node().SetLocalScale(Vec3(2));
  AttackCasePtr rush = wraith->monsterAttack->Case(AttackIndex::Skill1Attack);
  wraith->OverideAttack(rush, {}, Vec3(0));
  ASSERT_TRUE(wraith->_wraithShowAttack);
  EXPECT_THAT(wraith->_wraithShowAttack->scale().x, FloatNear(1, 0.01f));

  // The recast must neither stop the running sweep nor remove the new mark: the wraith still
  // covers more than 2 units in half a second.
  RunSeconds(0.5f);
  EXPECT_GT(Distance(wraith->position(), before), 2);
  EXPECT_TRUE(wraith->isRushAttacking);
  EXPECT_TRUE(wraith->_wraithShowAttack);
}

TEST_F(MonsterTest, TheSweepsEffectsKeepTheirOwnSizeOnScaledUnits) {
  const Unit enemy = Post({3, 0, 0});
  enemy->SetEnableControl(false);
  enemy->node().SetLocalScale(Vec3(2));
  const auto wraith = Cast<Wraith>("Wraith");
  // If the wraith had a scale of 1, the checks on its effect would pass without proving anything.
  ASSERT_NE(wraith->node().scale().x, 1);
  ASSERT_TRUE(RunUntil([&] { return enemy->currentHP < dummyHp; }, 2));
  ASSERT_TRUE(wraith->_effect2Obj);
  // An effect hung on a scaled unit has to undo its parent's scale: on the enemy of scale 2 it
  // needs a local scale of 0.5 to measure 1 in the world. Its local height remains 1.
  EXPECT_THAT(wraith->_effect2Obj->scale().x, FloatNear(1, 0.01f));
  EXPECT_THAT(wraith->_effect2Obj->localPosition().y, FloatNear(1, 0.01f));
  const Ref<Node> chill = enemy->node().Find("WraithChill");
  ASSERT_TRUE(chill);
  EXPECT_THAT(chill->scale().x, FloatNear(1, 0.01f));
  EXPECT_THAT(chill->localPosition().y, FloatNear(1, 0.01f));
}

TEST_F(MonsterTest, AJavelinHitsOnceOnItsWayDownAndSparesItsOwnSide) {
  const Unit hero = Post({6, 0, 0}), ally = Post({4.6f, 0, 0}, keys::EnemyTeam);
  const Unit gnoll = Dummy("Gnolljavelin", keys::EnemyTeam);
  // The target must be known before the attack state begins, which is why Cast is not used here.
  gnoll->SetNearestEnemy(hero);
  gnoll->ChangeAttackState(State::Attack, AttackIndex::DefaultAttack);
  gnoll->SetEnableControl(false);
  EXPECT_THAT(HitTimes({hero, ally}, 2), ElementsAre(ElementsAre(FloatNear(1.35f, 0.15f)), IsEmpty()));
  // A javelin that hits is used up, unlike those that stick in the ground in the next test.
  EXPECT_THAT(Javelins(), IsEmpty());
}

TEST_F(MonsterTest, ARainOfSevenJavelinsSticksInTheMarkedSquareAndFades) {
  const Unit hero = Post({6, 0, 0});
  const auto gnoll = Cast<Gnolljavelin>("Gnolljavelin");
  RunFrames(2);
  EXPECT_NEAR(gnoll->_showAttackRange->position().x, 6, 0.01);
  EXPECT_NEAR((gnoll->_showAttackRange->GetBelow<Mesh>()->node().rotation() * Axis::up).y, 1, 0.01);
  // The square is fixed once it is marked, so the rain falls there even though its target is gone.
  hero->ForceDestroy();
  RunSeconds(2.7f);
  EXPECT_FALSE(gnoll->_showAttackRange);
  ASSERT_EQ(Javelins().size(), 7);
  for (const auto& javelin : Javelins()) {
    // The square reaches 2 units to each side of the mark at (6, 0, 0). A forward.y below -0.5
    // means that the javelin points more than 30 degrees downwards.
    EXPECT_NEAR(javelin->position().x, 6, 2);
    EXPECT_NEAR(javelin->position().y, 0.24, 0.01);
    EXPECT_NEAR(javelin->position().z, 0, 2);
    EXPECT_LT(javelin->forward().y, -0.5);
  }
  RunSeconds(3);
  EXPECT_THAT(Javelins(), IsEmpty());
}

TEST_F(MonsterTest, AnEntBombBlinksAndHitsAllAroundItThreeSecondsAfterTheToss) {
  for (const bool losesTarget : {false, true}) {
    Reopen(1);
    // The neighbour is sqrt(0.5² + 1.2²) = 1.3 from the target and is caught by the blast. The one
    // 6 units away is not.
    const Unit target = Post({5, 0, 0}), beside = Post({5.5f, 0, 1.2f}), afar = Post({5, 0, 6});
    Cast("Ent");
    ASSERT_TRUE(RunUntil([] { return bool(World::Find<EntBomb>()); }, 2));
    const auto body = World::Find<EntBomb>()->node().GetBelow<Model>();
    // The bomb is already in the air, so losing its target must change neither its blinking nor
    // its blast.
    if (losesTarget) target->ForceDestroy();
    ASSERT_TRUE(RunUntil([&] { return body->color != Colors::white; }, 2.3f));
    EXPECT_THAT(HitTimes({beside, afar}, 1.5f), ElementsAre(ElementsAre(FloatNear(0.95f, 0.15f)), IsEmpty()));
    EXPECT_FALSE(body);
  }
}

TEST_F(MonsterTest, StrikingRootsHitAnEnemyOnEachEntryWhileTheirKingExists) {
  const Unit king = Dummy("EntKing", keys::EnemyTeam, {-9, 0, 0});
  const Unit hero = Post({1, 0, 0}), ally = Post({-1, 0, 0}, keys::EnemyTeam);
  const auto roots = Roots<EntKingAttack3Trigger>(king, 0.3f);
  // The delay of 0.3 s lies within these 0.5 s. The hero stands inside the collider's radius of 2
  // all the time and is still hit just once.
  EXPECT_THAT(HitTimes({hero, ally}, 0.5f), ElementsAre(testing::SizeIs(1), IsEmpty()));
  EXPECT_TRUE(roots->node().Find("../EntKingAttack3Particle")->IsShown());
  EXPECT_FALSE(roots->node().parent()->Get<Mesh>()->IsEnabled());
  EXPECT_FALSE(roots->Get<Animator>()->CurrentClip().empty());

  // Three frames outside let the collider notice that the hero has left, so the return counts as a
  // new entry.
  const auto hitsOnReturning = [&] {
    hero->node().SetPosition({6, 0, 0});
    RunFrames(3);
    hero->node().SetPosition({1, 0, 0});
    return HitTimes({hero}, 0.5f)[0].size();
  };
  EXPECT_EQ(hitsOnReturning(), 1);
  EXPECT_FALSE(roots->node().Find("../EntKingAttack3Particle")->IsShown());
  // The roots stay in place but need their king to do damage.
  king->ForceDestroy();
  EXPECT_EQ(hitsOnReturning(), 0);
}

TEST_F(MonsterTest, GrabbingRootsPinAndSqueezeOneOfThoseWhoTouchThem) {
  const Unit king = Dummy("EntKing", keys::EnemyTeam, {-9, 0, 0});
  const std::vector heroes{Post({1.8f, 0, 0}), Post({-1.8f, 0, 0}), Post({0, 0, 1.8f})};
  Roots<EntKingAttack4Trigger>(king, 0);
  // All three touch the roots at 1.8 of a radius of 2, and any one of them may be caught, so the
  // order is left open. The victim is squeezed every 0.8 s and held at the centre, which the count
  // below confirms.
  EXPECT_THAT(HitTimes(heroes, 2),
              testing::UnorderedElementsAre(ElementsAre(About(0.1f), About(0.9f), About(1.7f)), IsEmpty(), IsEmpty()));
  EXPECT_EQ(std::ranges::count_if(heroes, [](const Unit& hero) { return Length(hero->position()) < 0.1f; }), 1);
}

TEST_F(MonsterTest, AgniBurnsNearEnemiesEachSecondAndOnceMoreAfterHisFall) {
  // The fire reaches about 5 units: 4.9 is burnt and 5.01 is not. The first burn comes after 3 s,
  // then one each second.
  const std::vector units{Post({4.9f, 0, 0}), Post({-5.01f, 0, 0}), Post({0, 0, 2}, keys::EnemyTeam)};
  const Unit agni = Dummy("Agni", keys::EnemyTeam);
  EXPECT_THAT(HitTimes(units, 4.5f), ElementsAre(ElementsAre(About(3), About(4)), IsEmpty(), IsEmpty()));
  // 4.5 s have passed, so the burn due at 5 s comes 0.5 s into this call. It is the last one.
  agni->currentHP = 0;
  EXPECT_THAT(HitTimes(units, 3)[0], ElementsAre(About(0.5f)));
}

TEST_F(MonsterTest, AgniOnDisplayInTheLobbyBurnsNobody) {
  const Unit near = Post({1, 0, 0});
  SetMode(Definition::Mode::MainScene);
  // The mode at the moment of placing decides. Agni stays harmless after the switch back to Stage,
  // although burns would be due at 3 s and 4 s.
  Place("Agni", keys::EnemyTeam);
  SetMode(Definition::Mode::Stage);
  EXPECT_THAT(HitTimes({near}, 4.5f)[0], IsEmpty());
}

TEST_F(MonsterTest, ATrainerCallsHisDogAndOrdersItAboutUntilItDies) {
  Post({25, 0, 0});
  const Unit trainer = Enemy("GoblinTrainer", Vec3(0));
  ASSERT_TRUE(RunUntil([&] { return bool(trainer->summonMonsterFSM); }, 1));
  const Unit dog = trainer->summonMonsterFSM;
  EXPECT_EQ(dog->monsterId, IdOf("GoblinDog"));
  RunSeconds(1);

  const AttackCasePtr order = trainer->monsterAttack->Case(AttackIndex::Skill1Attack);
  trainer->ChangeAttackState(State::Attack, AttackIndex::Skill1Attack);
  // The order goes on cooldown at once, but the dog gets it only later in the trainer's attack,
  // between 0.9 s and 1.15 s.
  RunSeconds(0.9f);
  EXPECT_FALSE(order->enableAttack);
  EXPECT_NE(dog->state(), State::Attack);
  RunSeconds(0.25f);
  EXPECT_EQ(dog->onAttackIndex, AttackIndex::Skill1Attack);

  dog->SetState(State::Die);
  RunFrames(2);
  // Without a dog the order's ratio is 0.
  EXPECT_EQ(order->ratio, 0);
}

TEST_F(MonsterTest, ATowerGuardShootsFromItsSpotAndNeverWalks) {
  const Unit guard = Tower::SpawnMonster(Template{"TowerGuardAloft"}, 500, {0, 2.6f, 0});
  const Unit hero = Post({9.3f, 0, 0});
  // A chase turns straight into idling but still finds the enemy. With the height of 2.6 the hero
  // is sqrt(9.3² + 2.6²) = 9.7 away and out of range, and after the warp 5.6.
  guard->SetState(State::Chase);
  EXPECT_EQ(guard->state(), State::Idle);
  EXPECT_EQ(guard->NearestEnemy(), hero);
  EXPECT_THAT(HitTimes({hero}, 4)[0], IsEmpty());
  hero->navMeshAgent->Warp({5, 0, 0});
  EXPECT_THAT(HitTimes({hero}, 6)[0], testing::Not(IsEmpty()));
  EXPECT_EQ(guard->position(), Vec3(0, 2.6f, 0));
}

}  // namespace
