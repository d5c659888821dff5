#pragma once

#include <algorithm>
#include <ctime>
#include <numeric>
#include <vector>

namespace cove {

/// Many measurements of one thing.
class Samples {
 public:
  void Add(double value) { _values.push_back(value); }

  double Mean() const { return std::reduce(_values.begin(), _values.end()) / static_cast<double>(_values.size()); }
  double Most() const { return std::ranges::max(_values); }
  double CountAbove(double least) const {
    return static_cast<double>(std::ranges::count_if(_values, [least](double value) { return value > least; }));
  }
  double Percentile(double percent) {
    std::ranges::sort(_values);
    return _values[static_cast<std::size_t>(percent / 100 * static_cast<double>(_values.size() - 1))];
  }

 private:
  std::vector<double> _values;
};

/// How long each run of something took, in milliseconds. Other work on the machine adds to the time on the clock,
/// but hardly to this thread's own, which in turn leaves out its waits for the disk and for other threads.
struct Timings {
  void Measure(const auto& work) {
    const double ownBefore = Now(CLOCK_THREAD_CPUTIME_ID);
    const double clockBefore = Now(CLOCK_MONOTONIC);
    work();
    clock.Add(Now(CLOCK_MONOTONIC) - clockBefore);
    own.Add(Now(CLOCK_THREAD_CPUTIME_ID) - ownBefore);
  }

  static double Now(clockid_t which) {
    timespec now{};
    clock_gettime(which, &now);
    return static_cast<double>(now.tv_sec) * 1e3 + static_cast<double>(now.tv_nsec) / 1e6;
  }

  Samples clock;
  Samples own;
};

}  // namespace cove
