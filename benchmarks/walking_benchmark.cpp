/*
 * Measures walking on a grid of footpaths: path searches alone, whole frames of guests who walk
 * without end, and a bare steering loop to compare the frames with. The cases share one helper
 * that warms the step up, times it and counts its allocations. The first two build their own
 * engine, with a scene that holds just the paths.
 */
#include <benchmark/benchmark.h>

#include "allocation_count.h"
#include "engine/content/registry.h"
#include "engine/core/random.h"
#include "engine/engine.h"
#include "engine/machine/audio_output.h"
#include "engine/machine/stand_ins.h"
#include "engine/scene/world.h"
#include "park/graph/graph_markers.h"
#include "park/movers/guest.h"
#include "park/register.h"

namespace cove {
namespace {

constexpr float kFrameSeconds = 1.0F / 60;
constexpr float kWalkingSpeed = 4;
constexpr int kNodeCount = 20 * 20;

// Neighbours along x are all joined, but those along z only where x is 1, 4, 7 and so on up to 19.
// Searches therefore meet detours: from "2,1" to "2,5" the way goes over to x = 1, up four lines
// and back, six lines instead of four.
constexpr std::string_view kGridScene = R"lua(
local SIDE, GAP = 20, 8
local paths = require("lib.graph").new()
local function name(x, z) return x .. "," .. z end
for x = 1, SIDE do
  for z = 1, SIDE do
    paths:node(name(x, z), { x * GAP, 0, z * GAP })
    if x > 1 then paths:line { name(x - 1, z), name(x, z) } end
    if z > 1 and x % 3 == 1 then paths:line { name(x, z - 1), name(x, z) } end
  end
end
return Scene { name = "Grid", paths:footpaths(1) }
)lua";

/// An engine with two footpath graphs of 400 nodes each, and nothing else.
class Grid {
 public:
  Grid() {
    ContentFiles files = ReadContentFolder(std::filesystem::path(COVE_PROJECT_FOLDER) / "content");
    // The grid scene requires lib/graph.lua, so that file is kept along with the prelude.
    std::erase_if(
        files, [](const auto& file) { return !file.first.starts_with("prelude/") && file.first != "lib/graph.lua"; });
    files["scenes/grid.lua"] = kGridScene;
    RegisterEngine(_registry);
    RegisterPark(_registry);
    _engine.emplace(Machine{_save, _device, _audio, _http, _adverts}, _registry, std::move(files));
    TheWorld().LoadScene("Grid");
    // Runs a frame so that the graph can be found as soon as the constructor returns.
    Step();
  }

  void Step() { _engine->RunFrame(kFrameSeconds); }

 private:
  MemorySave _save;
  ScriptedDevice _device;
  SilentOutput _audio;
  ScriptedHttp _http;
  NoAdverts _adverts;
  Registry _registry;
  // Optional because the registry must be filled before the engine is made, and last so that it is
  // destroyed before the members it was made from.
  std::optional<Engine> _engine;
};

// Node numbers start at 1, hence the shift of both bounds.
int RandomNode() { return Random().Range(1, kNodeCount + 1); }

/// Times `step` once it is warm, and reports how often each call allocates.
void Measure(benchmark::State& state, int warmUpSteps, const auto& step) {
  for (int i = 0; i < warmUpSteps; ++i) step();
  // Read after the warm-up, so that buffers which grow once are not counted.
  const std::int64_t before = AllocationCount();
  for ([[maybe_unused]] auto _ : state) step();
  const auto allocations = static_cast<double>(AllocationCount() - before);
  // Divided by the rounds: 500 allocations in 1000 rounds show as 0.5.
  state.counters["allocations"] = {allocations, benchmark::Counter::kAvgIterations};
}

void PathSearchAcrossTheGrid(benchmark::State& state) {
  const Grid grid;
  NodeMap& nodes = FindGraph<GuestPath>()->nodes;
  PathSearch search(nodes);
  Measure(state, 1000, [&] {
    const Vec3 target = nodes[RandomNode()].position;
    search.Begin(nodes[RandomNode()].position, target);
    while (!search.IsOver()) search.Expand();
    benchmark::DoNotOptimize(search.TracePath(target, false));
  });
}
BENCHMARK(PathSearchAcrossTheGrid)->Unit(benchmark::kMicrosecond);

// Arriving calls this again, so the guest never stops. The callback holds a reference, so the
// guest must outlive its walk.
void Roam(Guest& guest) {
  guest.GotoPoint(RandomNode(), &guest, [&guest] { Roam(guest); });
}

/// A whole frame, with the searches of those who arrive and set off again.
void FrameOfWalkingGuests(benchmark::State& state) {
  Grid grid;
  for (int i = 0; i < state.range(0); ++i) {
    auto& guest = TheWorld().Create("Guest").Add<Guest>();
    guest.SetSpeed(kWalkingSpeed);
    Roam(guest);
  }
  // 20000 frames are about 333 seconds, or some 1300 units at full speed on a grid 152 units wide,
  // enough for the guests' arrivals to spread out over the frames.
  Measure(state, 20000, [&] { grid.Step(); });
}
BENCHMARK(FrameOfWalkingGuests)->Arg(300)->Arg(1200)->Unit(benchmark::kMicrosecond);

/// The yardstick: the same steering over a flat array, with no objects, graph or callbacks.
void BareSteeringLoop(benchmark::State& state) {
  struct Mover {
    Vec3 position{0};
    Quat rotation = kNoRotation;
    Vec3 target{0};
    float speed = 0;
  };
  std::vector<Mover> movers(state.range(0));
  RandomSequence random(1);
  Measure(state, 1, [&] {
    for (Mover& mover : movers) {
      // Position and target both start at zero, so the single warm-up step gives each mover its
      // first target.
      if (glm::distance(mover.position, mover.target) < 0.1F)
        mover.target = {random.Value() * 160, 0, random.Value() * 160};
      // Closes a twelfth of the gap to walking speed each frame: 0, then 0.33, then 0.64.
      mover.speed += (kWalkingSpeed - mover.speed) * kFrameSeconds * 5;
      mover.rotation =
          Blend(mover.rotation, LookRotation(mover.target - mover.position), mover.speed * kFrameSeconds / 2);
      mover.position = MoveTowards(mover.position, mover.target, mover.speed * kFrameSeconds);
    }
    benchmark::DoNotOptimize(movers.data());
  });
}
BENCHMARK(BareSteeringLoop)->Arg(300)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace cove
