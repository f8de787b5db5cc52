// The base of everything that is attached to a node. This header is all that a plain component needs:
//
//   class Spinner : public Component {
//    public:
//     VYR_COMPONENT(Spinner, Component, speed, MessageStop);
//     void MessageStop() { spinning.Stop(); }
//
//    private:
//     void OnShow() override { spinning = Start(SpinCo()); }
//     Routine SpinCo();
//
//     float speed = 90;
//     Child<Label> title{this, "Window/Title"};
//     RoutineHandle spinning;
//   };
#pragma once

#include <string>
#include <vector>

#include "base/signal.hpp"
#include "engine/assets/asset.hpp"
#include "engine/math/color.hpp"
#include "engine/reflect/describe.hpp"
#include "engine/scene/node.hpp"
#include "engine/time/clock.hpp"
#include "engine/time/routine.hpp"

class ChildLink;

class Component : public Object {
 public:
  ~Component() override;

  template <class Visitor>
  static void Describe(Visitor& visit) {
    visit("enabled", &Component::enabled);
  }

  Node& node() const { return *host; }
  // Another component of the same node.
  template <class T>
  Ref<T> Get() const {
    return host->Get<T>();
  }

  // A disabled component gets `OnHide` and no more frames; its routines go on.
  void SetEnabled(bool enable);
  bool IsEnabled() const { return enabled; }
  // Between `OnShow` and `OnHide`.
  bool IsActive() const { return active; }
  // Takes this component off its node at the end of the frame.
  void Remove();

  // Runs the routine to its first wait; it ends when the node is hidden or this component is destroyed.
  RoutineHandle Start(Routine routine);
  // Stops the routine that `slot` holds, and starts another in its place.
  void Restart(RoutineHandle& slot, Routine routine);
  void StopAllRoutines();

  // Subscribes for as long as this component lives, shown or not.
  template <class... Args, class Self, class... Params>
  void Listen(Signal<Args...>& signal, void (Self::*method)(Params...)) {
    Listen(signal, [self = static_cast<Self*>(this), method]([[maybe_unused]] Args... args) {
      if constexpr (sizeof...(Params) == 0) {
        (self->*method)();
      } else {
        (self->*method)(args...);
      }
    });
  }
  template <class... Args>
  void Listen(Signal<Args...>& signal, std::type_identity_t<std::function<void(Args...)>> call) {
    subscriptions.push_back(signal.Connect(std::move(call)));
  }

  // Binds the `Child` members, and returns the paths of those that the node lacks.
  std::vector<std::string> BindChildren();
  std::vector<std::string> ChildPaths() const;

 protected:
  // A constructor runs for templates too, so it must do nothing but set values.
  Component();

  virtual void OnAttach() {}  // on being added, shown or not; the whole copy is in place
  virtual void OnCreate() {}  // the first time it is shown
  virtual void OnShow() {}
  virtual void OnStart() {}  // before its first frame
  virtual void OnHide() {}
  virtual void OnDestroy() {}
  virtual void OnChildrenChanged() {}  // one was added, taken away, reordered, shown or hidden
  virtual void OnParentChanged() {}

 private:
  friend class ChildLink;
  friend class Node;
  friend class NodeCopier;
  friend class World;

  // Components that do not override these are no longer asked.
  virtual void OnFrame() { wantsFrame = false; }
  virtual void OnLateFrame() { wantsLateFrame = false; }

  void Run(void (Component::*hook)());
  void EnsureAttached();
  void FollowNode();

  Node* host = nullptr;
  ChildLink* firstLink = nullptr;
  std::vector<RoutineHandle> routines;
  std::vector<Subscription> subscriptions;
  bool enabled = true;
  bool attached = false;
  bool created = false;
  bool active = false;
  bool started = false;
  bool listed = false;
  bool doomed = false;
  bool wantsFrame = true;
  bool wantsLateFrame = true;
};

class ChildLink {
 public:
  ChildLink(const ChildLink&) = delete;

 protected:
  using Binder = bool (*)(ChildLink&, Node&);
  ChildLink(Component* owner, const char* path, Binder bind)
      : path(path), bind(bind), next(std::exchange(owner->firstLink, this)) {}

 private:
  friend class Component;
  const char* path;
  Binder bind;
  ChildLink* next;
};

// A member that is bound, before `OnAttach`, to the node at a path below its component's node ("" is that node), or to
// a component there. The packer refuses a template that lacks it.
template <class T = Node>
class Child : public Ref<T>, private ChildLink {
 public:
  Child(Component* owner, const char* path) : ChildLink(owner, path, &Bind) {}

 private:
  static bool Bind(ChildLink& link, Node& found) {
    Ref<T>& self = static_cast<Child&>(link);
    if constexpr (std::same_as<T, Node>) {
      self = found;
    } else {
      self = found.Get<T>();
    }
    return static_cast<bool>(self);
  }
};
