/*
 * Gives scripts two functions that write PNG files: one of the running scene, one of templates or
 * models on their own. Both draw with a shared Studio and change the screen size under a
 * ViewKeeper, whose destructor restores it even when a step throws. A screenshot resizes, aims,
 * builds and captures; a preview places its subject below an inactive object and captures that
 * alone, and Arrange joins the previews into one sheet.
 */
#include "engine/content/content.h"
#include "engine/draw/camera.h"
#include "engine/draw/draw_list.h"
#include "engine/draw/model_renderer.h"
#include "engine/machine/input.h"
#include "engine/modelling/model.h"
#include "engine/scene/prefab.h"
#include "engine/scene/world.h"
#include "platform/gl/renderer.h"
#include "platform/gl_window.h"
#include "platform/png_file.h"
#include "playtest/functions.h"
#include "playtest/script.h"
#include "playtest/targets.h"

namespace cove {

namespace {

/// What it takes to make pictures without a display.
struct Studio {
  // Members are built in this order and destroyed in reverse, so the window is there before the
  // renderer and outlives it.
  GlWindow gl{GlWindow::Display::None};
  Renderer renderer;
  DrawListBuilder builder;
};

/// Puts the screen's size and the main camera back as they were, so that a picture changes nothing in the game.
class ViewKeeper {
 public:
  ViewKeeper() : _screenSize(Input().ScreenSize()), _camera(Camera::Main()) {
    if (_camera == nullptr) return;
    _pose = _camera->GetObject().LocalPose();
    _size = _camera->orthographicSize;
  }
  ~ViewKeeper() {
    Input().SetScreenSize(_screenSize);
    if (_camera == nullptr) return;
    _camera->GetObject().SetLocalPose(_pose);
    _camera->orthographicSize = _size;
  }

 private:
  Vec2 _screenSize;
  Camera* _camera;
  Pose _pose;
  float _size = 0;
};

void Resize(Argument options, Vec2 usual) {
  Input().SetScreenSize(glm::round(Vec2{options["width"].Or(usual.x), options["height"].Or(usual.y)}));
}

void AimCamera(Argument options) {
  if (const Argument at = options["at"]; !at.IsNil()) {
    CenterCameraOn(at.IsTable() ? at.As<Vec3>() : at.As<Object*>()->Position());
  }
  // This follows the aiming: the step back runs along the line of sight, so the point aimed at
  // stays in the middle. A size of 10 moves the camera back by 10 times its forward vector.
  if (Camera* camera = Camera::Main(); camera != nullptr && !options["size"].IsNil()) {
    camera->orthographicSize = options["size"].As<float>();
    // A wide view would otherwise have the near ground behind the camera.
    camera->GetObject().SetPosition(camera->Position() - camera->GetObject().Forward() * camera->orthographicSize);
  }
}

Screenshot TakeScreenshot(Studio& studio, Argument options) {
  const ViewKeeper keeper;
  Resize(options, Input().ScreenSize());
  AimCamera(options);
  studio.builder.Build();
  studio.builder.WaitForDetail();
  // The first list is dropped; the one built after the wait is captured.
  DrawList list = studio.builder.Build();
  if (!options["interface"].Or(true)) list.overlay.clear();
  return studio.renderer.Capture(list);
}

std::string_view WithoutPrefix(std::string_view name, std::string_view prefix) {
  return name.starts_with(prefix) ? name.substr(prefix.size()) : name;
}

/// The template of that name, else the bare model.
Object& Place(const std::string& name, Object& parent) {
  if (const Prefab prefab = Prefab::Named(WithoutPrefix(name, "prefabs/"))) return Instantiate(prefab, &parent);
  const Model* model = Content::Current().FindAsset<Model>(WithoutPrefix(name, Model::kFolder));
  if (model == nullptr) throw std::runtime_error(fmt::format("there is no template or model \"{}\"", name));
  Object& object = TheWorld().Create(name, &parent);
  object.Add<ModelRenderer>(*model);
  return object;
}

Screenshot TakePreview(Studio& studio, const std::string& name, float turn) {
  // Below an inactive object none of the template's hooks run.
  Object& backstage = TheWorld().Create("Preview");
  backstage.SetActive(false);
  // Coming before Place, this still takes effect when Place throws. The lines below go on using
  // the object, so they rely on Destroy not freeing it at once.
  backstage.Destroy();
  Object& subject = Place(name, backstage);
  subject.SetLocalRotation(FromEuler({0, turn, 0}) * subject.LocalRotation());
  return studio.renderer.Capture(studio.builder.BuildPreview(subject));
}

/// Pictures of one size, in rows.
Screenshot Arrange(const std::vector<Screenshot>& cells, int columns) {
  constexpr std::ptrdiff_t kBytesPerPixel = 4;
  const int count = static_cast<int>(cells.size());
  // Needs at least one cell and one column. The division rounds up: 5 cells in 3 columns give (5 +
  // 2) / 3 = 2 rows, and the sixth place keeps the white fill.
  Screenshot sheet{.width = cells[0].width * columns, .height = cells[0].height * ((count + columns - 1) / columns)};
  sheet.pixels.resize(kBytesPerPixel * sheet.width * sheet.height, UINT8_MAX);
  for (int index = 0; const Screenshot& cell : cells) {
    const std::ptrdiff_t rowBytes = kBytesPerPixel * cell.width;
    for (int y = 0; y < cell.height; ++y) {
      // Copies one row of a cell. With 3 columns, cell 4 is in row 1, column 1; if cells are 400
      // high, its top row starts (400 * 3 + 1) * rowBytes into the sheet.
      std::copy_n(cell.pixels.begin() + y * rowBytes, rowBytes,
                  sheet.pixels.begin() + ((index / columns * cell.height + y) * columns + index % columns) * rowBytes);
    }
    sheet.stats.drawCalls += cell.stats.drawCalls;
    sheet.stats.triangles += cell.stats.triangles;
    ++index;
  }
  return sheet;
}

Screenshot TakePreviews(Studio& studio, Argument subjects, Argument options) {
  constexpr Vec2 kCellSize{400};
  const auto names = subjects.As<std::vector<Argument>>();
  std::vector<float> turns;
  // A missing `turn` reads as a list of one nil, which becomes a single turn of 0. An empty table
  // gives no turns and so ends in the error below.
  for (const Argument turn : options["turn"].As<std::vector<Argument>>()) turns.push_back(turn.Or(0.0F));
  const std::size_t count = names.size() * turns.size();
  if (count == 0) throw std::runtime_error("there is nothing to show");

  const ViewKeeper keeper;
  // Set once for all the cells, because Arrange needs them equal in size.
  Resize(options, count > 1 ? kCellSize : Input().ScreenSize());
  std::vector<Screenshot> cells;
  for (const Argument name : names) {
    for (const float turn : turns) cells.push_back(TakePreview(studio, name.As<std::string>(), turn));
  }
  // 5 cells give ceil(2.24) = 3 columns. A script's own number is raised to 1 if need be, since
  // Arrange divides by it.
  const int squareColumns = static_cast<int>(std::ceil(std::sqrt(count)));
  return Arrange(cells, std::max(options["columns"].Or(squareColumns), 1));
}

std::map<std::string, int> Save(const Screenshot& picture, const std::string& path) {
  SavePng(picture, path);
  return {{"draw_calls", picture.stats.drawCalls}, {"triangles", picture.stats.triangles}};
}

}  // namespace

void DefinePictureFunctions(Script& script) {
  // GL starts with the first picture, and ends with the script.
  const auto studio = [shared = std::make_shared<std::optional<Studio>>()]() -> Studio& {
    // Copies of this lambda share one optional, so both functions use the same Studio. If building
    // it throws, the optional stays empty and the next call tries again.
    return shared->has_value() ? **shared : shared->emplace();
  };
  script.Define("screenshot", [studio](const std::string& path, Argument options) {
    return Save(TakeScreenshot(studio(), options), path);
  });
  script.Define("preview", [studio](Argument subjects, const std::string& path, Argument options) {
    return Save(TakePreviews(studio(), subjects, options), path);
  });
}

}  // namespace cove
