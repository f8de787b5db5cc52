// A node of the scene: a name, a transform, ordered children and components.
#pragma once

#include <functional>
#include <memory>
#include <span>
#include <string>
#include <string_view>
#include <vector>

#include "base/type_test.hpp"
#include "engine/math/math.hpp"
#include "engine/reflect/handler.hpp"
#include "engine/scene/layer.hpp"
#include "engine/scene/ref.hpp"

class Component;

// Whether a search below a node enters hidden nodes.
enum class Among { Shown, All };

class Node final : public Object {
 public:
  ~Node() override;

  // An empty, shown node: the last child of `parent`, or at the top of the scene.
  static Ref<Node> Create(std::string name, Ref<Node> parent = {});

  std::string name;
  std::string tag;
  Layer layer;
  void SetLayerOfAll(Layer newLayer);  // of this node and everything below it

  // Showing and hiding run the hooks at once, for shown children too.
  void Show() { SetShown(true); }
  void Hide() { SetShown(false); }
  void SetShown(bool show);
  bool IsShown() const { return shown; }          // it and all its ancestors
  bool IsSelfShown() const { return selfShown; }  // whatever its ancestors are

  // Takes effect at the end of the frame; until then look-ups skip the node.
  void Destroy();
  void DestroyAfter(float seconds);
  bool IsDoomed() const;
  // Spares a top-level node when a scene is loaded.
  void KeepAcrossScenes() { kept = true; }

  // Deep copies of the described fields, with the same name. References into the copied part point into the copy.
  Ref<Node> Copy(Ref<Node> newParent) const;  // keeps the local transform
  Ref<Node> Copy(Vec3 position, Quat rotation, Ref<Node> newParent = {}) const;

  // Family. Sibling order is draw and layout order.
  Ref<Node> parent() const { return rawParent(); }
  Ref<Node> root();
  void SetParent(Ref<Node> newParent);       // keeps the world transform
  void SetParentLocal(Ref<Node> newParent);  // keeps the local transform
  bool IsAtOrBelow(const Node& ancestor) const;
  std::vector<Ref<Node>> Children() const;  // a snapshot
  int SiblingIndex() const;
  void SetSiblingIndex(int index);  // clamped
  void MoveToFirst() { SetSiblingIndex(0); }
  void MoveToLast();

  // "A/B/C" below this node, hidden nodes included. Nodes without a name are transparent, and ".." goes up.
  Ref<Node> Find(std::string_view path) const;
  template <class T>
  Ref<T> Find(std::string_view path) const {
    const Ref<Node> found = Find(path);
    return found ? found->Get<T>() : Ref<T>();
  }
  // The first node of that name at or below this one, depth first.
  Ref<Node> Search(std::string_view wanted, Among among = Among::Shown) const;
  // The names from the top of the scene down to here.
  std::string Path() const;
  // Visits this node and those below it, depth first. The visitor must leave the family as it is.
  void Walk(Among among, const std::function<void(Node&)>& visit) const;

  // Components. `T` may be a base class.
  template <class T>
  Ref<T> Add() {
    return static_cast<T*>(&Attach(std::make_unique<T>()));
  }
  template <class T>
  Ref<T> Get() const {
    return static_cast<T*>(First(&Is<T>));
  }
  template <class T>
  Ref<T> GetOrAdd() {
    const Ref<T> found = Get<T>();
    return found ? found : Add<T>();
  }
  template <class T>
  Ref<T> GetAbove() const {  // at or above this node
    return static_cast<T*>(FirstAbove(&Is<T>));
  }
  template <class T>
  Ref<T> GetBelow(Among among = Among::Shown) const {  // at or below this node
    return static_cast<T*>(FirstBelow(&Is<T>, among));
  }
  template <class T>
  std::vector<Ref<T>> GetAllBelow(Among among = Among::Shown) const {
    std::vector<Ref<T>> found;
    for (Component* component : AllBelow(&Is<T>, among)) found.emplace_back(static_cast<T*>(component));
    return found;
  }
  std::vector<Ref<Component>> Components() const;  // a snapshot
  // Runs the described handler of that name on every component that has it. False when none has.
  bool Send(std::string_view handler, const Argument& argument = {});

  // Transform.
  Vec3 localPosition() const { return local.position; }
  Quat localRotation() const { return local.rotation; }
  Vec3 localAngles() const { return ToAngles(local.rotation); }
  Vec3 localScale() const { return local.scale; }
  void SetLocalPosition(Vec3 value);
  void SetLocalRotation(Quat value);
  void SetLocalAngles(Vec3 value) { SetLocalRotation(FromAngles(value)); }
  void SetLocalScale(Vec3 value);
  void SetLocalScale(float value) { SetLocalScale(Vec3(value)); }

  Vec3 position() const;
  Quat rotation() const;
  Vec3 angles() const { return ToAngles(rotation()); }
  Vec3 scale() const;
  Vec3 forward() const;
  Vec3 right() const;
  void SetPosition(Vec3 value);
  void SetRotation(Quat value);
  void SetAngles(Vec3 value) { SetRotation(FromAngles(value)); }
  void Move(Vec3 worldOffset);
  void Turn(Vec3 localAngles);
  void LookAt(Vec3 point);  // nothing for its own position

  const Mat4& matrix() const;  // local to world
  Vec3 ToWorld(Vec3 localPoint) const;
  Vec3 ToLocal(Vec3 worldPoint) const;

  // For the engine's own walks: no snapshot, and doomed nodes are included.
  Node* rawParent() const { return above && !above->isSceneRoot ? above : nullptr; }
  std::span<const std::unique_ptr<Node>> rawChildren() const { return children; }
  std::span<const std::unique_ptr<Component>> rawComponents() const { return components; }
  bool IsSelfDoomed() const { return doomed; }  // whatever its ancestors are
  // As `Get`, without a handle, for what the engine asks of every node in a frame.
  template <class T>
  T* rawGet() const {
    return static_cast<T*>(First(&Is<T>));
  }

 private:
  friend class Component;
  friend class NodeCopier;
  friend class TemplateBuilder;
  friend class World;

  struct Transform {
    Vec3 position{0};
    Quat rotation = noRotation;
    Vec3 scale{1};
  };
  using Test = bool (*)(Component*);

  Node();

  template <class T>
  static bool Is(Component* component) {
    return IsA<T>(*component);
  }
  Component* First(Test test) const;
  Component* FirstAbove(Test test) const;
  Component* FirstBelow(Test test, Among among) const;
  std::vector<Component*> AllBelow(Test test, Among among) const;

  Component& Attach(std::unique_ptr<Component> component);
  Component& Own(std::unique_ptr<Component> component);
  Node& Own(std::unique_ptr<Node> child);
  std::unique_ptr<Node> Detach();
  void Enter();
  void UpdateShown();
  void SpreadShown(std::vector<Ref<Component>>& changed);
  void CollectComponents(std::vector<Ref<Component>>& all) const;
  void TellChildrenChanged();
  void MarkMoved();

  Node* above = nullptr;
  std::vector<std::unique_ptr<Node>> children;
  std::vector<std::unique_ptr<Component>> components;
  Transform local;
  mutable Mat4 worldMatrix{1};
  mutable bool moved = true;
  bool selfShown = true;
  bool shown = false;
  bool doomed = false;
  bool kept = false;
  bool isSceneRoot = false;
};
