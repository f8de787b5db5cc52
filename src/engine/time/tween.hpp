// Tweens change a node over time:
//   Tween::Scale(node(), Vec3(1), 0.24f).Eased(Ease::OutExpo).Then([this] { node().Hide(); });
// They run on hidden nodes too, end with their node, and never cancel each other.
#pragma once

#include <functional>
#include <memory>

#include "engine/math/color.hpp"
#include "engine/math/easing.hpp"
#include "engine/math/math.hpp"
#include "engine/scene/ref.hpp"

class Node;

// A handle; dropping it leaves the tween running. Each starts from the value that it finds once its delay is over.
class Tween {
 public:
  enum Along { X, Y, Z };
  static constexpr int forever = -1;

  static Tween Move(Ref<Node> node, Vec3 to, float seconds);
  static Tween Move(Ref<Node> node, Along axis, float to, float seconds);
  static Tween MoveLocal(Ref<Node> node, Vec3 to, float seconds);
  static Tween MoveLocal(Ref<Node> node, Along axis, float to, float seconds);
  static Tween Scale(Ref<Node> node, Vec3 to, float seconds);
  // Local angles, unwrapped: turning to 720 makes two full turns.
  static Tween Turn(Ref<Node> node, Vec3 toAngles, float seconds);
  // Every `Tintable` at and below the node.
  static Tween Tint(Ref<Node> node, Color to, float seconds);
  static Tween Fade(Ref<Node> node, float toAlpha, float seconds);
  static Tween Value(Ref<Node> node, float from, float to, float seconds, std::function<void(float)> apply);
  static Tween After(Ref<Node> node, float seconds, std::function<void()> call);

  // Cancelling skips the completion.
  static void CancelAll();
  static void CancelAll(const Node& node);

  Tween() = default;
  Tween Eased(Ease ease) const;
  Tween Delayed(float seconds) const;
  Tween PingPong(int roundTrips = forever) const;
  Tween Repeat(int times = forever) const;
  Tween InRealTime() const;
  Tween Then(std::function<void()> completion) const;

  void Cancel() const;
  bool IsRunning() const;

  struct State;

 private:
  explicit Tween(std::weak_ptr<State> state) : state(std::move(state)) {}
  std::weak_ptr<State> state;
};
