/*
 * Runs coroutines as tasks, each with a stack of routines of which only the last is resumed. A
 * `co_await` reaches `Wait`, which files the task under a time, a frame, the end of the frame or
 * another task's waiters, or `Call`, which stacks an inner routine. `RunDue` and `RunEndOfFrame`
 * collect what is due before resuming it, so a timed wait begun meanwhile is left for a later run.
 * Ended and stopped tasks are freed by `Retire`; the queues hold weak handles, and `Resume`
 * ignores those that read as null.
 */
#include "engine/core/routine.h"

#include <algorithm>
#include <cmath>

#include "engine/core/clock.h"

namespace cove {

struct detail::Task : Tracked {
  Task(Owner taskOwner, std::size_t place) : owner(taskOwner), index(place) {}
  // Innermost first, as an inner routine may refer to locals of the one waiting in it.
  ~Task() {
    while (!calls.empty()) calls.pop_back();
  }
  bool MayRun() const { return !stopped && owner.IsAlive(); }

  Owner owner;
  std::size_t index;
  /// The routine that was started, then each one that the one before is waiting in.
  std::vector<Routine> calls;
  std::vector<Handle<Task>> waiters;
  bool running = false;
  bool stopped = false;
};

namespace {

using detail::Task;

/// Frame times are rounded, so sixty sixtieths may fall just short of a second.
constexpr double kSlack = 1e-6;

/// A wait that is not a number would spoil the order of the sleepers, and hold up all the others.
double Deadline(double now, double seconds) { return std::isnan(seconds) ? now : now + seconds; }

template <class Wait>
Routine CallAfter(Wait wait, Callback callback) {
  co_await wait;
  if (callback) callback();
}

Routine CallEvery(double period, Callback callback) {
  // With a period of 1 started at 0, a call at 1.02 makes the next one due at 2, not 2.02. If that
  // call comes as late as 3.5, the next is due at 3.5, so the missed periods shrink to one call in
  // the following frame.
  for (double due = Time().Now() + period;; due = std::max(due + period, Time().Now())) {
    if (period > 0) {
      co_await Seconds{due - Time().Now()};
    } else {
      co_await NextFrame{};
    }
    callback();
  }
}

}  // namespace

bool RoutineHandle::IsRunning() const { return _task && _task->MayRun(); }

void RoutineHandle::Stop() const {
  if (_task) Scheduler::Current().Stop(*_task);
}

Scheduler::Scheduler() = default;
Scheduler::~Scheduler() = default;

RoutineHandle Scheduler::Start(Owner owner, Routine routine) {
  RoutineHandle handle;
  handle._task = _tasks.emplace_back(std::make_unique<Task>(owner, _tasks.size())).get();
  Call(*handle._task, std::move(routine));
  Resume(handle._task);
  return handle;
}

void Scheduler::StopAllOf(Owner owner) {
  for (const auto& task : _tasks) task->stopped |= task->owner == owner;
  DropOrphans();
}

void Scheduler::DropOrphans() {
  for (std::size_t i = _tasks.size(); i-- > 0;) {
    // `Retire` fills a freed place with the last task, which this backward walk has already seen.
    // Destroying a frame may stop further tasks, hence the check of `i`.
    if (i < _tasks.size() && !_tasks[i]->MayRun()) Stop(*_tasks[i]);
  }
}

void Scheduler::RunDue() {
  // Without this test, a wait of 0 game seconds would end even while game time stands still.
  if (Time().Delta() > 0) CollectDue(_onGameTime, Time().Now());
  CollectDue(_onRealTime, Time().RealNow());
  CollectDue(_onFrames, static_cast<double>(Time().Frame()));
  ResumeCollected();
}

void Scheduler::RunEndOfFrame() {
  _due.swap(_atEndOfFrame);
  ResumeCollected();
}

void Scheduler::Wait(Task& task, Seconds wait) {
  _onGameTime.push({Deadline(Time().Now(), wait.seconds), _nextTicket++, &task});
}

void Scheduler::Wait(Task& task, RealSeconds wait) {
  _onRealTime.push({Deadline(Time().RealNow(), wait.seconds), _nextTicket++, &task});
}

void Scheduler::Wait(Task& task, NextFrame /*wait*/) {
  _onFrames.push({static_cast<double>(Time().Frame() + 1), _nextTicket++, &task});
}

void Scheduler::Wait(Task& task, EndOfFrame /*wait*/) { _atEndOfFrame.emplace_back(&task); }

void Scheduler::Wait(Task& task, const RoutineHandle& other) {
  if (other._task) {
    other._task->waiters.emplace_back(&task);
  } else {
    _onFrames.push({0, _nextTicket++, &task});
  }
}

void Scheduler::Call(Task& task, Routine inner) {
  inner._frame.promise()._task = &task;
  task.calls.push_back(std::move(inner));
}

void Scheduler::CollectDue(Sleepers& sleepers, double now) {
  for (; !sleepers.empty() && sleepers.top().deadline <= now + kSlack; sleepers.pop()) {
    _due.push_back(sleepers.top().task);
  }
}

void Scheduler::ResumeCollected() {
  for (const Handle<Task>& task : _due) Resume(task);
  _due.clear();
}

void Scheduler::Resume(Handle<Task> handle) {
  Task* task = handle;
  if (task == nullptr) return;

  task->running = true;
  while (!task->calls.empty() && task->MayRun()) {
    const auto frame = task->calls.back()._frame;
    frame.resume();
    // A finished inner routine gives way to its caller in the same pass. If the top is unchanged,
    // the routine has begun a wait; otherwise it called an inner one, which runs next.
    if (frame.done()) {
      task->calls.pop_back();
    } else if (frame == task->calls.back()._frame) {
      break;
    }
  }
  task->running = false;

  if (task->calls.empty()) {
    for (const Handle<Task>& waiter : Retire(*task)) Resume(waiter);
  } else if (!task->MayRun()) {
    Stop(*task);
  }
}

void Scheduler::Stop(Task& task) {
  task.stopped = true;
  // A frame must not be destroyed while it runs; `Resume` retires the task once control is back
  // there.
  if (task.running) return;
  for (const Handle<Task>& waiter : Retire(task)) _onFrames.push({0, _nextTicket++, waiter});
}

std::vector<Handle<Task>> Scheduler::Retire(Task& task) {
  // The last task takes the freed place and must know it: retiring A from A, B, C leaves C, B,
  // with C at 0.
  _tasks.back()->index = task.index;
  std::swap(_tasks[task.index], _tasks.back());
  const std::unique_ptr<Task> retired = std::move(_tasks.back());
  _tasks.pop_back();
  return std::move(retired->waiters);
}

RoutineHandle After(Owner owner, Seconds wait, Callback callback) {
  // The wait counts from this call, as `StartRoutine` runs the routine up to its `co_await`.
  return StartRoutine(owner, CallAfter(wait, std::move(callback)));
}

RoutineHandle After(Owner owner, RealSeconds wait, Callback callback) {
  return StartRoutine(owner, CallAfter(wait, std::move(callback)));
}

RoutineHandle After(Owner owner, NextFrame wait, Callback callback) {
  return StartRoutine(owner, CallAfter(wait, std::move(callback)));
}

RoutineHandle After(Owner owner, EndOfFrame wait, Callback callback) {
  return StartRoutine(owner, CallAfter(wait, std::move(callback)));
}

RoutineHandle After(Owner owner, RoutineHandle other, Callback callback) {
  return StartRoutine(owner, CallAfter(other, std::move(callback)));
}

RoutineHandle Every(Owner owner, Seconds period, Callback callback) {
  return StartRoutine(owner, CallEvery(period.seconds, std::move(callback)));
}

}  // namespace cove
