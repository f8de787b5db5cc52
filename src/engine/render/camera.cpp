#include "engine/render/camera.hpp"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/platform/screen.hpp"
#include "engine/scene/active_set.hpp"

namespace {

Vec4 ScreenTwice() { return {Screen::Size(), Screen::Size()}; }

}  // namespace

Ref<Camera> Camera::Main() {
  for (Camera* camera : ActiveSet<Camera>::All()) {
    if (camera->node().tag == "MainCamera") return camera;
  }
  return {};
}

std::vector<Ref<Camera>> Camera::ByDepth() {
  const auto active = ActiveSet<Camera>::All();
  std::vector<Ref<Camera>> cameras(active.begin(), active.end());
  std::ranges::sort(cameras, {}, [](const Ref<Camera>& camera) { return std::pair(camera->depth, camera->id()); });
  return cameras;
}

void Camera::OnShow() { ActiveSet<Camera>::Join(*this); }

void Camera::OnHide() { ActiveSet<Camera>::Leave(*this); }

Mat4 Camera::ViewMatrix() const { return glm::translate(glm::mat4_cast(glm::inverse(node().rotation())), -node().position()); }

Mat4 Camera::ProjectionMatrix(float aspect) const {
  if (orthographicSize <= 0) return glm::perspectiveLH_NO(glm::radians(fieldOfView), aspect, nearClip, farClip);
  const Vec2 half(orthographicSize * aspect, orthographicSize);
  return glm::orthoLH_NO(-half.x, half.x, -half.y, half.y, nearClip, farClip);
}

Vec4 Camera::PixelRect() const { return viewport * ScreenTwice(); }

void Camera::SetPixelRect(Vec4 pixels) { viewport = pixels / ScreenTwice(); }

// Both work in the camera's own space: inverting the matrix of a long lens would lose too many digits.
Vec2 Camera::HalfView(float distance) const {
  const Vec4 rect = PixelRect();
  const float height = orthographicSize > 0 ? orthographicSize : distance * std::tan(glm::radians(fieldOfView) / 2);
  return {height * rect.z / rect.w, height};
}

Ray Camera::ScreenToRay(Vec2 screenPoint) const {
  const Vec4 rect = PixelRect();
  const Vec2 fromCenter = (screenPoint - Vec2(rect)) / Vec2(rect.z, rect.w) * 2.f - 1.f;
  const Vec3 offset = node().rotation() * Vec3(fromCenter * HalfView(nearClip), nearClip);
  return {node().position() + offset, orthographicSize > 0 ? node().forward() : Normalized(offset)};
}

Vec3 Camera::WorldToScreen(Vec3 worldPoint) const {
  const Vec4 rect = PixelRect();
  const Vec3 seen = glm::inverse(node().rotation()) * (worldPoint - node().position());
  const Vec2 half = HalfView(seen.z);
  const Vec2 fromCenter = half.y == 0 ? Vec2(0) : Vec2(seen) / half;
  return {Vec2(rect) + (fromCenter + 1.f) / 2.f * Vec2(rect.z, rect.w), seen.z};
}
