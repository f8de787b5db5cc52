/*
 * Checks that an animator poses a node from clips written as markup, and that clips call component
 * methods at set times. The fixture mounts four clips and builds a body whose arm rests at 1 0 0;
 * a test then plays, fades or layers clips, runs simulated seconds and compares the arm's local
 * position. The first clip starts by itself, so its motion is part of every result until another
 * clip replaces it.
 */
#include "engine/animation/animator.hpp"
#include "engine/reflect/register.hpp"
#include "engine/render/mesh.hpp"
#include "tests/support/world_test.hpp"

namespace {

class Bell : public Component {
 public:
  // Ring is listed here so that a clip's event can call it by name.
  VYR_COMPONENT(Bell, Component, Ring);
  void Ring() { ++rings; }

  int rings = 0;
};

class AnimationTest : public WorldTest {
 protected:
  AnimationTest() {
    // Positions are offsets from the arm's own place, and key times are shares of the clip's
    // length. Reach therefore ends after 0.5 seconds at x = 1 + 4 = 5. Idle gives no length and
    // takes one second.
    Mount(R"(<clips name="Moves">
      <clip name="Idle" loop="true"><track node="Arm" pos="0: 0, 1: 0 6 0" ease="Linear"/></clip>
      <clip name="Reach" length="0.5"><track node="Arm" pos="0: 0, 1: 4 0 0" alpha="0: 1, 1: 0.5" ease="Linear"/></clip>
      <clip name="Strike" length="0.5" next="Idle"><track node="Absent" pos="1"/></clip>
      <clip name="Block" length="0.5"><track node="Arm" pos="0 0 8"/></clip>
    </clips>)");
    animator = Make("<Animator clips='Moves'/><node name='Body'><node name='Arm' pos='1 0 0'><Mesh/></node></node>")
                   ->Get<Animator>();
    arm = animator->node().Search("Arm");
  }

  void ExpectArmAt(Vec3 wanted) const {
    EXPECT_LT(Distance(arm->localPosition(), wanted), 0.01f)
        << fmt::format("at {} {} {}", arm->position().x, arm->position().y, arm->position().z);
  }

  Ref<Animator> animator;
  Ref<Node> arm;
};

TEST_F(AnimationTest, LoopsTheFirstClipAboutTheAuthoredPoseAtItsSpeed) {
  RunSeconds(1.5f);
  // Half a second into the second round, y is 0.5 * 6 = 3.
  ExpectArmAt({1, 3, 0});
  animator->speed = 0;
  RunSeconds(1);
  ExpectArmAt({1, 3, 0});
  animator->speed = 0.5f;
  // At half speed this adds a quarter of a round: y goes from 3 to 0.75 * 6 = 4.5.
  RunSeconds(0.5f);
  ExpectArmAt({1, 4.5f, 0});
}

TEST_F(AnimationTest, HoldsTheLastPoseOrGoesOnToTheNextClip) {
  animator->Play("Reach");
  RunSeconds(1);
  ExpectArmAt({5, 0, 0});
  EXPECT_FLOAT_EQ(arm->Get<Mesh>()->color.a, 0.5f);
  // A clip without a successor leaves its last pose standing but no longer counts as current.
  EXPECT_EQ(animator->CurrentClip(), "");

  animator->Play("Strike");
  // An unknown name changes nothing; Strike plays on.
  animator->Play("Unknown");
  EXPECT_EQ(animator->CurrentClip(), "Strike");
  RunSeconds(0.6f);
  EXPECT_EQ(animator->CurrentClip(), "Idle");
  EXPECT_EQ(animator->ClipLength("Strike"), 0.5f);
  EXPECT_EQ(animator->ClipLength("Unknown"), 0);
}

TEST_F(AnimationTest, CrossFadesFromThePoseItHad) {
  RunSeconds(0.5f);
  animator->CrossFade("Block", 0.4f);
  RunSeconds(0.1f);
  // A quarter of the fade is over. The old pose is frozen at y = 3 and not moved on with Idle, so
  // y is 0.75 * 3 = 2.25, and z is 0.25 * 8 = 2.
  ExpectArmAt({1, 2.25f, 2});
}

TEST_F(AnimationTest, PlaysAClipOverAnotherByWeightAndThenLetsGo) {
  animator->PlayOver("Block");
  animator->overWeight = 0.5f;
  RunSeconds(0.25f);
  // Idle goes on below: at 0.25 seconds its y of 1.5 is halved to 0.75, and Block gives half of
  // its 8 in z. Once Block's 0.5 seconds are over, Idle has the arm to itself again.
  ExpectArmAt({1, 0.75f, 4});
  RunSeconds(0.5f);
  ExpectArmAt({1, 4.5f, 0});
}

TEST_F(AnimationTest, AnEventCallsItsHandlerOnceAtItsTime) {
  RegisterComponent<Bell>();
  Mount("<clips name='Fuse'><clip name='Burn'><event at='0.5' call='Ring'/></clip></clips>");
  const auto bell = Make("<Bell/><Animator clips='Fuse'/>")->Get<Bell>();
  // The looks fall at 0.45, 0.55, 0.8 and 1.8 seconds. The event at 0.5 lies between the first
  // two, and neither later frames nor the end of the clip may repeat it.
  for (const auto& [seconds, rings] : {std::pair(0.45f, 0), {0.1f, 1}, {0.25f, 1}, {1.0f, 1}}) {
    RunSeconds(seconds);
    EXPECT_EQ(bell->rings, rings) << Time::Now();
  }
}

TEST_F(AnimationTest, AnEventAtTheStartOfALoopComesEveryRound) {
  RegisterComponent<Bell>();
  Mount("<clips name='Toll'><clip name='Swing' loop='true' length='0.33'><event at='0' call='Ring'/></clip></clips>");
  const auto bell = Make("<Bell/><Animator clips='Toll'/>")->Get<Bell>();
  RunSeconds(1.1f);
  // Rounds start at 0, 0.33, 0.66 and 0.99 seconds, which makes four calls.
  EXPECT_EQ(bell->rings, 4);
}

TEST_F(AnimationTest, EveryRigHasTheClipsThatUnitsPlay) {
  MountContent();
  for (const std::string set :
       {"HumanoidSword", "HumanoidSpear", "HumanoidBow", "HumanoidStaff", "Brawler", "Floating", "Beast", "Blob"}) {
    const auto rig = Make("<Animator clips='" + set + "'/>")->Get<Animator>();
    EXPECT_EQ(rig->DefaultClip(), "Idle") << set;
    EXPECT_THAT(rig->ClipNames(),
                testing::IsSupersetOf({"Run", "Attack1", "Attack2", "Attack3", "Skill1", "Skill2", "Skill3", "OnDamage",
                                       "KnockBack", "Defence", "DodgeJump", "Die", "Victory"}))
        << set;
  }
}

}  // namespace
