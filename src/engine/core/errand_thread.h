#pragma once

#include <condition_variable>
#include <deque>
#include <functional>
#include <mutex>
#include <thread>

namespace cove {

/// A thread of its own that runs the errands handed to it one after another, in the order they came, while the thread
/// that hands them on goes on with its own work. Errands must not throw.
class ErrandThread {
 public:
  ErrandThread();
  /// Runs the errands still waiting before it ends.
  ~ErrandThread();
  ErrandThread(const ErrandThread&) = delete;
  ErrandThread& operator=(const ErrandThread&) = delete;

  void Post(std::function<void()> errand);
  /// Until every errand posted so far has been run.
  void Wait();

 private:
  void Run(const std::stop_token& stop);

  std::mutex _mutex;
  std::condition_variable_any _posted;
  std::condition_variable _idle;
  std::deque<std::function<void()>> _errands;
  bool _isBusy = false;
  std::jthread _thread;
};

}  // namespace cove
