#include <GLES3/gl3.h>
#include <benchmark/benchmark.h>

#include "engine/content/registry.h"
#include "engine/draw/camera.h"
#include "engine/draw/draw_list.h"
#include "engine/engine.h"
#include "engine/machine/audio_output.h"
#include "engine/machine/input.h"
#include "engine/machine/stand_ins.h"
#include "engine/scene/world.h"
#include "platform/gl/renderer.h"
#include "platform/gl_window.h"

namespace cove {
namespace {

/// An engine that runs crowded_park.lua, seen at an orthographic size.
class CrowdedPark {
 public:
  explicit CrowdedPark(std::int64_t size) {
    const std::filesystem::path project = COVE_PROJECT_FOLDER;
    ContentFiles files = ReadContentFolder(project / "content");
    std::erase_if(files, [](const auto& file) {
      const auto& path = file.first;
      return !path.starts_with("prelude/") && !path.starts_with("lib/") && !path.starts_with("sprites/") &&
             !path.starts_with(Material::kFolder) && !path.starts_with(Texture::kFolder);
    });
    files["scenes/crowded_park.lua"] = ReadContentFolder(project / "benchmarks").at("crowded_park.lua");
    RegisterEngine(_registry);
    _engine.emplace(Machine{_save, _device, _audio, _http, _adverts}, _registry, std::move(files));
    TheWorld().LoadScene("Crowded park");
    Step();
    Camera::Main()->orthographicSize = static_cast<float>(size);
  }

  void Step() { _engine->RunFrame(1.0F / 60); }

 private:
  MemorySave _save;
  ScriptedDevice _device;
  SilentOutput _audio;
  ScriptedHttp _http;
  NoAdverts _adverts;
  Registry _registry;
  std::optional<Engine> _engine;
};

void BuildDrawList(benchmark::State& state) {
  CrowdedPark park(state.range(0));
  DrawListBuilder builder;
  builder.Build();
  for ([[maybe_unused]] const auto round : state) {
    state.PauseTiming();
    park.Step();
    state.ResumeTiming();
    benchmark::DoNotOptimize(builder.Build());
  }
}
BENCHMARK(BuildDrawList)->ArgName("size")->Arg(31)->Arg(70)->Unit(benchmark::kMicrosecond);

/// Update, draw list and drawing, until the last pixel is done.
void DrawWholeFrame(benchmark::State& state) {
  CrowdedPark park(state.range(0));
  const GlWindow window(GlWindow::Display::None, Input().ScreenSize());
  DrawListBuilder builder;
  Renderer renderer;
  DrawStats stats = renderer.Draw(builder.Build());
  glFinish();
  for ([[maybe_unused]] const auto round : state) {
    park.Step();
    stats = renderer.Draw(builder.Build());
    glFinish();
  }
  state.counters["calls"] = stats.drawCalls;
  state.counters["triangles"] = stats.triangles;
}
BENCHMARK(DrawWholeFrame)->ArgName("size")->Arg(31)->Arg(70)->Unit(benchmark::kMillisecond)->UseRealTime();

}  // namespace
}  // namespace cove
