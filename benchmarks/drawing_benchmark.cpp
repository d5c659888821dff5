#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>

#include "engine/core/message_bus.h"
#include "engine/draw/camera.h"
#include "engine/draw/draw_list.h"
#include "engine/machine/input.h"
#include "full_park.h"
#include "platform/gl/renderer.h"
#include "platform/gl_window.h"
#include "presentation/camera_handler.h"
#include "timings.h"

namespace cove {
namespace {

constexpr int kFrames = 300;
constexpr float kWidestZoom = 70;
constexpr float kFarAway = 1e6F;

/// The full park, drawn at 720 x 1280.
class DrawnPark {
 public:
  static void MoveCamera(Vec3 position) { Camera::Main()->GetObject().SetPosition(Reachable(position)); }
  static Vec3 Reachable(Vec3 position) { return CameraHandler::instance->CheckBound(position); }

  /// Moves the camera to where `cost` is highest, of all places 6 units apart that the player can pan to.
  void FindBusiestView(int DrawStats::* cost) {
    constexpr float kStep = 6;
    const Vec3 first = Reachable(Vec3{-kFarAway});
    const Vec3 last = Reachable(Vec3{kFarAway});
    Vec3 busiest = first;
    int highest = 0;
    for (Vec3 at = first; at.x <= last.x; at.x += kStep) {
      for (at.z = first.z; at.z <= last.z; at.z += kStep) {
        MoveCamera(at);
        if (const int here = CostOfWorld(_builder.Build()).*cost; here > highest) {
          highest = here;
          busiest = at;
        }
      }
    }
    MoveCamera(busiest);
  }

  /// Each round is `change`, an update, a draw list and its drawing, until the last pixel is done.
  void Measure(benchmark::State& state, const std::function<void(int frame)>& change = [](int) {}) {
    const Vec3 start = Camera::Main()->Position() - CameraHandler::kFollowOffset;
    state.SetLabel(fmt::format("at {:.0f}, {:.0f}", start.x, start.z));
    _renderer.Draw(_builder.Build());
    glFinish();
    Timings frames;
    Timings lists;
    Samples calls;
    Samples triangles;
    for (int frame = 0; [[maybe_unused]] const auto round : state) {
      change(frame++);
      frames.Measure([&] {
        _park.Step();
        const DrawList* list = nullptr;
        lists.Measure([&] { list = &_builder.Build(); });
        const DrawStats stats = _renderer.Draw(*list);
        glFinish();
        calls.Add(stats.drawCalls);
        triangles.Add(stats.triangles);
      });
    }
    state.counters = {
        {"calls", calls.Percentile(50)},         {"most_calls", calls.Most()},
        {"triangles", triangles.Percentile(50)}, {"most_triangles", triangles.Most()},
        {"list_ms", lists.own.Mean()},           {"worst_list_ms", lists.own.Most()},
        {"main_thread_ms", frames.own.Mean()},   {"best_ms", frames.clock.Percentile(0)},
        {"worst_ms", frames.clock.Most()},
    };
  }

 private:
  /// Without the overlay, and without drawing, which would make the search slow.
  static DrawStats CostOfWorld(const DrawList& list) {
    DrawStats stats;
    const auto count = [&stats](std::size_t indices) {
      ++stats.drawCalls;
      stats.triangles += static_cast<int>(indices / 3);
    };
    for (const SceneryRun& run : list.scenery) count(run.indexCount);
    for (const ModelBatch* batch : list.models) {
      const std::size_t indices = batch->look.mesh->indices.size() * batch->ModelCount();
      count(indices);
      if (batch->look.castsShadow) count(indices);
    }
    count(list.smallCasters->indices.size());
    return stats;
  }

  FullPark _park;
  GlWindow _window{GlWindow::Display::None, Input().ScreenSize()};
  DrawListBuilder _builder;
  Renderer _renderer;
};

/// The CPU column adds up all threads, those of a software driver among them.
void AsFrames(benchmark::internal::Benchmark* benchmark) {
  benchmark->Iterations(kFrames)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();
}

void DrawBusiestView(benchmark::State& state, int DrawStats::* cost) {
  DrawnPark park;
  park.FindBusiestView(cost);
  park.Measure(state);
}
BENCHMARK_CAPTURE(DrawBusiestView, by_calls, &DrawStats::drawCalls)->Apply(AsFrames);
BENCHMARK_CAPTURE(DrawBusiestView, by_triangles, &DrawStats::triangles)->Apply(AsFrames);

void DrawZoomedOut(benchmark::State& state) {
  DrawnPark park;
  Camera::Main()->orthographicSize = kWidestZoom;
  park.FindBusiestView(&DrawStats::triangles);
  park.Measure(state);
}
BENCHMARK(DrawZoomedOut)->Apply(AsFrames);

/// From corner to corner over ground that has not been seen yet, so that scenery is merged and shadows are renewed.
void DrawWhilePanning(benchmark::State& state) {
  DrawnPark park;
  const Vec3 from = DrawnPark::Reachable(Vec3{-kFarAway});
  const Vec3 to = DrawnPark::Reachable(Vec3{kFarAway});
  DrawnPark::MoveCamera(from);
  park.Measure(state,
               [&](int frame) { DrawnPark::MoveCamera(glm::mix(from, to, static_cast<float>(frame) / kFrames)); });
}
BENCHMARK(DrawWhilePanning)->Apply(AsFrames);

/// The roller coaster, in view, goes back to its first model and on to its last, piece by growing piece.
void DrawModelSwaps(benchmark::State& state) {
  constexpr Vec3 kCoaster{37, 0, 19};
  DrawnPark park;
  DrawnPark::MoveCamera(kCoaster + CameraHandler::kFollowOffset);
  park.Measure(state, [](int frame) {
    if (frame % (kFrames / 2) == 0) Bus().Send("ROLLER_COASTER_UPGRADE_TICKET_PRICE_SUCCESS", frame == 0 ? 0 : 99);
  });
}
BENCHMARK(DrawModelSwaps)->Apply(AsFrames);

}  // namespace
}  // namespace cove
