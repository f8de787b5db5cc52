// What each hero does that the common unit does not, judged by its effect.
#include "battle/roster/characters/heroes/cario.hpp"
#include "battle/roster/characters/heroes/dryad_flower.hpp"
#include "battle/roster/characters/heroes/ellin.hpp"
#include "battle/roster/characters/heroes/fanta.hpp"
#include "battle/roster/characters/heroes/julien.hpp"
#include "battle/roster/characters/heroes/karman.hpp"
#include "battle/roster/characters/heroes/luke.hpp"
#include "battle/roster/characters/lamb.hpp"
#include "battle/units/monster_movement.hpp"
#include "engine/animation/animator.hpp"
#include "engine/render/mesh.hpp"
#include "engine/render/particles.hpp"
#include "tests/support/battle_test.hpp"

using enum AttackIndex;
using testing::ElementsAre;
using testing::FloatNear;
using testing::Pointwise;

namespace {

constexpr float twoFrames = 0.035f;

// The hero stands at the origin and faces +x. Nobody does anything unbidden, and every hit of the hero's takes 100.
class HeroesTest : public BattleTest {
 protected:
  static constexpr int perHit = 100;

  // Also makes the new unit the one that Use, Swapped, Record and Launch work with, so a second
  // Cast in a test redirects them all.
  template <class T = MonsterFSM>
  Ref<T> Cast(std::string_view name, const std::string& team = keys::MyTeam) {
    hero = Dummy(name, team);
    hero->node().SetRotation(FromYaw(90));
    hero->SetEnableControl(false);
    // All cases are levelled, not just the one under test, because an attack can be swapped for
    // another case on its way.
    for (const AttackCasePtr& used : hero->monsterAttack->attackCase) {
      for (const AttackAttributePtr& record : used->attackAttributes) {
        record->damage = record->criticalDamage = perHit;
        record->damageType = Definition::DamageType::Etc;
      }
    }
    return hero.As<T>();
  }

  // It has no element, and neither staggers nor regenerates.
  Unit Target(Vec3 at, const std::string& team = keys::EnemyTeam, int hp = dummyHp) {
    const Unit unit = Dummy("Goblin", team, at);
    unit->monsterAttribute = &inert;
    unit->currentHP = hp;
    unit->isSuperSkillAttacking = true;
    unit->SetEnableControl(false);
    targets.push_back(unit);
    return unit;
  }

  // Control is on just long enough to enter the attack; left on, the hero could go on to attacks
  // of its own choice.
  void Use(AttackIndex index, const Unit& target = {}) {
    hero->SetEnableControl(true);
    hero->SetCurrentSp(hero->maxSp);
    hero->SetNearestEnemy(target);
    hero->ChangeAttackState(State::Attack, index);
    hero->SetEnableControl(false);
  }

  // The case that an attack would really play.
  AttackIndex Swapped(AttackIndex index, const Unit& target = {}) const {
    // OverideAttack may replace this local pointer, which is how the swap shows. It also sets off
    // the hero's own side effects, so many tests call Swapped for those alone and drop the result.
    AttackCasePtr used = hero->monsterAttack->Case(index);
    hero->OverideAttack(used, target, Vec3(0));
    return used->attackIndex;
  }

  // This is the hero's own record, not a copy: a change made through it holds for later launches
  // by the same hero. A case without records throws.
  AttackAttribute& Record(AttackIndex index) const { return *hero->monsterAttack->Case(index)->attackAttributes.at(0); }

  // Puts the missile of a case into the world at once, without the attack around it.
  template <class T = Missile>
  Ref<T> Launch(AttackIndex index, Vec3 at, const Unit& target = {}) const {
    const AttackCasePtr used = hero->monsterAttack->Case(index);
    const Ref<Node> missile = Instantiate(Record(index).effectObject, at, FromYaw(90));
    // The missile takes its side from the tag, so it has to be set before MissileInit.
    missile->tag = hero->tag();
    hero->monsterAttack->MissileInit(used, used->attackAttributes[0], *missile, {target, {}, at},
                                     used->isDefaultAttack);
    return missile->Get<T>();
  }

  // Counts from the start of the test, not from the last call. The division drops remainders: a
  // loss of 250 reads as 2.
  std::vector<int> Hits() const {
    std::vector<int> hits;
    hits.reserve(targets.size());
    for (const Unit& unit : targets) hits.push_back((dummyHp - unit->currentHP) / perHit);
    return hits;
  }

  // How long from now each change of the unit's HP comes.
  std::vector<float> HpChangeTimes(const Unit& unit, float seconds) {
    // Runs the frames itself, so the battle is `seconds` further on afterwards. Two hits within
    // one frame give one entry, and a hit and a heal that cancel out give none.
    std::vector<float> times;
    for (const float start = Time::Now(); Time::Now() < start + seconds;) {
      const int before = unit->currentHP;
      RunFrames();
      if (unit->currentHP != before) times.push_back(Time::Now() - start);
    }
    return times;
  }

  // The number of changes has to match too, so one extra or missing hit fails even when the rest
  // are on time.
  static auto Near(const std::vector<float>& times) { return Pointwise(FloatNear(twoFrames), times); }
  // The wall is 0.4 thick and centred on x, so Wall(4) begins at 3.8. It blocks colliders and
  // navigation alike.
  static void Wall(float x) {
    Make(fmt::format(
        R"(<node tag="Wall" layer="Wall" pos="{} 1 0"><BoxCollider size="0.4 4 60"/><NavObstacle size="0.4 60"/></node>)",
        x));
  }

  Unit hero;
  std::vector<Unit> targets;
  // Targets point at this member rather than own a copy, so it has to live as long as they do.
  MonsterAttribute inert{};
};

TEST_F(HeroesTest, LukeHealsSevenSixthsOfHisPercentage) {
  Cast("Luke")->hpRegenDelay = 100;
  // Seven ticks each give a sixth of the percentage: 30 percent of 100 HP is 30, a tick is 5, and
  // seven make 35. With 10 HP and 1 percent a tick would round to nothing, yet 7 are healed, so a
  // tick gives at least 1.
  for (const auto [maxHp, percent, healed] : {std::array{100, 30, 35}, {10, 1, 7}}) {
    hero->maxHp = maxHp;
    hero->currentHP = 1;
    // Fresh damage and the long delay above keep ordinary regeneration out of the measured
    // changes.
    hero->lastOnDamageTime = Time::Now();
    hero->monsterAttack->Case(Skill3Attack)->damage = percent;
    Swapped(Skill3Attack);
    EXPECT_THAT(HpChangeTimes(hero, 5), Near({0.5f, 1, 1.5f, 2, 2.5f, 3, 3.5f}));
    EXPECT_EQ(hero->currentHP, 1 + healed);
    EXPECT_FALSE(hero->monsterAttack->Case(Skill3Attack)->enableAttack);
  }
}

TEST_F(HeroesTest, LukesLightningStrikesNearEnemiesNowAndThenUntilHeDies) {
  Target({2.9f, 0, 0});
  Target({0, 0, 3.2f});
  Target({-2, 0, 0}, keys::MyTeam);
  // With a try every 0.1 seconds there are about 210 in 21 seconds, so 41 to 79 hits mean a chance
  // of roughly 20 to 38 percent. The second enemy, at 3.2, sets the outer limit of the reach.
  Cast<Luke>("Luke")->lightningAttackInterval = 0.1f;
  RunSeconds(21);
  EXPECT_THAT(Hits(), ElementsAre(testing::AllOf(testing::Gt(40), testing::Lt(80)), 0, 0));

  hero->SetState(State::Die);
  RunFrames(2);
  EXPECT_THAT(HpChangeTimes(targets[0], 2), testing::IsEmpty());
}

TEST_F(HeroesTest, LukeAimsAtHimselfOnlyWhenHurtAndAbleToHeal) {
  Cast("Luke");
  // Gets past the three seconds for which a touch holds him off, in case the battle's start counts
  // as one.
  RunSeconds(3.1f);
  const auto timesInAHundred = [&](int hp, double sp) {
    hero->currentHP = hp;
    hero->currentSp = sp;
    int times = 0;
    for (int i = 0; i < 100; ++i) {
      // Reset for each try, so that an earlier choice of himself is not counted again.
      int64_t target = -1;
      hero->OverideBattleAttack(target, DefaultAttack);
      times += target == hero->myIndex;
    }
    return times;
  };
  EXPECT_EQ(timesInAHundred(dummyHp, 100), 0);
  // An even chance over a hundred tries has a standard deviation of 5, so 15 allows for three of
  // them.
  EXPECT_NEAR(timesInAHundred(dummyHp / 2, 100), 50, 15);
  EXPECT_EQ(timesInAHundred(1, 0), 0);

  // The player's touch holds him off for less than three seconds, not for three.
  ControlManager::instance->LastControlTime = Time::Now() - 2.9f;
  EXPECT_EQ(timesInAHundred(dummyHp / 2, 100), 0);
  ControlManager::instance->LastControlTime = Time::Now() - 3;
  // Taking 3 off a float and adding it back can round. Unless the sum is exact, the next check
  // would not test the boundary itself.
  ASSERT_EQ(ControlManager::instance->LastControlTime + 3, Time::Now());
  EXPECT_NEAR(timesInAHundred(dummyHp / 2, 100), 50, 15);
}

TEST_F(HeroesTest, LukesBladesCutEnemiesAndHisHealObjectHealsThenBothGo) {
  Cast<Luke>("Luke")->lightningAttackRatio = 100;
  Target({2, 0, 0});
  const Unit ally = Target({-2, 0, 0}, keys::MyTeam, 1000);
  const auto blades = Instantiate(Template{"LukeBlades"})->Get<LukeWeaponGroup>();
  const auto heal = Instantiate(Template{"LukeHeal"})->Get<LukeHeal>();
  blades->Init(hero, *hero->monsterAttack->Case(DefaultAttack));
  heal->Init(ally);
  // Both objects last five seconds: the blades are still there at 4.9, and both are gone at 5.1.
  // In that time the ally gets seven heals of 500.
  RunSeconds(4.9f);
  EXPECT_TRUE(blades);
  RunSeconds(0.2f);
  EXPECT_FALSE(blades || heal);
  EXPECT_GT(Hits()[0], 8);
  EXPECT_EQ(ally->currentHP, 1000 + 7 * 500);
}

TEST_F(HeroesTest, SomeSkillsChooseTheirOwnSpot) {
  const Unit enemy = Target({0, 0, 9});
  const auto spot = [&](const char* name, AttackIndex index, const Unit& target) {
    Cast(name)->SetNearestEnemy(target);
    // The range is pinned so that the expected points follow from it: Julien's mine goes 4 towards
    // the enemy, half of 8, though the enemy stands at 9.
    hero->monsterAttack->Case(index)->attackableRange = 8;
    const Vec3 point = hero->ChangeUseSkillPosition(index);
    EXPECT_EQ(hero->attackTargetType, AttackTargetType::Ground) << name;
    return point;
  };
  EXPECT_LT(Distance(spot("Luke", Skill1Attack, enemy), {0, 0, 2}), 0.1f);
  // Without a target the spot lies the same 2 units off, along the hero's facing, which is +x.
  EXPECT_LT(Distance(spot("Luke", Skill1Attack, {}), {2, 0, 0}), 0.1f);
  EXPECT_LT(Distance(spot("Julien", Skill3Attack, enemy), {0, 0, 4}), 0.1f);
  // Dryad's spot is random around (4, 0, 0). On both axes it has to be between 0.5 and 2 away, so
  // the centre itself is ruled out.
  const Vec3 scatter = glm::abs(spot("Dryad", Skill3Attack, {}) - Vec3(4, 0, 0));
  EXPECT_THAT((std::array{scatter.x, scatter.z}), testing::Each(FloatNear(1.25f, 0.75f)));
}

TEST_F(HeroesTest, JulienHoldsOneBombUntilItGoesOff) {
  Cast("Julien");
  const Ref<Node> hand = hero->node().Search("Bip001 L Hand");
  Swapped(Skill2Attack);
  RunSeconds(0.3f);
  // The second use restarts the wait. When the bomb is looked up, the first use's moment has
  // passed by 0.2 seconds, and the bomb is still in the hand.
  Swapped(Skill2Attack);
  RunSeconds(Record(Skill2Attack).delayDamageTime - 0.1f);
  const Ref<Node> bomb = hand->Find("JulienHeldBomb");
  ASSERT_TRUE(bomb);
  // At a hand scale of 1 the next check would pass even if the bomb took over the hand's scale.
  ASSERT_NE(hand->scale().x, 1);
  EXPECT_THAT(bomb->scale().x, FloatNear(1, 0.01f));  // its own size, whatever the hero's
  EXPECT_LT(Distance(bomb->position(), hand->position()), 0.001f);
  RunSeconds(0.2f);
  EXPECT_FALSE(hand->Find("JulienHeldBomb"));
  EXPECT_TRUE(World::Find("JulienBlast"));
}

TEST_F(HeroesTest, JulienFindsHisBombsHolderEvenWhileItIsHidden) {
  const auto julien = Cast<Julien>("Julien");
  const Ref<Node> holster = Node::Create("Holster", hero->node());
  // Hidden before Init runs, so that the lookup by name has to cope with a hidden node.
  holster->Hide();
  julien->fakeBobmTransformName = "Holster";
  julien->Init();
  Swapped(Skill2Attack);
  RunFrames(2);
  EXPECT_TRUE(holster->Find("JulienHeldBomb"));
}

TEST_F(HeroesTest, JuliensMineWaitsForAnEnemyOrItsFuse) {
  Cast("Julien");
  Target({5, 0, 0}, keys::MyTeam);
  const Unit enemy = Target({8, 0, 0});
  // The ally standing on the mine does not set it off. It goes off when its lifetime ends and
  // still reaches the enemy 3 units away; the second, laid at the enemy's feet, goes off at once.
  Launch(Skill3Attack, {5, 0, 0});
  EXPECT_THAT(HpChangeTimes(enemy, 4), Near({Record(Skill3Attack).lifeTime}));
  Launch(Skill3Attack, {8, 0, 0});
  EXPECT_THAT(HpChangeTimes(enemy, 4), Near({0}));
  EXPECT_THAT(Hits(), ElementsAre(0, 2));
}

TEST_F(HeroesTest, SopesCrossSeesItsLastIntervalThrough) {
  Cast("Sope");
  const Unit ally = Target({3.9f, 0, 0}, keys::MyTeam, 1);
  const Unit far = Target({0, 0, 4.1f}, keys::MyTeam, 1);
  const Unit enemy = Target({-2, 0, 0}, keys::EnemyTeam, 1);
  Record(Skill2Attack).functionInterval = 2;
  // With heals 2 seconds apart, a life of 9 ends between the fourth and the fifth, yet the fifth
  // still comes at 10, just as with a life of 10. A life of 0 gives none.
  for (const float life : {10.f, 9.f, 0.f}) {
    Record(Skill2Attack).functionTime = life;
    const auto cross = Launch(Skill2Attack, Vec3(0));
    EXPECT_THAT(HpChangeTimes(ally, 10.1f), life > 0 ? Near({2, 4, 6, 8, 10}) : Near({})) << life;
    EXPECT_FALSE(cross);
  }
  EXPECT_EQ(ally->currentHP, 1 + 10 * perHit);
  // Both began with 1 HP, so a sum of 2 means that neither the ally just out of reach nor the
  // enemy was healed.
  EXPECT_EQ(far->currentHP + enemy->currentHP, 2);
}

TEST_F(HeroesTest, OnlyAnEnemysCrossIsRed) {
  for (const std::string team : {keys::MyTeam, keys::EnemyTeam}) {
    Cast("Sope", team);
    const auto cross = Launch(Skill2Attack, Vec3(0));
    RunFrames(2);
    // Comparing two booleans covers both teams in one line: red for the enemy, and not red for
    // one's own.
    EXPECT_EQ(cross->node().GetBelow<Mesh>()->color == Color::Bytes(255, 88, 88), team == keys::EnemyTeam);
  }
}

TEST_F(HeroesTest, PardonerHealsAroundHimselfAndAloneWhenSolo) {
  const Unit near = Target({-5, 0, 0}, keys::MyTeam, 500);
  const Unit weakest = Target({7, 0, 0}, keys::MyTeam, 1);
  Cast("Pardoner")->monsterAttack->Case(Skill2Attack)->enableAttack = false;  // or he may choose that one
  Use(Skill1Attack);
  RunSeconds(1.5f);
  // The skill goes by distance, not by need: the ally at 5 is healed, while the one at 7 with a
  // single HP is not.
  EXPECT_EQ(near->currentHP, 500 + perHit);
  EXPECT_EQ(weakest->currentHP, 1);

  // This rival carries the same Solo tag as the hero, so equal tags alone must not make it an
  // ally.
  const Unit rival = Target({0, 0, 2}, keys::Solo, 1);
  Cast("Pardoner", keys::Solo)->currentHP = 1;
  Launch(Skill1Attack, Vec3(0));
  EXPECT_EQ(hero->currentHP, 1 + perHit);
  EXPECT_EQ(rival->currentHP, 1);
}

TEST_F(HeroesTest, OdisChargesAndShootsAnArrowOutOfSight) {
  Cast("Odis");
  Swapped(Skill1Attack);
  RunSeconds(0.55f);
  EXPECT_TRUE(World::Find("SkyCharge"));
  // By 1.1 seconds the charge has given way to the arrow, which flies at a height of about 16 and
  // is gone within another 0.6.
  RunSeconds(0.55f);
  EXPECT_FALSE(World::Find("SkyCharge"));
  const Ref<Node> arrow = World::Find("OdisSkyArrow");
  EXPECT_NEAR(arrow->position().y, 16, 1.5f);
  EXPECT_NEAR(arrow->position().x, 3, 1);
  RunSeconds(0.6f);
  EXPECT_FALSE(arrow);
}

TEST_F(HeroesTest, OllgaAndTalisaTurnOnTheNearestEnemyAfterTheirDash) {
  const Unit far = Target({6, 0, 0});
  const Unit near = Target({0, 0, 3});
  for (const char* name : {"Ollga", "Talisa"}) {
    // The far enemy is set by hand although the other is nearer, so a change of target can come
    // only from the skill. The two checks fall one tolerance before and one after the damage
    // moment.
    Cast(name)->SetNearestEnemy(far);
    Swapped(Skill3Attack);
    RunSeconds(Record(Skill3Attack).delayDamageTime - twoFrames);
    EXPECT_EQ(hero->NearestEnemy(), far) << name;
    RunSeconds(2 * twoFrames);
    EXPECT_EQ(hero->NearestEnemy(), near) << name;
  }
}

TEST_F(HeroesTest, LaysGunpowderBlowsUpOnWhoeverBurnsEvenWithItsTargetGone) {
  Cast("Lay");
  const Unit plain = Target({3, 0, 4});
  const Unit burning = Target({3, 0, 0});
  burning->isFireAddiction = true;
  Launch(Skill2Attack, {1, 1, 4}, plain);
  Launch(Skill2Attack, {1, 1, 0});
  RunSeconds(0.5f);
  // The plain enemy loses 100 to the powder alone, the burning one 300 with the blast included.
  // That second powder was launched without a target and flew straight ahead.
  EXPECT_THAT(Hits(), ElementsAre(1, 3));
  EXPECT_TRUE(burning->centerGroundTr->Find("LayPowderBlast"));
  EXPECT_LT(burning->monsterMovement->reductionSpeed, 0.5f);
}

TEST_F(HeroesTest, AChargedShotGrowsWithItsCharge) {
  struct Case {
    const char* hero;
    AttackIndex skill;
    float held, ring, reach;
    int damage;
  };
  // Damage runs from 40 percent with no charge to 100 with a full one, and reach from 0.7 to 1.
  // Ellin's half charge falls midway in both, at 70 and 0.85.
  for (const Case& c : {Case{"Ellin", Skill1Attack, 0.5f, 5.85f, 0.85f, 70},
                        Case{"Dryad", Skill2Attack, 0, 3.6f, 0.7f, 40}, Case{"Dryad", Skill2Attack, 1, 6, 1, 100}}) {
    const AttackCasePtr used = Cast(c.hero)->monsterAttack->Case(c.skill);
    // Has to be set before Launch, because the missile gets its charge through the case handed to
    // MissileInit.
    used->chargeAmount = Instantiate(used->chargeAttackEffect)->Get<ChargeAttackEffect>()->DamageAmount(c.held);
    const auto shot = Launch<ChargedMissile>(c.skill, {1, 1, 0});
    EXPECT_FLOAT_EQ(shot->node().Find<Particles>("Ring1")->startSize, c.ring);
    EXPECT_FLOAT_EQ(shot->attackRange, Record(c.skill).attackRange * c.reach);
    EXPECT_NEAR(GlobalMethod::CurrentDamage(shot->attackAttribute)->currentRealDamage, c.damage, 1);
  }
  EXPECT_FLOAT_EQ(World::Find<EllinAttack2Missile>()->node().Find<Trail>("Trails/Trail2")->startWidth, 0.62f);
}

TEST_F(HeroesTest, DryadsHandIsEmptyFromHerThrowToTheEndOfItsClip) {
  Cast("Dryad");
  Swapped(DefaultAttack);
  // Samples the hand 0.3, 0.6 and 0.9 seconds into the attack: before the throw, after it, and
  // once the clip is over.
  for (const bool holdsBall : {true, false, true}) {
    RunSeconds(0.3f);
    EXPECT_EQ(static_cast<bool>(World::Find("HandBall")), holdsBall);
  }
}

TEST_F(HeroesTest, DryadsFlowerShootsTheFirstListedEnemyEveryThreeSecondsAndWithers) {
  Cast("Dryad");
  // The first target is 5 units from the flower and the second about 2.2, so three hits on the
  // first show that list order counts and not distance.
  const Unit first = Target({6, 0, 0});
  Target({2, 0, 2});
  RunSeconds(3);
  Record(Skill3Attack).lifeTime = 8;
  const auto flower = Launch<DryadFlower>(Skill3Attack, {1, 0, 0});
  const auto shots = HpChangeTimes(first, 12);
  ASSERT_THAT(Hits(), ElementsAre(3, 0));
  // Shots are 3 seconds apart, and the check allows up to 0.1 more for frames. The first gap is
  // left out.
  EXPECT_NEAR(shots[2] - shots[1], 3.05f, 0.05f);
  EXPECT_FALSE(flower);
}

TEST_F(HeroesTest, ASeedPassesOnlyAWallNearItsTurret) {
  Cast("Dryad");
  Target({6, 0, 0});
  Wall(4);
  RunSeconds(3);
  // Shorter than the 3 seconds between shots, so each flower gets off a single seed.
  Record(Skill3Attack).lifeTime = 2;
  // The wall begins 3.8 from the first turret and 1.8 from the others. Hits adds up over the
  // rounds, so the one seed that passes has to come last.
  for (const auto [turretX, isTurretGone, hits] : {std::tuple{0.f, false, 0}, {2.f, true, 0}, {2.f, false, 1}}) {
    const auto flower = Launch<DryadFlower>(Skill3Attack, {turretX, 0, 0});
    // The turret may go only once its seed is in the air and set up; removed sooner, it would
    // leave no shot to test.
    ASSERT_TRUE(
        RunUntil([] { return World::Find<FlowerCanonMissile>() && World::Find<FlowerCanonMissile>()->isInit; }));
    if (isTurretGone) flower->MessageDestroy();
    RunSeconds(5);
    EXPECT_THAT(Hits(), ElementsAre(hits));
  }
}

TEST_F(HeroesTest, SeansStoneHitsWhatItTouchesOnceAndTheConeBehindIt) {
  Cast("Sean");
  Target({4, 0, 0});
  // Seen from the touched enemy, this one is 3.1 away and 36 degrees off the stone's path, inside
  // the cone. The next is 63 degrees off, and the one after it stands straight behind but 4.4
  // away.
  Target({6.5f, 0, 1.8f});
  Target({5.5f, 0, -3});
  Target({8.4f, 0, 0});
  Target({6, 0, -0.8f}, keys::MyTeam);
  const auto stone = Launch(Skill1Attack, {1, 0.9f, 0});
  // The stone hangs where it was launched for at least this long before it moves.
  RunSeconds(0.35f);
  EXPECT_FLOAT_EQ(stone->position().x, 1);
  RunSeconds(1);
  EXPECT_THAT(Hits(), ElementsAre(1, 1, 0, 0, 0));
  EXPECT_FALSE(stone);
}

TEST_F(HeroesTest, SeansStoneStopsAtTheEndOfItsReach) {
  Cast("Sean");
  const auto stone = Launch(Skill1Attack, {1, 0.9f, 0});
  RunSeconds(1);
  // The stone has stopped but still exists, unlike one that has struck an enemy.
  EXPECT_FALSE(stone->isMove);
  EXPECT_NEAR(stone->position().x, 1 + stone->attackCase->attackableRange, 0.1f);
}

TEST_F(HeroesTest, FantasPandasRunToTheSideThatSheFacesAndTrampleEnemies) {
  const auto fanta = Cast<Fanta>("Fanta");
  fanta->summonCount = 3;
  // With no depth to the summoning area, the pandas run along one line and all three meet the same
  // target.
  fanta->summonAreaZlength = 0;
  Target({6, 0, -1});
  Target({-6, 0, -1});
  Target({9, 0, -1}, keys::MyTeam);
  // The side switches at a yaw of exactly 180: 179 still sends them right, 180 left, and 0 right
  // again. The counts add up, three per use.
  for (const auto [yaw, right, left] : {std::tuple{179.f, 3, 0}, {180.f, 3, 3}, {0.f, 6, 3}}) {
    fanta->node().SetRotation(FromYaw(yaw));
    Swapped(Skill1Attack);
    RunSeconds(5.2f);
    EXPECT_THAT(Hits(), ElementsAre(right, left, 0)) << yaw;
    EXPECT_FALSE(World::Find<LesserPanda>());
  }
}

TEST_F(HeroesTest, APandaGivesUpAtAWall) {
  Wall(3);
  Cast<Fanta>("Fanta")->summonCount = 1;
  Swapped(Skill1Attack);
  // Well short of the 5.2 seconds that a free run is given in the test above.
  RunSeconds(2.2f);
  EXPECT_FALSE(World::Find<LesserPanda>());
}

TEST_F(HeroesTest, CariosBoomerangHitsOnBothLegsAndIsCaught) {
  Cast("Cario");
  EXPECT_FALSE(World::Find("boomerang_wh"));
  const Unit enemy = Target({3, 0, 0});
  const auto boomerang = Launch(DefaultAttack, {0.5f, 1, 0});
  RunSeconds(1.3f);
  // Puts the enemy on the ground one unit ahead of the boomerang, so that the second leg has to
  // meet it too.
  enemy->node().SetPosition(WithY(boomerang->position() + boomerang->node().forward(), 0));
  ASSERT_TRUE(RunUntil([&] { return !boomerang; }, 3));
  EXPECT_THAT(Hits(), ElementsAre(2));
  // The catch sets the weight to 1, and 0.3 seconds later about a quarter is left.
  EXPECT_EQ(hero->animator->overWeight, 1);
  RunSeconds(0.3f);
  EXPECT_NEAR(hero->animator->overWeight, 0.25f, 0.1f);
}

TEST_F(HeroesTest, KarmanBlazesForAWhileAndReturnsToHisFirstSizeAfterARecast) {
  player().heroInfoMap[nextUid] = {.uID = nextUid, .iD = IdOf("Karman"), .lv = 1, .enchantLv = 1};
  Cast("Karman");
  const auto body = hero->node().Find<Model>("Transform/Karman02");
  const float size = hero->node().localScale().x;
  RunSeconds(2);
  const float start = Time::Now();
  Swapped(Skill2Attack);
  RunFrames(4);
  EXPECT_TRUE(hero->monsterAttack->IsAttackableTime());
  EXPECT_EQ(body->texture.name, "KarmanFire02");

  // A second use within the blaze does not put off the end of the first.
  RunSeconds(2);
  Swapped(Skill2Attack);
  // Counts from the first use, whatever time the steps between took. The blaze holds at 5.6
  // seconds and is over at 5.8, although the second use came at about 2.
  RunSeconds(start + 5.6f - Time::Now());
  EXPECT_FLOAT_EQ(hero->node().localScale().x, size * 1.1f);
  EXPECT_EQ(Swapped(DefaultAttack), Skill4Attack);
  RunSeconds(0.2f);
  EXPECT_EQ(Swapped(DefaultAttack), DefaultAttack);
  EXPECT_FALSE(body->texture);
  RunSeconds(0.3f);
  EXPECT_EQ(hero->node().localScale().x, size);
  // Goes past the moment when an end timed from the second use would come, to show that it changes
  // neither size nor attack.
  RunSeconds(2.5f);
  EXPECT_EQ(hero->node().localScale().x, size);
  EXPECT_EQ(Swapped(DefaultAttack), DefaultAttack);
}

TEST_F(HeroesTest, DemonElzasFifthBlowAndEveryFourthAfterItIsCursed) {
  Cast("DemonElza");
  const std::array enemies{Target({2, 0, 0}), Target({-2, 0, 0})};
  // Ten blows that alternate between two enemies bring no curse, since a change of target starts
  // the count anew.
  for (int blow = 1; blow <= 10; ++blow) EXPECT_EQ(Swapped(DefaultAttack, enemies[blow % 2]), DefaultAttack);
  std::vector<int> cursed;
  for (int blow = 1; blow <= 13; ++blow) {
    // A skill used on the other enemy between blows does not break the count. The first blow on
    // the new target counts as zero, so four more make the fifth cursed, then the ninth and the
    // thirteenth.
    Swapped(Skill1Attack, enemies[0]);
    if (Swapped(DefaultAttack, enemies[1]) == Skill4Attack) cursed.push_back(blow);
  }
  EXPECT_THAT(cursed, ElementsAre(5, 9, 13));
}

class LambTest : public BattleTest {
 protected:
  // The lamb hangs below the unit's node and so goes where the unit goes.
  static Ref<Lamb> Change(const Unit& unit) {
    const auto lamb = Instantiate(Template{"Lamb"}, unit->node())->Get<Lamb>();
    lamb->ChangeLamb();
    return lamb;
  }
};

TEST_F(LambTest, AUnitIsALambForFiveSecondsAndABossForLess) {
  for (const auto [isBoss, seconds] : {std::pair{false, 5.f}, {true, 1.5f}}) {
    const Unit unit = Enemy("Goblin", Vec3(0), isBoss);
    const auto lamb = Change(unit);
    RunSeconds(seconds - 0.1f);
    EXPECT_EQ(unit->state(), State::Freeze);
    // While the lamb lasts, the unit neither shows its mesh nor takes control. Both come back when
    // it goes, 5 seconds on for a common unit and 1.5 for a boss.
    EXPECT_FALSE(unit->meshRenderer->IsEnabled() || unit->EnableControl());
    RunSeconds(0.2f);
    EXPECT_FALSE(lamb);
    EXPECT_TRUE(unit->meshRenderer->IsEnabled() && unit->EnableControl());
  }
}

TEST_F(LambTest, HitsMoveItAndDeathEndsIt) {
  Place("Goblin", keys::EnemyTeam, {20, 0, 0});
  const Unit unit = Dummy("Goblin", keys::EnemyTeam);
  const auto lamb = Change(unit);
  Random::SetSource([] { return 0.0; });  // from here on it rests
  lamb->OnDamage(false, {}, -Axis::right);
  EXPECT_EQ(lamb->Get<Animator>()->CurrentClip(), "OnDamage");
  // The last argument is the place the blow comes from, not a direction: from x = -1 the unit is
  // thrown to x = 2. The push below, from (2, 0, 5), moves it 3 units straight away, to z = -3.
  lamb->OnDamage(true, {.functionType = FunctionType::KnockBack}, -Axis::right);
  RunSeconds(1.1f);
  EXPECT_LT(Distance(unit->position(), {2, 0, 0}), 0.1f);
  lamb->OnDamage(true, {.functionType = FunctionType::PushBack, .functionTime = 0.5f, .functionAmount = 3}, {2, 0, 5});
  RunSeconds(0.6f);
  EXPECT_LT(Distance(unit->position(), {2, 0, -3}), 0.1f);

  unit->SetState(State::Die);
  RunFrames(3);
  EXPECT_FALSE(lamb);
  EXPECT_TRUE(unit->meshRenderer->IsEnabled());
  // The end of the lamb must not wake the unit: it shows its mesh again but stays dead.
  EXPECT_EQ(unit->state(), State::Die);
}

}  // namespace
