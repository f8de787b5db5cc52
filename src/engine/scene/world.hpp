// The running scene and its fixed-step frame loop.
#pragma once

#include <concepts>
#include <exception>
#include <functional>
#include <memory>
#include <string>
#include <string_view>
#include <typeindex>
#include <utility>
#include <vector>

#include "base/signal.hpp"
#include "engine/assets/asset.hpp"
#include "engine/scene/node.hpp"

// A frame runs: Input, Triggers, `OnStart`, `OnFrame`, Routines, Motion (tweens, agents, clips), `OnLateFrame`,
// destruction and scene loads, Layout.
enum class Phase { Input, Triggers, Routines, Motion, Layout };

// State of an engine module that lasts as long as the world, and may take part in its frames.
class System {
 public:
  virtual ~System() = default;
  virtual void Step(Phase) {}
};

// There is one at a time: a program or a test makes it, and everything else reaches it through the static members.
class World {
 public:
  World();
  ~World();

  static World& Current();

  // Advances the game by one sixtieth of a second.
  void Step();

  // Makes the system on first use.
  template <std::derived_from<System> T>
  static T& Use() {
    return static_cast<T&>(Current().SystemOf(typeid(T), [] { return std::unique_ptr<System>(new T); }));
  }

  // At the end of the frame, destroys the top-level nodes that are not kept and brings in those of the scene.
  static void LoadScene(const Scene& scene);
  // Brings in the nodes of the scene at once, beside those that are there.
  static void AddScene(const Scene& scene);
  static const std::string& SceneName() { return Current().sceneName; }
  static inline Signal<> sceneLoaded;

  // The nameless parent of the top-level nodes.
  static Node& Root() { return *Current().root; }
  // The first shown node of that name anywhere; with a path, its first name is searched so.
  static Ref<Node> Find(std::string_view path);
  template <class T>
  static Ref<T> Find() {
    return Root().GetBelow<T>();
  }

 private:
  friend class Component;
  friend class Node;

  System& SystemOf(std::type_index type, std::unique_ptr<System> (*make)());
  void StepSystems(Phase phase);
  void StartComponents();
  void RunFrameHook(void (Component::*hook)(), bool Component::* wanted);
  void Bury();
  void Bury(Node& node);
  void Bury(Component& component);
  void SwitchScene();

  std::vector<std::pair<std::type_index, std::unique_ptr<System>>> systems;
  std::unique_ptr<Node> root;
  std::vector<Ref<Component>> running;
  std::vector<Ref<Node>> doomedNodes;
  std::vector<Ref<Component>> doomedComponents;
  Scene nextScene;
  std::string sceneName;
};

// Logs what a hook, routine or handler threw, under `what`.
void LogFailure(std::string_view what, const std::exception& failure);

// Runs a hook, routine or handler; what it throws is logged under `what`, and the game goes on. The action is called
// where it stands: the frame runs a great many of them, and a copy into a function would cost an allocation each.
template <std::invocable Action>
void Guarded(std::string_view what, Action&& action) {
  try {
    std::forward<Action>(action)();
  } catch (const std::exception& failure) {
    LogFailure(what, failure);
  }
}
