/*
 * Runs queued functions on one thread, with the queue and the busy flag guarded by one mutex.
 * `Post` wakes the thread, and the thread wakes `Wait` when it runs dry.
 */
#include "engine/core/errand_thread.h"

#include <utility>

namespace cove {

ErrandThread::ErrandThread() : _thread([this](const std::stop_token& stop) { Run(stop); }) {}

ErrandThread::~ErrandThread() {
  _thread.request_stop();
  _thread.join();
}

void ErrandThread::Post(std::function<void()> errand) {
  {
    const std::scoped_lock lock(_mutex);
    _errands.push_back(std::move(errand));
  }
  _posted.notify_one();
}

void ErrandThread::Wait() {
  std::unique_lock lock(_mutex);
  // An empty queue is not enough, because the last errand is taken out before it runs.
  _idle.wait(lock, [this] { return _errands.empty() && !_isBusy; });
}

void ErrandThread::Run(const std::stop_token& stop) {
  std::unique_lock lock(_mutex);
  while (true) {
    // A stop is only heeded once nothing is left to run.
    _posted.wait(lock, stop, [this] { return !_errands.empty(); });
    if (_errands.empty()) return;
    const std::function<void()> errand = std::move(_errands.front());
    _errands.pop_front();
    _isBusy = true;
    // Unlocked while the errand runs, so that others can post meanwhile.
    lock.unlock();
    errand();
    lock.lock();
    _isBusy = false;
    if (_errands.empty()) _idle.notify_all();
  }
}

}  // namespace cove
