#include <benchmark/benchmark.h>

#include "allocation_count.h"
#include "engine/core/random.h"
#include "full_park.h"
#include "timings.h"

namespace cove {
namespace {

constexpr int kFramesASecond = 60;

/// The yardstick: the guests' steering over a flat array, with no objects, graph or callbacks.
class BareSteering {
 public:
  void Step(int count) {
    constexpr float kSeconds = 1.0F / kFramesASecond;
    constexpr float kWalkingSpeed = 4;
    constexpr float kParkSize = 160;
    _movers.resize(count);
    for (Mover& mover : _movers) {
      if (glm::distance(mover.position, mover.target) < 0.1F) {
        mover.target = Vec3{_random.Value(), 0, _random.Value()} * kParkSize;
      }
      mover.speed += (kWalkingSpeed - mover.speed) * kSeconds * 5;
      mover.rotation = Blend(mover.rotation, LookRotation(mover.target - mover.position), mover.speed * kSeconds / 2);
      mover.position = MoveTowards(mover.position, mover.target, mover.speed * kSeconds);
    }
    benchmark::DoNotOptimize(_movers.data());
  }

 private:
  struct Mover {
    Vec3 position{0};
    Quat rotation = kNoRotation;
    Vec3 target{0};
    float speed = 0;
  };

  std::vector<Mover> _movers;
  RandomSequence _random{1};
};

/// Everything in a frame but drawing, saves included. Each round is a second of the game and one of the yardstick.
void Update(benchmark::State& state) {
  FullPark park(static_cast<int>(state.range(0)));
  BareSteering yardstick;
  Timings frames;
  Timings bareSeconds;
  Samples guests;
  const std::int64_t allocationsBefore = AllocationCount();
  for ([[maybe_unused]] const auto second : state) {
    for (int frame = 0; frame < kFramesASecond; ++frame) frames.Measure([&] { park.Step(); });
    const int count = FullPark::GuestCount();
    guests.Add(count);
    bareSeconds.Measure([&] {
      for (int frame = 0; frame < kFramesASecond; ++frame) yardstick.Step(count);
    });
  }
  const double bare = bareSeconds.own.Mean() / kFramesASecond;
  state.counters = {
      {"guests", guests.Mean()},
      {"allocations", static_cast<double>(AllocationCount() - allocationsBefore) / kFramesASecond / state.iterations()},
      {"mean_us", frames.own.Mean() * 1000},
      {"bare_us", bare * 1000},
      {"times_bare", frames.own.Mean() / bare},
      {"p99.9_ms", frames.own.Percentile(99.9)},
      {"p99.9_clock_ms", frames.clock.Percentile(99.9)},
      {"worst_ms", frames.own.Most()},
      {"worst_clock_ms", frames.clock.Most()},
      // Each a frame dropped at 60 frames a second, however fast the others.
      {"over_10_clock_ms", frames.clock.CountAbove(10)},
  };
}
BENCHMARK(Update)->ArgName("guests")->Arg(FullPark::kCrowd)->Iterations(1200);
BENCHMARK(Update)->Name("Growth")->ArgName("guests")->DenseRange(70, FullPark::kCrowd, 100)->Iterations(30);

}  // namespace
}  // namespace cove
