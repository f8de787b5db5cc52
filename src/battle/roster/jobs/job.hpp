// A killable routine that takes its first step in the next frame and runs whether or not its owner is shown.
#pragma once

#include <memory>

#include "base/signal.hpp"
#include "engine/scene/component.hpp"

// A handle: dropping or replacing it leaves the routine running.
class Job {
 public:
  Job() = default;  // no routine; killing it does nothing
  explicit Job(Routine routine, bool startNow = true);
  static Job Make(Routine routine, bool startNow = true) { return Job(std::move(routine), startNow); }

  void Start() const;
  // Starts the job when it is awaited, and waits for its end.
  Routine StartAsCoroutine() const;
  // The routine takes no further step, but the wait that it is in runs out before `onComplete` is raised.
  void Kill() const;
  bool running() const;
  // Tells whether the job was killed.
  Signal<bool>& onComplete() const;

 private:
  struct Run;
  static Routine DoJob(std::shared_ptr<Run> run);
  static Routine RunToEnd(std::shared_ptr<Run> run);
  static RoutineHandle Launch(std::shared_ptr<Run> run);

  std::shared_ptr<Run> run;
};

// Hosts every job, so that they all end with the scene.
class CoroutineManager : public Component {
 public:
  VYR_COMPONENT(CoroutineManager, Component);

  static CoroutineManager& instance();
  static void onApplicationQuit() { _instance = {}; }

 private:
  static inline Ref<CoroutineManager> _instance;
};
