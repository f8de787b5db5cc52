// Resumes the started routines when their waits are over, oldest first.
#pragma once

#include <memory>
#include <vector>

#include "engine/scene/world.hpp"
#include "engine/time/routine.hpp"

class Scheduler : public System {
 public:
  struct Task : Stepper {
    Task(Routine routine, Ref<Component> host) : Stepper(std::move(routine)), host(std::move(host)) {}
    Ref<Component> host;
  };

  // Starts a routine that has no host, and so runs until it ends or is stopped.
  RoutineHandle Start(Routine routine);

  // The two halves of a start, for a host that must note the routine in between.
  std::shared_ptr<Task> Add(Routine routine, Ref<Component> host);
  RoutineHandle FirstStep(const std::shared_ptr<Task>& task);

  void Step(Phase phase) override;

  // The hosts of the routines that still run, one for each routine, oldest first; null for one without a host.
  std::vector<const Component*> RunningHosts() const;

 private:
  std::vector<std::shared_ptr<Task>> tasks;
};
