#include <benchmark/benchmark.h>

#include "app/game.h"
#include "engine/content/content.h"
#include "full_park.h"

namespace cove {
namespace {

/// What every launch does before its first picture: the shipped content's Lua run and its tables taken over.
void ReadContent(benchmark::State& state) {
  const Registry classes = GameClasses();
  const ContentFiles files = ReadContentFolder(ShippedContent());
  for ([[maybe_unused]] const auto round : state) {
    const Content content(files, classes, false);
    benchmark::DoNotOptimize(content.Find("scenes/backup"));
  }
}
BENCHMARK(ReadContent)->Unit(benchmark::kMillisecond)->Iterations(10);

}  // namespace
}  // namespace cove
