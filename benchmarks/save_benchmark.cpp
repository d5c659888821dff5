#include <benchmark/benchmark.h>
#include <fmt/format.h>

#include "platform/disk_save.h"
#include "platform/scratch_folder.h"
#include "timings.h"

namespace cove {
namespace {

/// What a frame pays for committing some keys of a store that holds as many as a long game's.
void CommitToDisk(benchmark::State& state) {
  constexpr int kStoredKeys = 300;
  const ScratchFolder folder;
  const FolderLock lock(folder.Path());
  DiskSave save(lock);
  StoreChanges changes;
  for (int key = 0; key < kStoredKeys; ++key) changes.values[fmt::format("LevelOfConstruction{}", key)] = 0;
  save.Write(changes, true);

  changes.values.erase(std::next(changes.values.begin(), state.range(0)), changes.values.end());
  Timings writes;
  for (int level = 1; [[maybe_unused]] const auto round : state) {
    for (auto& [key, value] : changes.values) value = ++level;
    writes.Measure([&] {
      if (!save.Write(changes, state.range(1) != 0)) state.SkipWithError("the write failed");
    });
  }
  // What waits for the disk shows on the clock.
  state.counters["worst_clock_ms"] = writes.clock.Most();
}
BENCHMARK(CommitToDisk)->ArgNames({"keys", "flush"})->ArgsProduct({{1, 50}, {0, 1}})->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace cove
