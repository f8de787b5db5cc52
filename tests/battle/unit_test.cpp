/*
 * Runs units in a simulated battle and checks how their states, movement, damage, aggro and deaths
 * play out over frames. A test places units with helpers such as Hero, Enemy and Dummy, acts on
 * them, lets time pass with RunFrames, RunSeconds or RunUntil, and then reads the units, their
 * registry or the shared StagePropertie. A Unit is a handle that turns false once its unit is
 * destroyed, so a test can hold one past that point. Checks that follow a call without a frame in
 * between pin what must happen at once.
 */
#include "battle/units/monster_movement.hpp"
#include "engine/assets/template_builder.hpp"
#include "engine/navigation/nav_agent.hpp"
#include "engine/render/mesh.hpp"
#include "net/requests/chat.hpp"
#include "tests/support/battle_test.hpp"
#include "wire/messages/arena.hpp"

using Definition::Mode;
using Definition::Stat;

namespace {

class UnitTest : public BattleTest {
 protected:
  // functionAmount is the distance of the throw: a light unit ends 3 away. functionTime is no
  // count of seconds, since control is back within two.
  static AttackAttribute KnockBack() {
    return {.damage = 1, .functionType = FunctionType::KnockBack, .functionTime = 8, .functionAmount = 3};
  }

  static int CountOfTeam(std::string_view team) {
    return static_cast<int>(std::ranges::count(MonsterFSM::All(), team, [](const Unit& unit) { return unit->tag(); }));
  }

  // The frame in which one side fell, and the HP of those left.
  std::vector<int64_t> FightToTheEnd(uint64_t seed) {
    // Reopening with the seed comes first, so that nothing from an earlier fight carries over into
    // this one.
    Reopen(seed);
    SetMode(Mode::Raid);
    for (const float z : {-2.f, 2.f}) Hero("Leon", {-5, 0, z});
    for (const float z : {-3.f, 0.f}) Enemy("Goblin", {4, 0, z});
    Enemy("GoblinArcher", {8, 0, 2});
    Enemy("GoblinChief", {7, 0, -1});
    EXPECT_TRUE(RunUntil([] { return CountOfTeam(keys::MyTeam) == 0 || CountOfTeam(keys::EnemyTeam) == 0; }, 90));
    std::vector<int64_t> outcome{Time::Frame()};
    for (const Unit& unit : MonsterFSM::All()) outcome.push_back(unit->currentHP);
    return outcome;
  }
};

TEST_F(UnitTest, TwoTeamsFightToTheSameEndForTheSameSeed) {
  const auto outcome = FightToTheEnd(7);
  // All four enemies have fallen: two goblins, the archer and the chief. The records are read here
  // because the next call starts another fight.
  EXPECT_EQ(StagePropertie::instance->DeadMonsterUIDList.size(), 4u);
  EXPECT_EQ(StagePropertie::instance->DeadMonsterMap.at(IdOf("Goblin")), 2);
  EXPECT_GT(StagePropertie::instance->myTeamOnDamageCount, 0);
  EXPECT_EQ(FightToTheEnd(7), outcome);
  // Another seed must change the outcome; otherwise the equality above would hold even if the seed
  // had no effect.
  EXPECT_NE(FightToTheEnd(8), outcome);
}

TEST_F(UnitTest, GearAddsUpAndBadRecordsAreSkipped) {
  PlayerState& player = *ServerMessage::instance;
  MsgStruct::ItemInfo sword(21104, 1);
  // Two types share one value, so the second MaxHp has nothing to add and 50 counts once.
  sword.addStatTypes = {Stat::MaxHp, Stat::MaxHp};
  sword.addStatValues = {50};
  player.itemInfoMap[10] = sword;
  player.awakePieceInfoMap[20] = {.Position = 1};
  player.awakePieceInfoMap[21] = {.Position = 0};
  player.awakePieceInfoMap[22] = {.Position = 10};
  // The record goes in under nextUid before Place, which hands that id to the unit. Items 0 and 99
  // have no entry, and pieces at positions 0 and 10 add nothing; position 1 maps to
  // awakeValues[0].
  player.heroInfoMap[nextUid] = {
      .lv = 1, .enchantLv = 1, .equipedItemUIDs = {0, 10, 99}, .awakedPieceUIDs = {20, 21, 22}};

  const Unit leon = Place("Leon", keys::MyTeam);
  const MonsterAttribute& row = *leon->monsterAttribute;
  EXPECT_EQ(leon->addItemPhysicalAttack, 100);
  EXPECT_EQ(leon->addItemMaxHp, 50 + row.awakeValues[0]);
  EXPECT_EQ(leon->currentHP, static_cast<int>(leon->addItemMaxHp + 1.25 * row.maxHp));
  EXPECT_GT(leon->ClipLength("Run"), 0);
}

TEST_F(UnitTest, AUnitWithoutARowStandsWithoutRegenerating) {
  const Unit stray = Instantiate(Template{"Goblin"})->Get<MonsterFSM>();
  stray->InitStat();
  stray->Init();
  stray->currentHP = 10;
  // Five seconds are more than the three quiet ones after which other units regain HP, so an
  // unchanged 10 means that no regeneration runs.
  RunSeconds(5);
  EXPECT_EQ(stray->currentHP, 10);
}

TEST_F(UnitTest, ElevenFastChangesEndInIdleAndAPendingStateWins) {
  const Unit goblin = Dummy("Goblin", keys::EnemyTeam);
  // Changes without a frame in between are counted, also those to the same state. Ten pass, and
  // the eleventh ends in Idle whatever it asked for.
  for (int i = 0; i < 10; ++i) goblin->SetState(State::MoveToPoint);
  EXPECT_EQ(goblin->state(), State::MoveToPoint);
  goblin->SetState(State::RunAway);
  EXPECT_EQ(goblin->state(), State::Idle);

  // A pending state is taken instead of the requested one, even if that is Die, and is used up by
  // it.
  goblin->nextState = State::Idle;
  goblin->SetState(State::Die);
  EXPECT_EQ(goblin->state(), State::Idle);
  EXPECT_EQ(goblin->nextState, State::None);
}

TEST_F(UnitTest, AKnockBackThrowsAUnitAsFarAsItsWeightAndTheWallsAllow) {
  // The box spans x 1.5 to 2.5 and z 8 to 12, so only the unit at z 10 meets it and stops at the
  // near face, 1.5. At weight 1 the heavy one stays where it is.
  Make("<node pos='2 0 10' layer='MonsterCollider'><BoxCollider size='1 4 4'/></node>");
  const Unit light = Dummy("Goblin", keys::EnemyTeam);
  const Unit heavy = Dummy("Goblin", keys::EnemyTeam, {0, 0, 5});
  const Unit cornered = Dummy("Goblin", keys::EnemyTeam, {0, 0, 10});
  heavy->weight = 1;
  for (const Unit& unit : {light, heavy, cornered}) Strike(unit, KnockBack());
  RunSeconds(1);
  EXPECT_FALSE(light->enableControl);
  EXPECT_NEAR(light->position().x, 3, 0.15);
  EXPECT_NEAR(heavy->position().x, 0, 0.15);
  EXPECT_NEAR(cornered->position().x, 1.5, 0.15);
  RunSeconds(1);
  EXPECT_EQ(light->state(), State::Idle);
  EXPECT_TRUE(light->enableControl);
}

// A weight outside its range would throw the unit towards its attacker, or further than the blow; a poison without an
// interval would strike every frame.
TEST_F(UnitTest, ItsTemplateGivesOnlyFieldsThatTheGameCanUse) {
  const struct {
    const char* fields;
    const char* fault;  // empty when it builds
  } cases[] = {
      {"<MonsterFSM weight='0'/>", ""},
      {"<MonsterFSM weight='1'/>", ""},
      {"<MonsterFSM weight='1.5'/>", "heavy.xml:3: MonsterFSM.weight: it is from 0 to 1, not 1.5"},
      {"<MonsterFSM weight='-0.1'/>", "heavy.xml:3: MonsterFSM.weight: "},
      {"<MonsterFSM weight='nan'/>", "heavy.xml:3: MonsterFSM.weight: \"nan\" is not a number"},
      {"<MonsterAttack><attackCase><attackAttributes functionType='IntoxicatePoison' functionInterval='1'/>"
       "</attackCase></MonsterAttack>",
       ""},
      {"<MonsterAttack><attackCase>\n<attackAttributes functionType='IntoxicatePoison'/></attackCase></MonsterAttack>",
       "heavy.xml:4: AttackAttribute: a poison needs a functionInterval above 0"},
  };
  for (const auto& [fields, fault] : cases) {
    const std::string xml = fmt::format("<template name='Heavy'>\n<node>\n{}</node></template>", fields);
    const auto build = [&] { TemplateBuilder::Build(ParseXml(xml, "heavy.xml")); };
    if (*fault) {
      EXPECT_THAT(build, testing::ThrowsMessage<ContentError>(testing::HasSubstr(fault))) << fields;
    } else {
      EXPECT_NO_THROW(build()) << fields;
    }
  }
}

TEST_F(UnitTest, AStreakOfKnockBacksBringsImmunity) {
  const Unit goblin = Dummy("Goblin", keys::EnemyTeam);
  // At 0.2 seconds apart, each further blow lands while the throw before it is still running.
  // After four of them the fifth must not cause even one state change.
  for (int i = 0; i < 4; ++i) {
    Strike(goblin, KnockBack());
    RunSeconds(0.2f);
  }
  const int changes = goblin->stateCount;
  Strike(goblin, KnockBack());
  EXPECT_EQ(goblin->stateCount, changes);
  EXPECT_NE(goblin->meshRenderer->color, Colors::white);
}

TEST_F(UnitTest, ControlReturnsWhenAKnockBackOrAJumpIsCutShort) {
  const Unit leon = Dummy("Leon", keys::MyTeam);
  const std::function<void()> takeControl[]{[&] { Strike(leon, KnockBack()); },
                                            [&] { leon->ChageDodgeJumpState({0, 0, 9}); }};
  for (const auto& take : takeControl) {
    take();
    RunFrames(3);
    ASSERT_FALSE(leon->enableControl);
    // Leaving the state early skips the normal end of the throw or jump, so control has to come
    // back through the state change itself.
    leon->SetState(State::Idle);
    EXPECT_TRUE(leon->IsUsableSkill());
  }
}

TEST_F(UnitTest, ADodgeJumpCostsSpAndCannotBeInterrupted) {
  const Unit leon = Dummy("Leon", keys::MyTeam);
  // The target is 20 away, but one jump carries the unit only about 5.
  leon->ChageDodgeJumpState({0, 0, 20});
  EXPECT_EQ(leon->currentSp, 90);
  RunFrames(3);
  Strike(leon, KnockBack());
  EXPECT_EQ(leon->state(), State::DodgeJump);
  ASSERT_TRUE(RunUntil([&] { return leon->state() != State::DodgeJump; }));
  EXPECT_NEAR(leon->position().z, 5, 0.5);
  EXPECT_FALSE(leon->EnableDodgeJump());
  RunSeconds(0.5f);
  EXPECT_TRUE(leon->EnableDodgeJump());
}

TEST_F(UnitTest, ADodgedHitStillPoisonsAndThePoisonOutlivesItsAttacker) {
  const Unit attacker = Dummy("Goblin", keys::MyTeam, {-20, 0, 0});
  const Unit goblin = Dummy("Goblin", keys::EnemyTeam);
  // At 100 both blows are dodged and take no HP, yet their poison still sets in.
  goblin->dodge = 100;
  const auto poison = std::make_shared<AttackAttribute>(AttackAttribute{
      .damage = 10, .functionType = FunctionType::IntoxicatePoison, .functionInterval = 1, .attacker = attacker});
  for (int i = 0; i < 2; ++i) goblin->OnDamage(true, GlobalMethod::CurrentDamage(poison), Vec3(0));
  EXPECT_EQ(goblin->currentHP, dummyHp);
  EXPECT_EQ(goblin->meshRenderer->color, DataType::PoisonColor);

  // The attribute names the attacker, which is now destroyed. The poison must go on without it, in
  // steps of 10 that add up to 40.
  attacker->ForceDestroy();
  RunSeconds(6);
  EXPECT_EQ(goblin->currentHP, dummyHp - 40);
  EXPECT_EQ(goblin->meshRenderer->color, Colors::white);
  EXPECT_FALSE(goblin->poisonAddictionEffect);
}

TEST_F(UnitTest, PoisonAndBurnsOnTheDeadStopWhereTheyStand) {
  const Unit attacker = Dummy("Goblin", keys::MyTeam, {-20, 0, 0});
  const Unit goblin = Dummy("Goblin", keys::EnemyTeam);
  // A long death clip keeps the body in the world past the four seconds below, which in turn
  // outlast the three seconds of the poison and the burn.
  goblin->clipLength["Die"] = 5;
  AttackAttribute poison{.damage = 10,
                         .functionType = FunctionType::IntoxicatePoison,
                         .functionTime = 3,
                         .functionInterval = 0.5f,
                         .attacker = attacker};
  Strike(goblin, poison);
  AttackAttribute burn = poison;
  burn.functionType = FunctionType::IntoxicateFire;
  burn.attackIndex = AttackIndex::Skill1Attack;
  Strike(goblin, burn);
  RunSeconds(0.1f);
  ASSERT_TRUE(goblin->isPoisonAddiction && goblin->isFireAddiction);

  Strike(goblin, {.damage = dummyHp});
  ASSERT_EQ(goblin->state(), State::Die);
  RunSeconds(4);
  ASSERT_TRUE(goblin);
  // On a living unit both would have run out by now. Death holds them as they were, with their
  // entries, effects and colour.
  EXPECT_TRUE(goblin->isPoisonAddiction && goblin->isFireAddiction);
  EXPECT_EQ(goblin->addictedMap.size(), 2u);
  EXPECT_TRUE(goblin->poisonAddictionEffect && goblin->fireAddictionEffect);
  EXPECT_EQ(goblin->meshRenderer->color, DataType::FireColor);
}

TEST_F(UnitTest, AUnitHeadsOnlyWhereAWayLeads) {
  Make(R"(<node pos="100 0 0"><NavGround size="10 10"/></node>
          <node pos="0 0 6"><NavObstacle size="6 6"/></node>
          <node tag="Wall" layer="Wall" pos="-10 1 0"><BoxCollider size="0.2 4 4"/></node>)");
  const Unit goblin = Dummy("Goblin", keys::EnemyTeam);
  MonsterMovement& movement = *goblin->monsterMovement;
  // In this scene the obstacle covers z 3 to 9, the second ground stands apart around x 100, and
  // the wall at x -10 lies between the goblin and x -15.
  const auto heading = [&] { return goblin->navMeshAgent->destination(); };
  RunFrames();

  movement.SetDestination({0, 0, -5});
  EXPECT_LT(FlatDistance(heading(), {0, 0, -5}), 0.01f);
  // Another mesh that no way reaches, and a point too far off this one.
  for (const Vec3& unreachable : {Vec3(100, 0, 0), Vec3(0, 0, -60)}) {
    // An unreachable point is dropped, so the earlier heading stays.
    movement.SetDestination(unreachable);
    EXPECT_LT(FlatDistance(heading(), {0, 0, -5}), 0.01f);
  }
  // Off the mesh, but within reach of it: the nearest point of the edge.
  movement.SetDestination({0, 0, -40});
  EXPECT_LT(FlatDistance(heading(), {0, 0, -29.5f}), 0.3f);
  // Inside the obstacle, whose nearest edge lies beyond it: about half of the way.
  movement.SetDestination({0, 0, 7.5f});
  // Half of the way, 3.75, is still inside the obstacle. The expected 2.5 is on the goblin's side,
  // half a unit before the face at 3.
  EXPECT_LT(FlatDistance(heading(), {0, 0, 2.5f}), 0.3f);

  // Short of a target in the open; the target itself behind a wall or where no way leads.
  movement.SetDesPosAvoidWall({10, 0, 0}, 3);
  EXPECT_LT(FlatDistance(heading(), {7, 0, 0}), 0.01f);
  movement.SetDesPosAvoidWall({-15, 0, 0}, 3);
  EXPECT_LT(FlatDistance(heading(), {-15, 0, 0}), 0.01f);
  // SetDestination dropped this same point above, while this method heads for it all the same.
  movement.SetDesPosAvoidWall({100, 0, 0}, 3);
  EXPECT_LT(FlatDistance(heading(), {100, 0, 0}), 0.01f);
}

TEST_F(UnitTest, ChillsMultiplyAndWearOffOneByOne) {
  const Unit goblin = Dummy("Goblin", keys::EnemyTeam);
  AttackAttribute chill{.functionType = FunctionType::IntoxicateIceSlow, .functionTime = 1, .functionAmount = 0.5f};
  Strike(goblin, chill);
  // With another attack index the second chill joins the first instead of replacing it: 0.5 * 0.5
  // = 0.25. At 1.6 seconds the first, which lasts one, is gone and 0.5 is left; at 2.4 seconds
  // both are over.
  chill.attackIndex = AttackIndex::Skill1Attack;
  chill.functionTime = 2;
  Strike(goblin, chill);
  for (const float factor : {0.25f, 0.5f, 1.f}) {
    RunSeconds(0.8f);
    EXPECT_FLOAT_EQ(goblin->navMeshAgent->speed, goblin->monsterAttribute->speed * factor);
  }
}

TEST_F(UnitTest, BuffsShieldsAndDrainShapeAHit) {
  const Unit leon = Dummy("Leon", keys::MyTeam, {-20, 0, 0});
  const Unit chief = Dummy("GoblinChief", keys::EnemyTeam);
  // Lowered so that the drain has room to heal.
  leon->currentHP = 100;
  leon->addItemHpDrain = 50;
  chief->protectShieldValue = 30;
  chief->ApplyBuff(FunctionType::PhysicalDefenceBuff, 100, 1, "SkillIconLeon1");
  // The defence of 100 brings 200 down to 100, and the shield takes 30 of that, so 70 HP are lost.
  Strike(chief, {.damage = 200, .attacker = leon});
  EXPECT_EQ(chief->currentHP, dummyHp - 70);
  EXPECT_EQ(leon->currentHP, 150);

  RunSeconds(1.1f);
  // The buff of one second is over and the shield used up, so the full 200 lands: 70 + 200 = 270.
  Strike(chief, {.damage = 200});
  EXPECT_EQ(chief->currentHP, dummyHp - 270);
}

TEST_F(UnitTest, HpRegeneratesOnlyAfterThreeQuietSeconds) {
  const Unit leon = Dummy("Leon", keys::MyTeam);
  RunSeconds(0.5f);
  Strike(leon, {.damage = 3});
  // Three seconds after the blow nothing has come back yet; the next second restores the 3 HP.
  RunSeconds(3);
  EXPECT_EQ(leon->currentHP, dummyHp - 3);
  RunSeconds(1);
  EXPECT_EQ(leon->currentHP, dummyHp);
}

TEST_F(UnitTest, ATauntHoldsAgainstHarderHitsUntilItEnds) {
  const Unit taunter = Dummy("Leon", keys::MyTeam, {-25, 0, 0});
  const Unit striker = Dummy("Leon", keys::MyTeam, {25, 0, 0});
  const Unit goblin = Dummy("Goblin", keys::EnemyTeam);
  Strike(goblin, {.damage = 10, .functionType = FunctionType::Provoke, .functionTime = 1, .attacker = taunter});
  // Both attackers stand 25 away, so distance favours neither. 500 against 10 is far beyond the
  // lead that a rival normally needs, and only the running taunt holds the target.
  Strike(goblin, {.damage = 500, .attacker = striker});
  EXPECT_EQ(goblin->nearestEnemy, taunter);
  RunSeconds(1.1f);
  Strike(goblin, {.damage = 500, .attacker = striker});
  EXPECT_EQ(goblin->nearestEnemy, striker);
}

TEST_F(UnitTest, AHitAlertsIdleNeighboursButNotTheJoystickHero) {
  const Unit victim = Hero("Leon");
  const Unit near = Hero("Leon", {0, 0, 2});
  const Unit far = Hero("Leon", {0, 0, 4});
  const Unit steered = Hero("Leon", {0, 0, -2});
  Select(steered);
  // The attacker is 20 away and draws nobody by itself, as the hero that stays Idle shows. The
  // alert reaches 2 but not 4, and it happens within the blow, before a frame runs.
  Strike(victim, {.damage = 1, .attacker = Dummy("Goblin", keys::EnemyTeam, {20, 0, 0})});
  EXPECT_EQ(near->state(), State::MoveAttack);
  EXPECT_EQ(far->state(), State::Idle);
  EXPECT_EQ(steered->state(), State::Idle);
}

TEST_F(UnitTest, AFollowUpWithoutDelayLeavesOneAttackRun) {
  const Unit leon = Dummy("Leon", keys::MyTeam);
  const Unit goblin = Dummy("Goblin", keys::EnemyTeam, {2, 0, 0});
  leon->monsterAttack->Case(AttackIndex::Skill3Attack)->continueSkillIndex = AttackIndex::Skill2Attack;
  leon->ChangeAttackState(State::Attack, AttackIndex::Skill3Attack);
  RunFrames(5);
  EXPECT_EQ(leon->onAttackIndex, AttackIndex::Skill2Attack);
  // Freeze has to end the attack completely. A run left over from either skill could still hit the
  // goblin, which stands 2 away, during these two seconds.
  leon->SetState(State::Freeze);
  RunSeconds(2);
  EXPECT_EQ(goblin->currentHP, dummyHp);
}

TEST_F(UnitTest, FollowersCatchUpWithTheSelectedHero) {
  const Unit leader = Hero("Leon");
  const Unit follower = Hero("Leon", {-12, 0, 0});
  Select(leader);
  RunSeconds(6);
  EXPECT_LT(follower->DistanceTo(*leader), 4);
  EXPECT_LT(Length(leader->position()), 0.5);
}

TEST_F(UnitTest, AHeroLeavesTheMarkOfABossSkill) {
  const Unit chief = Dummy("GoblinChief", keys::EnemyTeam);
  const Unit leon = Dummy("Leon", keys::MyTeam, {-1.5f, 0, 0});
  leon->node().SetRotation(noRotation);
  Random::SetSource([] { return 0.3; });
  chief->ChangeAttackState(State::Attack, AttackIndex::Skill2Attack);
  ASSERT_TRUE(RunUntil([&] { return leon->state() == State::MoveToPoint; }, 0.8f));
  // The chief was placed at the origin, so this length is the distance from it: the hero at 1.5
  // must pick a point beyond 3.6.
  EXPECT_GT(Length(leon->savePosition), 3.6);
}

TEST_F(UnitTest, ADeathInMidAttackLandsNoBlowAndLeavesAGrave) {
  const Unit leon = Dummy("Leon", keys::MyTeam);
  const Unit goblin = Dummy("Goblin", keys::EnemyTeam, {2, 0, 0});
  leon->ChangeAttackState(State::Attack, AttackIndex::Skill3Attack);
  RunSeconds(0.3f);
  Strike(leon, {.damage = dummyHp});
  // The registry entry outlives the blow and goes with the next frame; the unit itself is gone two
  // seconds later.
  EXPECT_TRUE(MonsterFSM::Registered(1));
  RunFrames();
  EXPECT_FALSE(MonsterFSM::Registered(1));
  RunSeconds(2);
  EXPECT_FALSE(leon);
  EXPECT_EQ(goblin->currentHP, dummyHp);
  EXPECT_TRUE(World::Find("PlayerGrave"));
}

TEST_F(UnitTest, ADyingUnitSparesTheEntryOfItsSuccessor) {
  const Unit first = Dummy("Goblin", keys::EnemyTeam);
  // With the same id the second unit takes over the first one's entry. The removal after the death
  // must compare the unit and not just the id, or it would delete the successor.
  nextUid = first->myIndex;
  const Unit second = Dummy("Goblin", keys::EnemyTeam, {5, 0, 0});
  first->SetState(State::Die);
  RunFrames(2);
  EXPECT_EQ(MonsterFSM::Registered(second->myIndex), second);
}

TEST_F(UnitTest, TheLastBossTakesItsSideWithIt) {
  const Unit leon = Hero("Leon", {-25, 0, 0});
  const Unit minion = Enemy("Goblin", {0, 0, 0});
  const Unit bosses[]{Enemy("GoblinChief", {5, 0, 0}, true), Enemy("GoblinChief", {10, 0, 0}, true)};
  // With one boss left the battle goes on. The second death ends it, kills the minion and takes
  // control from the surviving hero.
  bosses[0]->SetState(State::Die);
  RunFrames(2);
  EXPECT_FALSE(StagePropertie::instance->isSendEndBattle);
  bosses[1]->SetState(State::Die);
  RunFrames(2);
  EXPECT_TRUE(StagePropertie::instance->isSendEndBattle);
  EXPECT_TRUE(minion->isDie);
  EXPECT_FALSE(leon->enableControl);
}

TEST_F(UnitTest, AnArenaEndsOnceWhenOneSideHasOnlySummonsLeft) {
  SetMode(Mode::Arena);
  const Unit mine = Dummy("Leon", keys::MyTeam, {-25, 0, 0});
  const Unit theirs[]{Dummy("Leon", keys::EnemyTeam), Dummy("Leon", keys::EnemyTeam, {5, 0, 0})};
  Dummy("Goblin", keys::EnemyTeam, {9, 0, 0})->isSummonMonster = true;
  // Gives the number of requests sent so far, so the 1 after the last death means that no second
  // one went out.
  const auto endsAfter = [&](const Unit& fallen) {
    fallen->SetState(State::Die);
    RunFrames(2);
    return Requests<MsgStruct::REQUEST_END_ARENA>().size();
  };
  EXPECT_EQ(endsAfter(theirs[0]), 0u);
  EXPECT_EQ(endsAfter(theirs[1]), 1u);
  EXPECT_EQ(endsAfter(mine), 1u);
}

TEST_F(UnitTest, ASummonIsReplacedByTheNextAndDiesWithItsTimeOrItsMaster) {
  const Unit leon = Dummy("Leon", keys::MyTeam);
  const auto spell = std::make_shared<AttackCase>();
  spell->attackAttributes = {std::make_shared<AttackAttribute>(
      AttackAttribute{.summonMonsterID = IdOf("Goblin"), .summonMonsterLifeTime = 2})};
  const auto summon = [&] {
    leon->Start(leon->SummonMonster(spell));
    RunFrames(3);
    // Successive summons of this hero share one id, so the lookup finds the newest.
    return MonsterFSM::Registered(-101);
  };

  const Unit first = summon();
  EXPECT_EQ(first->tag(), keys::MyTeam);
  const Unit second = summon();
  EXPECT_TRUE(first->isDie);
  // Three frames have passed since the call, so 1.8 seconds fall just short of the lifetime of 2,
  // and the next 0.4 go past it.
  RunSeconds(1.8f);
  EXPECT_FALSE(second->isDie);
  RunSeconds(0.4f);
  EXPECT_TRUE(second->isDie);

  const Unit third = summon();
  leon->SetState(State::Die);
  RunFrames(2);
  EXPECT_TRUE(third->isDie);
}

TEST_F(UnitTest, ASlaveFightsItsOwnKindUnregistered) {
  const Unit slave = Enemy("Goblin", {0, 0, 0});
  const Unit boss = Place("GoblinChief", keys::EnemyTeam, {3, 0, 0}, true);
  EXPECT_FALSE(boss->MakeSlave(5, ""));
  EXPECT_TRUE(slave->MakeSlave(5, "SkillIconLeon1"));
  // A slave leaves the registry but keeps fighting: the boss of its former side, 3 away, has lost
  // HP by the time the slave dies.
  EXPECT_FALSE(MonsterFSM::Registered(slave->myIndex));
  ASSERT_TRUE(RunUntil([&] { return slave->isDie; }));
  EXPECT_LT(boss->currentHP, boss->maxHp);
}

TEST_F(UnitTest, TheKillLineNeedsBothNames) {
  int lines = 0;
  const Subscription chat = ServerMessage::chatLinePosted.Connect([&](const std::string&, auto) { ++lines; });
  const Unit killer = Dummy("Leon", keys::Solo);
  const Unit victim = Dummy("Leon", keys::Solo, {9, 0, 0});
  auto& names = ServerMessage::instance->vsUserNameMap;
  // First only the killer has a name; then both have one, but no killer is passed. Neither posts a
  // line, while the real kill posts exactly one.
  names[killer->myIndex] = {"Ada"};
  victim->ChatToSoloDead(killer);
  names[victim->myIndex] = {"Bo"};
  victim->ChatToSoloDead({});
  EXPECT_EQ(lines, 0);
  Strike(victim, {.damage = dummyHp, .attacker = killer});
  EXPECT_EQ(lines, 1);
}

TEST_F(UnitTest, ASceneSwitchTakesEveryUnitAlong) {
  const Unit leon = Hero("Leon");
  Enemy("Goblin", {2, 0, 0});
  RunSeconds(0.5f);
  GlobalPropertie::sceneSwitching.Raise();
  // The registry empties while the event is raised, before another frame runs; the units
  // themselves get two more seconds to go.
  EXPECT_TRUE(MonsterFSM::monsterFSMs.empty());
  RunSeconds(2);
  EXPECT_FALSE(leon);
}

}  // namespace
