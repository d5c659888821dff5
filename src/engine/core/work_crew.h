#pragma once

#include <atomic>
#include <condition_variable>
#include <cstddef>
#include <functional>
#include <mutex>
#include <thread>
#include <vector>

namespace cove {

/// A few threads that share out the items of one piece of work at a time, while the thread that hands it to them goes
/// on with work of its own. Each item is done once, by one of them or by that thread, in no set order.
class WorkCrew {
 public:
  /// With no helpers, `Finish` does all the work.
  explicit WorkCrew(unsigned helpers);
  ~WorkCrew();
  WorkCrew(const WorkCrew&) = delete;
  WorkCrew& operator=(const WorkCrew&) = delete;

  /// `work` is called with each number below `count`. It must stay callable until `Finish`.
  void Start(std::size_t count, std::function<void(std::size_t)> work);
  /// Does the items that no helper has taken, and waits until the helpers are done with theirs.
  void Finish();

 private:
  void Help(const std::stop_token& stop);
  void DoItems();

  std::mutex _mutex;
  std::condition_variable_any _started;
  std::condition_variable _left;
  std::function<void(std::size_t)> _work;
  std::size_t _count = 0;
  std::atomic<std::size_t> _next{0};
  /// Counts the pieces of work, so that a helper takes up each once.
  std::uint64_t _piece = 0;
  bool _isOpen = false;
  int _busy = 0;
  std::vector<std::jthread> _helpers;
};

}  // namespace cove
