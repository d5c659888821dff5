#include <benchmark/benchmark.h>

#include "engine/content/registry.h"
#include "engine/engine.h"
#include "engine/machine/audio_output.h"
#include "engine/machine/stand_ins.h"
#include "engine/scene/world.h"

namespace cove {
namespace {

constexpr const char* kCrowd = R"(
  local walk = Clip { swing("legL", { 30, 0, 0 }), swing("legR", { -30, 0, 0 }), hop(WHOLE, { 0, 0.1, 0 }) }
  local controller = AnimatorController {
    state "Walk" { clip = walk }, state "Idle" {}, transition { to = "Idle", trigger = "Idle" },
  }
  return Scene {
    name = "Crowd",
    each(300, function() return object "Guest" { Animator { controller = controller } } end),
  })";

void Step300Animators(benchmark::State& state) {
  ContentFiles files = ReadContentFolder(std::filesystem::path(COVE_PROJECT_FOLDER) / "content");
  // The crowd scene has to be added after this, as the filter would erase it too.
  std::erase_if(files, [](const auto& file) { return !file.first.starts_with("prelude/"); });
  files["scenes/crowd.lua"] = kCrowd;
  MemorySave save;
  ScriptedDevice device;
  SilentOutput audio;
  ScriptedHttp http;
  NoAdverts adverts;
  Registry registry;
  RegisterEngine(registry);
  Engine engine(Machine{save, device, audio, http, adverts}, registry, std::move(files));
  TheWorld().LoadScene("Crowd");
  // Whole frames before the timing keep the scene's first-time work out of it.
  for (int frame = 0; frame < 2; ++frame) engine.RunFrame(1.0F / 60);
  for ([[maybe_unused]] const auto round : state) TheWorld().RunPhase(Phase::Animators);
}
BENCHMARK(Step300Animators)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace cove
