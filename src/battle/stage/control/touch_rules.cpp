// What a tap on the battlefield means.
#include "battle/roster/field/attackable.hpp"
#include "battle/stage/control/control_manager.hpp"
#include "battle/stage/control/move_mark.hpp"
#include "battle/units/monster_attack.hpp"
#include "battle/units/monster_fsm.hpp"
#include "content/sound/sound_manager.hpp"
#include "engine/input/input.hpp"
#include "engine/physics/collider.hpp"
#include "engine/physics/physics.hpp"
#include "engine/render/camera.hpp"
#include "engine/time/clock.hpp"
#include "engine/ui/pointer.hpp"

namespace {

constexpr float doubleTapSeconds = 0.5f;
constexpr float doubleTapDistance = 1;
constexpr float dodgeGap = 1;  // a dodge towards an enemy lands this far in front of it
constexpr float farEdgeZ = 15;

// Empty without a main camera, or when the ray meets nothing on the given layers.
std::optional<RayHit> UnderPointer(LayerMask layers) {
  const Ref<Camera> camera = Camera::Main();
  if (!camera) return std::nullopt;
  return Physics::CastRay(camera->ScreenToRay(Input::PointerPosition()), Physics::unlimited, layers);
}

}  // namespace

void ControlManager::OnFrame() {
  // Under stick control with auto skill off, taps on the field are ignored. With auto skill on
  // they count in either control mode.
  if (!isStart || (!isAutoSkill && _controlMode != ControlMode::Touch)) return;
  // A tap that answers false skips the tracking for this frame only; a pointer still held is
  // tracked from the next one.
  if (Input::WasPointerPressed() && !Tap()) return;

  if (Input::IsPointerDown()) {
    // Off the ground, dragPoint keeps its last value.
    if (const auto ground = UnderPointer(groundLayerNumber)) dragPoint = ground->point;
  }
  if (Input::WasPointerReleased()) isDragMode = false;
}

bool ControlManager::IsPointerOverUIObject() { return Pointer::IsOverUI(); }

bool ControlManager::Tap() {
  // Noted before the checks, so a press that gives no order still counts as control.
  LastControlTime = Time::Now();
  if (!selectedHero) return false;
  // Ends the position skill's flag even when the tap then lands on the interface.
  selectedHero->isPositionSkill = false;
  if (selectedHero->isGoingToDoor || IsPointerOverUIObject()) return false;

  const std::optional<RayHit> hit = UnderPointer(TappableLayers());
  if (!hit) return false;
  Node& tapped = hit->collider->node();
  if (tapped.tag == team) return TapOwnUnit(tapped);
  if (tapped.tag == vsTeam || tapped.tag == keys::Solo) return TapEnemy(tapped);
  // Whatever is neither the own team, the enemy team nor Solo is treated as ground.
  return TapGround(tapped, hit->point);
}

// A tap passes through whatever cannot be its target.
LayerMask ControlManager::TappableLayers() const {
  uint32_t ignored = LayerMask::Of({"Except", "Untagged", "Wall"}).bits;
  const AttackCase* armed = ArmedCase();
  // With no skill armed, the hero's own team is passed through as well, so a tap on an ally
  // reaches what lies behind.
  if (!armed) return {~(ignored | LayerMask::Of({selectedHero->tag()}).bits)};

  switch (armed->skillUseKind) {
    case SkillUseKind::PointArea:
    case SkillUseKind::MoveToPoint:
    case SkillUseKind::PointAreaCharge:
      // A point skill needs a place, so units and their colliders must not stop the ray before the
      // ground.
      ignored |= LayerMask::Of({team, vsTeam, keys::Solo, "Collider", "MonsterCollider"}).bits;
      break;
    case SkillUseKind::Target:
      // Only the wrong team is passed through; the ground can still be hit, and TapGround then
      // looks for a unit near that point.
      ignored |= LayerMask::Of({"ShowAttackRange", armed->isTargetMyTeam ? vsTeam : team}).bits;
      break;
    default: break;
  }
  return {~ignored};
}

// Without a skill armed for the own team, a tap on an ally is taken but orders nothing.
bool ControlManager::TapOwnUnit(const Node& tapped) {
  const Ref<MonsterFSM> ally = tapped.Get<MonsterFSM>();
  if (!ally) return false;
  if (const AttackCase* armed = ArmedCase(); armed && armed->isTargetMyTeam) {
    selectedHero->attackTargetType = AttackTargetType::MyTeam;
    SelectedSkillToTarget(ally);
  }
  return true;
}

bool ControlManager::TapEnemy(Node& tapped) {
  if (selectedHero->IsProvoked) return false;
  // For an enemy at (10, 0, 0) and a hero at (4, 0, 0) the landing is (9, 0, 0). A hero nearer
  // than the gap gets its own position.
  const Vec3 landing = MoveTowards(tapped.position(), selectedHero->position(), dodgeGap);
  // The dodge is tried before the attack, so a quick second tap on an enemy jumps instead of
  // attacking again. A hero that cannot move takes no order here.
  if (!selectedHero->EnableMove() || TryDodgeJump(landing)) return true;

  if (const Ref<MonsterFSM> enemy = tapped.Get<MonsterFSM>()) AttackMonster(enemy);
  if (const Ref<Attackable> object = tapped.root()->GetBelow<Attackable>()) AttackObject(object);
  // The landing is remembered, not the enemy's position, because the next tap's landing is
  // compared with it.
  RememberTap(landing);
  return true;
}

bool ControlManager::TapGround(const Node& tapped, Vec3 point) {
  // An armed skill has the first claim on the tap. One that takes no target falls through to an
  // ordinary attack or move.
  if (ArmedCase() && UseOneSKill(point)) {
    applySkillNum = noSkill;
    return false;
  }
  // A near miss counts as a tap on the enemy. It is not remembered, so it cannot be the first half
  // of a double tap.
  if (const Ref<MonsterFSM> enemy = SelectNearestMonsterFSM(point, vsTeam)) {
    AttackMonster(enemy);
    return false;
  }

  // The far strip stands for the far edge of the field: a tap on it at (3, 2, 40) sends the hero
  // to (3, 0, 15).
  const Vec3 destination = tapped.name == "NaviTop" ? Vec3(point.x, 0, farEdgeZ) : point;
  MoveMark::instance->ShowMarkToPoint(destination);
  if (SoundManager::instance) SoundManager::instance->PlayMoveSound(selectedHero->monsterAttack->soundMoveTouchVoice);
  if (TryDodgeJump(destination)) return true;

  // During an attack made on the move the hero only turns towards the point and gets no new
  // destination.
  if (selectedHero->isMovingSkillAttacking) {
    selectedHero->LookAtXZ(destination);
  } else if (selectedHero->EnableMove()) {
    MoveToPoint(selectedHero->myIndex, destination);
  }
  RememberTap(destination);
  return true;
}

// Both limits are strict. After a tap at second 10, one at 10.3 and half a unit away is a double
// tap, while one at 10.5 is not.
bool ControlManager::IsDodgeJump(Vec3 movePosition) const {
  return Time::Now() < lastMoveTouchTime + doubleTapSeconds &&
         Distance(previousHitPosition, movePosition) < doubleTapDistance;
}

bool ControlManager::TryDodgeJump(Vec3 point) {
  // On refusal nothing is changed, so the caller can treat the tap as an ordinary one and remember
  // it.
  if (!IsDodgeJump(point) || !selectedHero->EnableDodgeJump()) return false;
  DodgeJump(selectedHero->myIndex, point);
  previousHitPosition = point;
  lastMoveTouchTime = 0;  // the next tap starts a new pair
  return true;
}

void ControlManager::RememberTap(Vec3 point) {
  previousHitPosition = point;
  lastMoveTouchTime = Time::Now();
}
