/*
 * Holds the node tree and the systems, and advances them frame by frame. Components wait in the
 * running list for their start and frame hooks, while doomed nodes and components gather in two
 * lists that are emptied near the end of the step, before a requested scene is switched in. These
 * lists hold weak handles, so an entry whose target is gone is skipped. A World must exist before
 * the static members that go through Current are used.
 */
#include "engine/scene/world.hpp"

#include <stdexcept>

#include "base/log.hpp"
#include "engine/assets/assets.hpp"
#include "engine/assets/template_builder.hpp"
#include "engine/scene/component.hpp"

namespace {

std::unique_ptr<Node> BuildScene(const std::string& name) {
  const auto data = Assets::Load(AssetKind::Scene, name);
  if (!data) throw std::runtime_error("the scene " + name + " is gone");
  return TemplateBuilder::Build(data->element);
}

}  // namespace

namespace {
World* current = nullptr;
}

World::World() : root(new Node) {
  if (current) throw std::logic_error("there is a world already");
  current = this;
  // Because of isSceneRoot, top-level nodes report no parent, and their world transform is their
  // local one.
  root->isSceneRoot = root->shown = true;
  Time::Reset();
}

World::~World() {
  // What a dying component makes is destroyed in its turn.
  while (!root->children.empty()) {
    for (const auto& node : root->children) node->Destroy();
    Bury();
  }
  while (!systems.empty()) {
    // The system leaves the list before it dies at the end of this block, newest first, while
    // Current still works.
    const auto last = std::move(systems.back().second);
    systems.pop_back();
  }
  current = nullptr;
}

World& World::Current() {
  if (!current) throw std::logic_error("there is no world");
  return *current;
}

void World::Step() {
  Time::Advance();
  StepSystems(Phase::Input);
  StepSystems(Phase::Triggers);
  StartComponents();
  RunFrameHook(&Component::OnFrame, &Component::wantsFrame);
  StepSystems(Phase::Routines);
  // Components made since the first pass start here, in time for their late hook in the same
  // frame.
  StartComponents();
  StepSystems(Phase::Motion);
  RunFrameHook(&Component::OnLateFrame, &Component::wantsLateFrame);
  Bury();
  if (nextScene) Guarded("Loading a scene", [this] { SwitchScene(); });
  StepSystems(Phase::Layout);

  std::erase_if(running, [](const Ref<Component>& entry) {
    Component* component = entry.get();
    if (!component) return true;
    // The flag mirrors membership of the list. A started component that wants neither hook is
    // dropped, and so is an inactive one.
    component->listed =
        component->active && (!component->started || component->wantsFrame || component->wantsLateFrame);
    return !component->listed;
  });
}

System& World::SystemOf(std::type_index type, std::unique_ptr<System> (*make)()) {
  for (const auto& [known, system] : systems) {
    if (known.name() == type.name()) return *system;  // one address a type, and far quicker than comparing the types
  }
  // The constructor may itself ask for other systems. Those are listed first, so they step before
  // this one and outlive it in the world's destructor.
  auto made = make();
  return *systems.emplace_back(type, std::move(made)).second;
}

// These walk by index, since their lists grow under them.
void World::StepSystems(Phase phase) {
  for (size_t i = 0; i < systems.size(); ++i) Guarded("A system", [&] { systems[i].second->Step(phase); });
}

void World::StartComponents() {
  for (size_t i = 0; i < running.size(); ++i) {
    Component* component = running[i].get();
    // The flag is set before the hook runs, so the second pass of the frame does not start the
    // component again.
    if (component && component->active && !std::exchange(component->started, true)) component->Run(&Component::OnStart);
  }
}

void World::RunFrameHook(void (Component::*hook)(), bool Component::* wanted) {
  for (size_t i = 0; i < running.size(); ++i) {
    Component* component = running[i].get();
    if (component && component->active && component->started && component->*wanted) component->Run(hook);
  }
}

void World::Bury() {
  // The lists are swapped out before hooks run, so whatever a hook dooms lands in fresh lists and
  // is buried in another round.
  while (!doomedNodes.empty() || !doomedComponents.empty()) {
    for (const auto& component : std::exchange(doomedComponents, {})) {
      if (component) Bury(*component);
    }
    // All hooks run before anything is freed, so that the dying can still reach each other.
    const auto nodes = std::exchange(doomedNodes, {});
    std::vector<Ref<Component>> dying;
    for (const auto& node : nodes) {
      if (node) node->Hide();
    }
    for (const auto& node : nodes) {
      if (node) node->CollectComponents(dying);
    }
    for (const auto& component : dying) {
      // With a node and its child both doomed, the child's components are collected twice;
      // clearing the flag lets OnDestroy run once.
      if (std::exchange(component->attached, false)) component->Run(&Component::OnDestroy);
    }
    for (const auto& node : nodes) {
      // A node freed along with a doomed ancestor reads as absent here.
      if (node) Bury(*node);
    }
  }
}

void World::Bury(Node& node) {
  node.Hide();  // in case a hook has shown it again
  // The parent is noted first, since the node is gone by the time the parent is told.
  Node& holder = *node.above;
  node.Detach().reset();
  holder.TellChildrenChanged();
}

void World::Bury(Component& component) {
  component.SetEnabled(false);
  component.Run(&Component::OnDestroy);
  component.StopAllRoutines();
  // This frees the component, so it has to come last.
  std::erase_if(component.host->components, [&](const auto& owned) { return owned.get() == &component; });
}

void World::LoadScene(const Scene& scene) {
  if (!Assets::Has(AssetKind::Scene, scene.name)) throw std::runtime_error("there is no scene " + scene.name);
  // Only the request is stored, so the last of several in a frame wins.
  Current().nextScene = scene;
}

void World::AddScene(const Scene& scene) {
  const auto nodes = BuildScene(scene.name);
  for (auto& node : std::exchange(nodes->children, {})) Root().Own(std::move(node)).Enter();
}

void World::SwitchScene() {
  const std::string name = std::exchange(nextScene, {}).name;
  // Building comes before any destruction, so a scene that fails to build leaves the present nodes
  // standing. The request is already cleared, so it is not tried again next frame.
  const auto scene = BuildScene(name);

  for (const auto& node : root->children) {
    if (!node->kept) node->Destroy();
  }
  Bury();

  sceneName = name;
  // All nodes are in place before the root enters, whereas AddScene lets each enter before the
  // next is brought over.
  for (auto& node : scene->children) root->Own(std::move(node));
  root->Enter();
  sceneLoaded.Raise();
}

Ref<Node> World::Find(std::string_view path) {
  const std::string_view first = path.substr(0, path.find('/'));
  Ref<Node> found;
  Root().Walk(Among::Shown, [&](Node& node) {
    if (found || first.empty() || node.name != first) return;
    // For "A/B", each shown A is asked for "/B" until one leads to a shown node; Node::Find also
    // enters hidden nodes, hence the test of the end.
    const Ref<Node> end = node.Find(path.substr(first.size()));
    if (end && end->IsShown()) found = end;
  });
  return found;
}

void LogFailure(std::string_view what, const std::exception& failure) {
  Log::Error("{} failed: {}", what, failure.what());
}
