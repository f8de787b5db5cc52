/*
 * Builds a camera's matrices and maps points between the screen and the world. `ScreenToRay` and
 * `WorldToScreen` do without the matrices: they use the node's rotation and position, the viewport
 * from `ScreenArea` and the extent of the view from `HalfView`. `Main` and `ByDepth` see only
 * cameras that are shown.
 */
#include "engine/render/camera.hpp"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/scene/active_set.hpp"
#include "engine/ui/geometry.hpp"

Ref<Camera> Camera::Main() {
  for (Camera* camera : ActiveSet<Camera>::All()) {
    if (camera->node().tag == "MainCamera") return camera;
  }
  return {};
}

std::vector<Ref<Camera>> Camera::ByDepth() {
  const auto active = ActiveSet<Camera>::All();
  std::vector<Ref<Camera>> cameras(active.begin(), active.end());
  // The id settles equal depths, so that such cameras do not swap places between calls.
  std::ranges::sort(cameras, {}, [](const Ref<Camera>& camera) { return std::pair(camera->depth, camera->id()); });
  return cameras;
}

void Camera::OnShow() { ActiveSet<Camera>::Join(*this); }

void Camera::OnHide() { ActiveSet<Camera>::Leave(*this); }

Mat4 Camera::ViewMatrix() const {
  return glm::translate(glm::mat4_cast(glm::inverse(node().rotation())), -node().position());
}

Mat4 Camera::ProjectionMatrix(float aspect) const {
  if (orthographicSize <= 0) return glm::perspectiveLH_NO(glm::radians(fieldOfView), aspect, nearClip, farClip);
  const Vec2 half(orthographicSize * aspect, orthographicSize);
  return glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip);
}

Area Camera::ScreenArea() const {
  // The full viewport on a canvas of 1280 by 720 runs from (-640, -360) to (640, 360).
  const Vec2 corner = (Vec2(viewport) - 0.5f) * canvasSize;
  return {corner, corner + Vec2(viewport.z, viewport.w) * canvasSize};
}

Vec2 Camera::HalfView(float distance) const {
  const Vec2 size = ScreenArea().size();
  // At 40 degrees and a distance of 10, half the height is 10 * tan(20°), about 3.64.
  const float height = orthographicSize > 0 ? orthographicSize : distance * std::tan(glm::radians(fieldOfView) / 2);
  return {height * size.x / size.y, height};
}

// Works in the camera's own space, since inverting the matrix of a long lens would lose too many digits.
Ray Camera::ScreenToRay(Vec2 screenPoint) const {
  const Area area = ScreenArea();
  const Vec2 fromCenter = (screenPoint - area.center()) / area.size() * 2.f;
  const Vec3 offset = node().rotation() * Vec3(fromCenter * HalfView(nearClip), nearClip);
  return {node().position() + offset, orthographicSize > 0 ? node().forward() : Normalized(offset)};
}

Vec3 Camera::WorldToScreen(Vec3 worldPoint) const {
  const Area area = ScreenArea();
  const Vec3 seen = glm::inverse(node().rotation()) * (worldPoint - node().position());
  const Vec2 half = HalfView(seen.z);
  // Level with the eye, a perspective view has no extent, so the centre stands in for a division
  // by 0.
  const Vec2 fromCenter = half.y == 0 ? Vec2(0) : Vec2(seen) / half;
  return {area.center() + fromCenter * area.size() / 2.f, seen.z};
}
