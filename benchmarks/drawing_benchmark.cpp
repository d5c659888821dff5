#include <span>

#include <GLES3/gl3.h>
#include <SDL.h>
#include <benchmark/benchmark.h>

#include "engine/core/message_bus.h"
#include "engine/draw/camera.h"
#include "engine/draw/draw_list.h"
#include "engine/machine/input.h"
#include "engine/scene/world.h"
#include "full_park.h"
#include "platform/gl/renderer.h"
#include "platform/gl_window.h"
#include "platform/platform_error.h"
#include "presentation/camera_handler.h"
#include "timings.h"
#include "ui/popup/popup.h"

namespace cove {
namespace {

constexpr int kFrames = 300;
constexpr float kFarAway = 1e6F;
/// The zooms searched, evenly from fully in to fully out, besides the one the game starts at.
constexpr int kZoomSteps = 4;

using Display = GlWindow::Display;

/// Where the frames go: nowhere, with only the draw lists built; drawn off screen; or presented in a window.
enum class Output { ListsOnly, OffScreen, Window };

/// Whether a window can be shown; asked once.
bool HasDisplay() {
  static const bool kHasDisplay = [] {
    try {
      const GlWindow probe(Display::Desktop);
      return true;
    } catch (const PlatformError&) {
      return false;
    }
  }();
  return kHasDisplay;
}

/// Adds the median, the mean, the worst single frame and how many times the median that is.
void Report(benchmark::UserCounters& counters, const std::string& name, Samples& samples) {
  const double median = samples.Percentile(50);
  counters[name] = median;
  counters[name + "_mean"] = samples.Mean();
  counters[name + "_worst"] = samples.Most();
  counters[name + "_x"] = samples.Most() / std::max(median, 1e-9);
}

/// The full park, drawn at 720 x 1280.
class DrawnPark {
 public:
  explicit DrawnPark(Output output)
      : _window(output == Output::Window ? Display::Desktop : Display::None, Input().ScreenSize()), _output(output) {
    _defaultZoom = Camera::Main()->orthographicSize;
    if (output != Output::ListsOnly) {
      _renderer.emplace();
      // As the game does while it reads its content.
      _renderer->Rehearse();
    }
    if (output == Output::Window) {
      SDL_ShowWindow(_window.Native());
      // As the game asks, so that a swap waits for the display where there is one to wait for.
      if (SDL_GL_SetSwapInterval(-1) != 0) SDL_GL_SetSwapInterval(1);
    }
  }

  static void MoveCamera(Vec3 position) { Camera::Main()->GetObject().SetPosition(Reachable(position)); }
  static Vec3 Reachable(Vec3 position) { return CameraHandler::instance->CheckBound(position); }
  static void Zoom(float size) { Camera::Main()->orthographicSize = size; }
  static float ZoomedIn() { return ZoomedTo(kFarAway); }
  static float ZoomedOut() { return ZoomedTo(-kFarAway); }
  float DefaultZoom() const { return _defaultZoom; }

  /// The game's own zoom and each step from fully zoomed in to fully zoomed out.
  std::vector<float> AllZooms() const {
    std::vector<float> sizes{_defaultZoom};
    for (int step = 0; step <= kZoomSteps; ++step) {
      sizes.push_back(glm::mix(ZoomedIn(), ZoomedOut(), static_cast<float>(step) / kZoomSteps));
    }
    return sizes;
  }

  /// Moves the camera to where `cost` is highest, of all zooms given and all places 6 units apart that the player
  /// can pan to.
  void FindBusiestView(int DrawStats::* cost, const std::vector<float>& zooms) {
    constexpr float kStep = 6;
    const Vec3 first = Reachable(Vec3{-kFarAway});
    const Vec3 last = Reachable(Vec3{kFarAway});
    Vec3 busiest = first;
    float busiestZoom = zooms.front();
    int highest = 0;
    for (const float zoom : zooms) {
      Zoom(zoom);
      for (Vec3 at = first; at.x <= last.x; at.x += kStep) {
        for (at.z = first.z; at.z <= last.z; at.z += kStep) {
          MoveCamera(at);
          if (const int here = CostOfWorld(_builder.Build()).*cost; here > highest) {
            highest = here;
            busiest = at;
            busiestZoom = zoom;
          }
        }
      }
    }
    Zoom(busiestZoom);
    MoveCamera(busiest);
  }

  /// Each round is `change`, an update, a draw list, its drawing and, in a window, the swap, until the last pixel is
  /// done.
  void Measure(benchmark::State& state, const std::function<void(int frame)>& change = [](int) {}) {
    const Vec3 start = Camera::Main()->Position() - CameraHandler::kFollowOffset;
    state.SetLabel(fmt::format("at {:.0f}, {:.0f}, zoom {:.0f}", start.x, start.z, Camera::Main()->orthographicSize));
    DrawFrame();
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
        const DrawStats stats = DrawFrame(*list);
        calls.Add(stats.drawCalls);
        triangles.Add(stats.triangles);
      });
    }
    Report(state.counters, "calls", calls);
    Report(state.counters, "triangles", triangles);
    // Helpers share the list's work, so its time is on the clock; its own thread's alone is the other figure.
    Report(state.counters, "list_ms", lists.clock);
    state.counters["list_own_ms"] = lists.own.Mean();
    Report(state.counters, "frame_ms", frames.clock);
    state.counters["main_thread_ms"] = frames.own.Mean();
  }

 private:
  static float ZoomedTo(float increment) {
    const float before = Camera::Main()->orthographicSize;
    CameraHandler::instance->Zoom(increment);
    return std::exchange(Camera::Main()->orthographicSize, before);
  }

  DrawStats DrawFrame() { return DrawFrame(_builder.Build()); }
  DrawStats DrawFrame(const DrawList& list) {
    if (!_renderer) return CostOfWorld(list);
    const DrawStats stats = _renderer->Draw(list);
    if (_output == Output::Window) SDL_GL_SwapWindow(_window.Native());
    glFinish();
    return stats;
  }

  /// Without the overlay, and without drawing, which would make the search slow.
  static DrawStats CostOfWorld(const DrawList& list) {
    DrawStats stats;
    const auto count = [&stats](std::size_t indices) {
      ++stats.drawCalls;
      stats.triangles += static_cast<int>(indices / 3);
    };
    for (const SceneryRun& run : list.scenery) count(run.indexCount);
    const auto indicesOf = [](const ModelBatch* batch) {
      return batch->look.mesh->indices.size() * batch->ModelCount();
    };
    // Those that share calls, and one more for the shadows of any among them that cast one.
    ForEachSharedCall(std::span(list.models).first(list.fewOfAKind), [&](std::span<const ModelBatch* const> batches) {
      std::size_t indices = 0;
      std::size_t casting = 0;
      for (const ModelBatch* batch : batches) {
        indices += indicesOf(batch);
        if (batch->look.castsShadow) casting += indicesOf(batch);
      }
      count(indices);
      if (casting > 0) count(casting);
    });
    for (const ModelBatch* batch : std::span(list.models).subspan(list.fewOfAKind)) {
      count(indicesOf(batch));
      if (batch->look.castsShadow) count(indicesOf(batch));
    }
    count(list.smallCasters->indices.size());
    return stats;
  }

  FullPark _park;
  GlWindow _window;
  Output _output;
  float _defaultZoom = 0;
  DrawListBuilder _builder;
  std::optional<Renderer> _renderer;
};

/// The CPU column adds up all threads, those of a software driver among them.
void AsFrames(benchmark::internal::Benchmark* benchmark) {
  benchmark->Iterations(kFrames)->Unit(benchmark::kMillisecond)->MeasureProcessCPUTime()->UseRealTime();
}

/// False, with the benchmark skipped, where there is no window to present to.
bool CanShow(benchmark::State& state, Output output) {
  if (output != Output::Window || HasDisplay()) return true;
  state.SkipWithError(
      "There is no display to present to: run the cases that present under Xvfb, as in "
      "xvfb-run -a -s '-screen 0 720x1280x24' build/release/cove_benchmarks --benchmark_filter=Present");
  return false;
}

enum class Zooms { Default, All, Out };

void BusiestView(benchmark::State& state, Output output, int DrawStats::* cost, Zooms zooms) {
  if (!CanShow(state, output)) return;
  DrawnPark park(output);
  switch (zooms) {
    case Zooms::Default:
      park.FindBusiestView(cost, {park.DefaultZoom()});
      break;
    case Zooms::All:
      park.FindBusiestView(cost, park.AllZooms());
      break;
    case Zooms::Out:
      park.FindBusiestView(cost, {DrawnPark::ZoomedOut()});
      break;
  }
  park.Measure(state);
}

/// From corner to corner over ground that has not been seen yet, so that scenery is merged and shadows are renewed.
void Panning(benchmark::State& state, Output output, bool zoomedOut) {
  if (!CanShow(state, output)) return;
  DrawnPark park(output);
  if (zoomedOut) DrawnPark::Zoom(DrawnPark::ZoomedOut());
  const Vec3 from = DrawnPark::Reachable(Vec3{-kFarAway});
  const Vec3 to = DrawnPark::Reachable(Vec3{kFarAway});
  DrawnPark::MoveCamera(from);
  park.Measure(state,
               [&](int frame) { DrawnPark::MoveCamera(glm::mix(from, to, static_cast<float>(frame) / kFrames)); });
}

/// The roller coaster, in view, goes back to its first model and on to its last, piece by growing piece.
void ModelSwaps(benchmark::State& state, Output output) {
  if (!CanShow(state, output)) return;
  constexpr Vec3 kCoaster{37, 0, 19};
  DrawnPark park(output);
  DrawnPark::MoveCamera(kCoaster + CameraHandler::kFollowOffset);
  park.Measure(state, [](int frame) {
    if (frame % (kFrames / 2) == 0) Bus().Send("ROLLER_COASTER_UPGRADE_TICKET_PRICE_SUCCESS", frame == 0 ? 0 : 99);
  });
}

/// Each attraction's popup and each screen, opened for the first time and closed again: the frames that first show
/// their pictures.
void FirstScreens(benchmark::State& state, Output output) {
  if (!CanShow(state, output)) return;
  using enum ConstructionType;
  static constexpr std::array kScreens{
      CAR_PARK,    ENTRANCE_TICKETS, GAME_IN_PARK, BALLOON,    ROLLER_COASTER, WHEEL,       RESTROOM,
      MANAGERMENT, GROUND_FERRIS,    RIVER_GAME,   HILL_TRACK, CINEMA,         MARKETING,   EPIC,
      SHOP,        UpDownGame,       QUEST,        SETTING,    WATER_DINO,     QUEST_DAILY, STATS};
  constexpr int kFramesEach = kFrames / static_cast<int>(kScreens.size());
  DrawnPark park(output);
  park.Measure(state, [](int frame) {
    const auto screen = static_cast<std::size_t>(frame / kFramesEach);
    if (screen >= kScreens.size()) return;
    if (frame % kFramesEach == 0) OpenPopupOf(kScreens[screen]);
    // A few frames before the next, as a player closes one before opening another.
    if (frame % kFramesEach == kFramesEach - 4) {
      for (Popup* popup : FindAllByType<Popup>()) {
        if (popup->IsOpen()) popup->ClosePopup();
      }
    }
  });
}

/// Off screen ("Draw") and presented in a window ("Present"), which needs a display.
#define COVE_DRAWING_CASES(prefix, output)                                                                             \
  BENCHMARK_CAPTURE(BusiestView, prefix##_default_zoom, output, &DrawStats::triangles, Zooms::Default)                 \
      ->Apply(AsFrames);                                                                                               \
  BENCHMARK_CAPTURE(BusiestView, prefix##_most_calls, output, &DrawStats::drawCalls, Zooms::All)->Apply(AsFrames);     \
  BENCHMARK_CAPTURE(BusiestView, prefix##_most_triangles, output, &DrawStats::triangles, Zooms::All)->Apply(AsFrames); \
  BENCHMARK_CAPTURE(BusiestView, prefix##_zoomed_out, output, &DrawStats::triangles, Zooms::Out)->Apply(AsFrames);     \
  BENCHMARK_CAPTURE(Panning, prefix##_panning, output, false)->Apply(AsFrames);                                        \
  BENCHMARK_CAPTURE(Panning, prefix##_panning_zoomed_out, output, true)->Apply(AsFrames);                              \
  BENCHMARK_CAPTURE(ModelSwaps, prefix##_model_swaps, output)->Apply(AsFrames);                                        \
  BENCHMARK_CAPTURE(FirstScreens, prefix##_first_screens, output)->Apply(AsFrames)

COVE_DRAWING_CASES(Draw, Output::OffScreen);
COVE_DRAWING_CASES(Present, Output::Window);

/// The draw lists alone, with the calls and triangles counted without the overlay, the still shadows or the filter.
/// Quick enough for callgrind, with
/// --toggle-collect='cove::DrawListBuilder::Build()' (docs/measurements.md).
BENCHMARK_CAPTURE(BusiestView, ListsOnly_default_zoom, Output::ListsOnly, &DrawStats::triangles, Zooms::Default)
    ->Apply(AsFrames);
BENCHMARK_CAPTURE(BusiestView, ListsOnly_zoomed_out, Output::ListsOnly, &DrawStats::triangles, Zooms::Out)
    ->Apply(AsFrames);
BENCHMARK_CAPTURE(Panning, ListsOnly_panning, Output::ListsOnly, false)->Apply(AsFrames);
BENCHMARK_CAPTURE(ModelSwaps, ListsOnly_model_swaps, Output::ListsOnly)->Apply(AsFrames);

}  // namespace
}  // namespace cove
