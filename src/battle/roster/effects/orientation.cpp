/*
 * Turns, moves or scales nodes by the main camera, a followed node or fixed axes. Some scripts act
 * once in `OnStart`; others repeat their work each frame from what they stored at the beginning.
 * `CameraNode` gives null without a main camera, and its callers check for that.
 */
#include "battle/roster/effects/orientation.hpp"

#include "engine/render/camera.hpp"

namespace {

constexpr Vec3 aboutTurn{0, 180, 0};

Ref<Node> CameraNode() {
  const auto camera = Camera::Main();
  return camera ? &camera->node() : nullptr;
}

// The camera's place, straight in front of the node, so that facing it leaves the node's x axis as it is.
Vec3 Opposite(const Node& node, const Node& camera) {
  return {node.position().x, camera.position().y, camera.position().z};
}

}  // namespace

void BillboardingEffect::OnStart() {
  const Ref<Node> camera = CameraNode();
  if (!camera) return;
  node().LookAt(camera->position());
  if (invertFront) node().SetRotation(LookRotation(-node().forward()));
}

void BillboardFor3DText::OnStart() {
  cameraTransform = CameraNode();
  if (!cameraTransform) node().Destroy();
}

void BillboardFor3DText::OnFrame() {
  if (!cameraTransform) return;
  node().LookAt(Opposite(node(), *cameraTransform));
  // `LookAt` points the front at the camera; the half turn then points it away, which is the side
  // from which the text reads the right way round.
  node().Turn(aboutTurn);
}

void LootAtCamera::OnStart() {
  // Stored once, so later camera movement has no effect. Without a camera the target stays at the
  // world's origin.
  if (const Ref<Node> camera = CameraNode()) targetPosition = Opposite(node(), *camera);
}

void LootAtCamera::OnFrame() {
  // The right-hand rotation applies first: the node faces the target, and is then tilted by 90
  // degrees about the x axis.
  node().SetRotation(FromAngles({90, 0, 0}) * LookRotation(targetPosition - node().position()));
}

void LookAtCamereAndTimeDestroy::OnStart() {
  node().Move({0, 1, -1.1f});
  // Follows the move, so that the node faces the camera from its new place.
  if (const Ref<Node> camera = CameraNode()) node().LookAt(camera->position());
  node().SetLocalScale(node().localScale() * scaleLatio);
  node().DestroyAfter(destroyTime);
}

void KeepRotation::OnStart() {
  const bool flags[] = {keepX, keepY, keepZ};
  for (int axis = 0; axis < 3; ++axis) {
    if (!flags[axis]) continue;
    Vec3 angles = node().angles();
    angles[axis] = 0;
    node().SetLocalAngles(angles);
  }
}

void Rotate::OnFrame() {
  constexpr float degreesPerSecond = 100;
  // Adds to the stored angles instead of reading them back, so x and z keep their first values. A
  // full turn takes 3.6 seconds.
  angle.y += degreesPerSecond * Time::Delta();
  node().SetAngles(angle);
}

void FollowToObject::OnFrame() {
  // The target's height is dropped. With an offset of (1, 2, 0) and a target at (5, 3, 4), the
  // node goes to (6, 2, 4).
  if (followTarget) node().SetPosition(offset + WithY(followTarget->position(), 0));
}
