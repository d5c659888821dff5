#include "support/engine_test.h"

#include <cmath>

#include "engine/widgets/placement.h"
#include "support/project_folder.h"

namespace cove {

EngineTest::EngineTest() {
  RegisterEngine(registry);
  for (auto& [path, text] : ReadContentFolder(ProjectFolder() / "content")) {
    // Content outside these folders and two files is left out, so a test has to add it to `files`
    // itself.
    const bool isShared = path.starts_with("prelude/") || path.starts_with("lib/") || path.starts_with("sprites/") ||
                          path == "data/materials/island.lua" || path == "data/textures/summer.lua";
    if (isShared) files.emplace(path, std::move(text));
  }
}

void EngineTest::Start(std::string_view objects) {
  engine.reset();
  files["scenes/test.lua"] = fmt::format("return Scene {{ name = \"Test\", {} }}", objects);
  engine.emplace(Machine{save, device, audio, http, adverts}, registry, files);
  TheWorld().LoadScene("Test");
  // Carries out the requested load at once, so that no frame is needed for it.
  TheWorld().LoadRequestedScene();
}

std::string EngineTest::StartFault(std::string_view objects) {
  try {
    Start(objects);
  } catch (const ContentError& error) {
    return error.what();
  }
  return {};
}

void EngineTest::Frames(int count) {
  for (int i = 0; i < count; ++i) {
    // The device's clock moves by the same step as the frame, and before it, so that the two
    // agree.
    device.elapsed += std::chrono::duration<double>(frameSeconds);
    engine->RunFrame(frameSeconds);
  }
}

// Rounds to whole frames: at 1/60 second, 0.32 seconds are 19.2 and so 19 frames.
void EngineTest::Wait(double seconds) { Frames(static_cast<int>(std::lround(seconds / frameSeconds))); }

void EngineTest::Press(Vec2 pixel) {
  Input().Post(PointerInput{PointerInput::Action::Press, pixel});
  Frames();
}

void EngineTest::MoveTo(Vec2 pixel) {
  Input().Post(PointerInput{PointerInput::Action::Move, pixel});
  Frames();
}

void EngineTest::Release() {
  // Lets go where the pointer last was, so a drag ends at its last `MoveTo`.
  Input().Post(PointerInput{PointerInput::Action::Release, Input().PointerPosition()});
  Frames();
}

void EngineTest::Tap(Vec2 pixel) {
  Press(pixel);
  Release();
}

Vec2 EngineTest::CenterOf(std::string_view widget) { return ScreenCenterOf(Named(widget)); }

Object& EngineTest::Named(std::string_view path) {
  Object* object = TheWorld().Find(path);
  if (object == nullptr) throw std::runtime_error(fmt::format("there is no object \"{}\"", path));
  return *object;
}

}  // namespace cove
