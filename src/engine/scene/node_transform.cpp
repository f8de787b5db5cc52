// A node's place in space. World matrices are worked out when they are asked for.
#include "engine/scene/node.hpp"

// A moved node's descendants are all marked already, since a matrix is only worked out after its parent's.
void Node::MarkMoved() {
  if (std::exchange(moved, true)) return;
  for (const auto& child : children) child->MarkMoved();
}

const Mat4& Node::matrix() const {
  if (!std::exchange(moved, false)) return worldMatrix;
  const glm::mat3 axes = glm::mat3_cast(local.rotation);
  const Mat4 own(Vec4(axes[0] * local.scale.x, 0), Vec4(axes[1] * local.scale.y, 0), Vec4(axes[2] * local.scale.z, 0),
                 Vec4(local.position, 1));
  return worldMatrix = rawParent() ? above->matrix() * own : own;
}

void Node::SetLocalPosition(Vec3 value) {
  if (std::exchange(local.position, value) != value) MarkMoved();
}

void Node::SetLocalRotation(Quat value) {
  if (std::exchange(local.rotation, value) != value) MarkMoved();
}

void Node::SetLocalScale(Vec3 value) {
  if (std::exchange(local.scale, value) != value) MarkMoved();
}

Vec3 Node::position() const { return rawParent() ? Vec3(matrix()[3]) : local.position; }

Quat Node::rotation() const { return rawParent() ? above->rotation() * local.rotation : local.rotation; }

Vec3 Node::scale() const { return rawParent() ? above->scale() * local.scale : local.scale; }

Vec3 Node::forward() const { return rotation() * Axis::forward; }

Vec3 Node::right() const { return rotation() * Axis::right; }

void Node::SetPosition(Vec3 value) { SetLocalPosition(rawParent() ? above->ToLocal(value) : value); }

void Node::SetRotation(Quat value) {
  SetLocalRotation(glm::normalize(rawParent() ? glm::inverse(above->rotation()) * value : value));
}

void Node::Move(Vec3 worldOffset) { SetPosition(position() + worldOffset); }

void Node::Turn(Vec3 localAngles) { SetLocalRotation(glm::normalize(local.rotation * FromAngles(localAngles))); }

void Node::LookAt(Vec3 point) {
  const Vec3 direction = Normalized(point - position());
  if (direction != Vec3(0)) SetRotation(LookRotation(direction));
}

Vec3 Node::ToWorld(Vec3 localPoint) const { return matrix() * Vec4(localPoint, 1); }

// Undoes one transform at a time, so that an axis scaled to nothing loses only that coordinate.
Vec3 Node::ToLocal(Vec3 worldPoint) const {
  const Vec3 inParent = rawParent() ? above->ToLocal(worldPoint) : worldPoint;
  Vec3 point = glm::conjugate(local.rotation) * (inParent - local.position);
  for (int axis = 0; axis < 3; ++axis) point[axis] = local.scale[axis] == 0 ? 0 : point[axis] / local.scale[axis];
  return point;
}
