#include "engine/scene/component.hpp"

#include "base/log.hpp"
#include "engine/reflect/component_type.hpp"
#include "engine/scene/world.hpp"
#include "engine/time/scheduler.hpp"

Component::Component() = default;
Component::~Component() = default;

void Component::SetEnabled(bool enable) {
  if (std::exchange(enabled, enable) != enable && attached) FollowNode();
}

void Component::Remove() {
  if (!std::exchange(doomed, true)) World::Current().doomedComponents.emplace_back(this);
}

RoutineHandle Component::Start(Routine routine) {
  if (!host->IsShown()) return {};
  // Listed before its first step, in which it may hide its own host.
  auto& scheduler = World::Use<Scheduler>();
  const auto task = scheduler.Add(std::move(routine), this);
  std::erase_if(routines, [](const RoutineHandle& handle) { return !handle; });
  routines.emplace_back(task);
  return scheduler.FirstStep(task);
}

void Component::Restart(RoutineHandle& slot, Routine routine) {
  slot.Stop();
  const RoutineHandle started = Start(std::move(routine));
  // If its first step restarted the slot once more, the slot holds that newer routine, which replaces this one.
  if (slot) {
    RoutineHandle(started).Stop();
  } else {
    slot = started;
  }
}

void Component::StopAllRoutines() {
  for (RoutineHandle& handle : std::exchange(routines, {})) handle.Stop();
}

std::vector<std::string> Component::BindChildren() {
  std::vector<std::string> missing;
  for (ChildLink* link = firstLink; link; link = link->next) {
    const Ref<Node> found = host->Find(link->path);
    if (!found || !link->bind(*link, *found)) missing.emplace_back(link->path);
  }
  return missing;
}

std::vector<std::string> Component::ChildPaths() const {
  std::vector<std::string> paths;
  for (const ChildLink* link = firstLink; link; link = link->next) paths.emplace_back(link->path);
  return paths;
}

void Component::Run(void (Component::*hook)()) {
  try {
    (this->*hook)();
  } catch (const std::exception& failure) {
    Log::Error("{} failed: {}", Title(*this), failure.what());
  }
}

void Component::EnsureAttached() {
  if (!std::exchange(attached, true)) Run(&Component::OnAttach);
}

// Catches up with the node. Any hook may show or hide it again, so each test reads the current state.
void Component::FollowNode() {
  if (host->IsShown()) EnsureAttached();
  if (host->IsShown() && !std::exchange(created, true)) Run(&Component::OnCreate);

  const bool activate = host->IsShown() && enabled;
  if (std::exchange(active, activate) == activate) return;
  if (active && !std::exchange(listed, true)) World::Current().running.emplace_back(this);
  Run(active ? &Component::OnShow : &Component::OnHide);
}
