/*
 * Shares out one piece of work through an atomic counter, from which the helpers and the thread
 * that calls `Finish` each take their next item. `Finish` must come before the next `Start`,
 * because the items read the work and the count without the lock.
 */
#include "engine/core/work_crew.h"

#include <utility>

namespace cove {

WorkCrew::WorkCrew(unsigned helpers) {
  for (unsigned i = 0; i < helpers; ++i) _helpers.emplace_back([this](const std::stop_token& stop) { Help(stop); });
}

WorkCrew::~WorkCrew() {
  for (std::jthread& helper : _helpers) helper.request_stop();
  _started.notify_all();
}

void WorkCrew::Start(std::size_t count, std::function<void(std::size_t)> work) {
  {
    const std::scoped_lock lock(_mutex);
    _work = std::move(work);
    _count = count;
    _next = 0;
    ++_piece;
    _isOpen = true;
  }
  _started.notify_all();
}

void WorkCrew::Finish() {
  DoItems();
  std::unique_lock lock(_mutex);
  _left.wait(lock, [this] { return _busy == 0; });
  // Under the same lock as the wait, so that no helper takes up this piece any more.
  _isOpen = false;
}

void WorkCrew::Help(const std::stop_token& stop) {
  std::uint64_t done = 0;
  std::unique_lock lock(_mutex);
  while (_started.wait(lock, stop, [&] { return _isOpen && _piece != done; })) {
    done = _piece;
    ++_busy;
    lock.unlock();
    DoItems();
    lock.lock();
    if (--_busy == 0) _left.notify_all();
  }
}

void WorkCrew::DoItems() {
  // The counter runs past the count, once for each thread that finds nothing left: 3 items and 2
  // threads leave it at 5.
  for (std::size_t item = _next++; item < _count; item = _next++) _work(item);
}

}  // namespace cove
