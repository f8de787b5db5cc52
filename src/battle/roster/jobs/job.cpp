/*
 * Runs a routine under a handle that can kill it. Copies of a `Job` share one `Run`, which `DoJob`
 * steps on the `CoroutineManager` until the routine ends or `running` is cleared, and then raises
 * `onComplete`.
 */
#include "battle/roster/jobs/job.hpp"

#include "engine/scene/world.hpp"

struct Job::Run {
  explicit Run(Routine routine) : coroutine(std::move(routine)) {}

  Stepper coroutine;
  Signal<bool> onComplete;
  bool running = false;
  bool jobWasKilled = false;
};

Job::Job(Routine routine, bool startNow) : run(std::make_shared<Run>(std::move(routine))) {
  if (startNow) Start();
}

void Job::Start() const {
  if (run) Launch(run);
}

Routine Job::StartAsCoroutine() const { return run ? RunToEnd(run) : Routine(); }

void Job::Kill() const {
  if (!run) return;
  run->running = false;
  run->jobWasKilled = true;
}

bool Job::running() const { return run && run->running; }

Signal<bool>& Job::onComplete() const {
  if (!run) throw std::logic_error("a job without a routine never completes");
  return run->onComplete;
}

RoutineHandle Job::Launch(std::shared_ptr<Run> run) {
  // Set at once, not at the first step. A job killed before the next frame therefore takes no step
  // at all, yet still raises `onComplete` with true.
  run->running = true;
  return CoroutineManager::instance().Start(DoJob(std::move(run)));
}

Routine Job::RunToEnd(std::shared_ptr<Run> run) { co_await Launch(std::move(run)); }

Routine Job::DoJob(std::shared_ptr<Run> run) {
  // The reference stays valid because this routine holds its own share of `run`, even after every
  // handle is gone.
  Stepper& coroutine = run->coroutine;
  co_await NextFrame();
  while (run->running) {
    coroutine.Step();
    // Checked before waiting, so a finished routine completes in the frame of its last step.
    if (coroutine.IsDone()) break;
    co_await Until([&coroutine] { return coroutine.IsDue(); });
  }
  run->running = false;
  run->onComplete.Raise(run->jobWasKilled);
}

CoroutineManager& CoroutineManager::instance() {
  if (!_instance) _instance = World::Find<CoroutineManager>();
  if (!_instance) _instance = Node::Create("CoroutineManager")->Add<CoroutineManager>();
  return *_instance;
}
