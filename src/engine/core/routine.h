#pragma once

#include <coroutine>
#include <cstdint>
#include <memory>
#include <queue>
#include <utility>
#include <vector>

#include "engine/core/handle.h"
#include "engine/core/service.h"
#include "engine/core/signal.h"

namespace cove {

namespace detail {
struct Task;
}

// What a routine can `co_await`, besides another `Routine` (which it then runs) and a `RoutineHandle` (its end).
/// Game seconds; they stand still at time scale 0.
struct Seconds {
  double seconds;
};
struct RealSeconds {
  double seconds;
};
/// Until the next frame's per-frame hooks have run.
struct NextFrame {};
/// Until everything else in this frame has moved, just before destruction.
struct EndOfFrame {};

/// A routine that was started. Dropping the handle does not stop it.
class RoutineHandle {
 public:
  RoutineHandle() = default;

  bool IsRunning() const;
  /// Does nothing to a routine that has ended. One that stops itself runs on to its next wait.
  void Stop() const;

 private:
  friend class Scheduler;
  Handle<detail::Task> _task;
};

/// A timed story, written as a coroutine and run by `StartRoutine`. Take its parameters by value: it outlives the call.
class [[nodiscard]] Routine {
 public:
  class Promise;
  using promise_type = Promise;

  Routine(Routine&& other) noexcept : _frame(std::exchange(other._frame, {})) {}
  Routine& operator=(Routine&&) = delete;
  ~Routine() {
    if (_frame) _frame.destroy();
  }

 private:
  friend class Scheduler;
  explicit Routine(std::coroutine_handle<Promise> frame) : _frame(frame) {}

  std::coroutine_handle<Promise> _frame;
};

/// Runs routines and wakes them when their waits end. Equal deadlines end in the order in which they were begun.
class Scheduler : public Service<Scheduler> {
 public:
  Scheduler();
  ~Scheduler();

  RoutineHandle Start(Owner owner, Routine routine);
  void StopAllOf(Owner owner);
  std::size_t RunningCount() const { return _tasks.size(); }

  void RunDue();
  void RunEndOfFrame();
  /// Ends the routines whose owners are gone.
  void DropOrphans();

 private:
  friend class Routine::Promise;
  friend class RoutineHandle;

  struct Sleeper {
    double deadline;
    std::uint64_t ticket;
    Handle<detail::Task> task;
    bool operator<(const Sleeper& other) const {
      return std::pair(deadline, ticket) > std::pair(other.deadline, other.ticket);
    }
  };
  using Sleepers = std::priority_queue<Sleeper>;

  void Wait(detail::Task& task, Seconds wait);
  void Wait(detail::Task& task, RealSeconds wait);
  void Wait(detail::Task& task, NextFrame wait);
  void Wait(detail::Task& task, EndOfFrame wait);
  void Wait(detail::Task& task, const RoutineHandle& other);
  void Call(detail::Task& task, Routine inner);

  void CollectDue(Sleepers& sleepers, double now);
  void ResumeCollected();
  void Resume(Handle<detail::Task> task);
  void Stop(detail::Task& task);
  /// Frees the task and gives those that waited for its end.
  std::vector<Handle<detail::Task>> Retire(detail::Task& task);

  std::vector<std::unique_ptr<detail::Task>> _tasks;
  Sleepers _onGameTime;
  Sleepers _onRealTime;
  Sleepers _onFrames;
  std::vector<Handle<detail::Task>> _atEndOfFrame;
  std::vector<Handle<detail::Task>> _due;
  std::uint64_t _nextTicket = 0;
};

class Routine::Promise {
 public:
  Routine get_return_object() { return Routine(std::coroutine_handle<Promise>::from_promise(*this)); }
  static std::suspend_always initial_suspend() { return {}; }
  static std::suspend_always final_suspend() noexcept { return {}; }
  static void return_void() {}
  static void unhandled_exception() { throw; }

  // NOLINTBEGIN(clang-analyzer-core.CallAndMessage): the analyser does not see that a promise is constructed.
  template <class Wait>
  std::suspend_always await_transform(const Wait& wait) {
    Scheduler::Current().Wait(*_task, wait);
    return {};
  }
  std::suspend_always await_transform(Routine&& inner) {
    Scheduler::Current().Call(*_task, std::move(inner));
    return {};
  }
  // NOLINTEND(clang-analyzer-core.CallAndMessage)

 private:
  friend class Scheduler;
  detail::Task* _task = nullptr;
};

/// Runs `routine` to its first wait, and on from there until it ends, is stopped or its owner dies. It goes on while
/// the owner's object is inactive.
inline RoutineHandle StartRoutine(Owner owner, Routine routine) {
  return Scheduler::Current().Start(owner, std::move(routine));
}

/// Runs `callback` once when `wait` is over, and never inside this call: `After(this, Seconds(2), [this] { ... })`.
RoutineHandle After(Owner owner, Seconds wait, Callback callback);
RoutineHandle After(Owner owner, RealSeconds wait, Callback callback);
RoutineHandle After(Owner owner, NextFrame wait, Callback callback);
RoutineHandle After(Owner owner, EndOfFrame wait, Callback callback);
/// Runs `callback` as soon as the routine `other` has ended, however it ends.
RoutineHandle After(Owner owner, RoutineHandle other, Callback callback);
/// Runs `callback` after each `period` without drifting, and at most once a frame; a period of 0 means every frame.
RoutineHandle Every(Owner owner, Seconds period, Callback callback);

}  // namespace cove
