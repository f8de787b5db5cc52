/*
 * Keeps the started routines in a list and steps the due ones in the Routines phase. A start adds
 * the task and at once runs it up to its first wait. Finished tasks are erased only after the
 * loop, and a routine that throws a standard exception is stopped and logged without holding up
 * the others.
 */
#include "engine/time/scheduler.hpp"

#include "base/log.hpp"
#include "engine/reflect/component_type.hpp"
#include "engine/scene/component.hpp"

namespace {

void StepIfDue(Scheduler::Task& task) {
  try {
    if (task.IsDue()) task.Step();
  } catch (const std::exception& failure) {
    task.Stop();
    Log::Error("A routine of {} failed: {}", task.host ? Title(*task.host) : "the world", failure.what());
  }
}

}  // namespace

RoutineHandle Scheduler::Start(Routine routine) { return FirstStep(Add(std::move(routine), {})); }

std::shared_ptr<Scheduler::Task> Scheduler::Add(Routine routine, Ref<Component> host) {
  return tasks.emplace_back(std::make_shared<Task>(std::move(routine), std::move(host)));
}

RoutineHandle Scheduler::FirstStep(const std::shared_ptr<Task>& task) {
  StepIfDue(*task);
  return task->IsDone() ? RoutineHandle() : RoutineHandle(task);
}

void Scheduler::Step(Phase phase) {
  if (phase != Phase::Routines) return;
  // A task that Start adds during this loop has already had its first step, so IsDue turns it down
  // until the next frame.
  for (size_t i = 0; i < tasks.size(); ++i) StepIfDue(*tasks[i]);  // by index: a routine may start others
  std::erase_if(tasks, [](const auto& task) { return task->IsDone(); });
}

std::vector<const Component*> Scheduler::RunningHosts() const {
  std::vector<const Component*> hosts;
  for (const auto& task : tasks) {
    if (!task->IsDone() && !task->IsStopped()) hosts.push_back(task->host.get());
  }
  return hosts;
}
