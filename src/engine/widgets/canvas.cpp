/*
 * Collects what the active canvases show into one list, sorted back to front, which serves
 * painting, finding the tapped widget and counting turns. Gather walks the widgets from each
 * topmost canvas and notes their enabled graphics and models with their placements. The list is
 * built anew for every call and holds bare pointers to components, so it must not outlive a change
 * to the scene.
 */
#include "engine/widgets/canvas.h"

#include <algorithm>
#include <tuple>

#include "engine/draw/camera.h"
#include "engine/draw/model_renderer.h"
#include "engine/machine/input.h"
#include "engine/scene/world.h"
#include "engine/widgets/graphic.h"
#include "engine/widgets/painter.h"
#include "engine/widgets/widget_models.h"

namespace cove {
namespace {

/// A graphic or a model, with what decides its turn.
struct Shown {
  const Component* component;
  Placement placement;
  bool onScreen;
  /// From the camera to its canvas.
  float distance;

  // World canvases come first, since false sorts before true, then lower orders, then greater
  // distances: at one order, -30 sorts before -10, so the farther canvas lies behind.
  auto Rank() const { return std::tuple(onScreen, placement.order, -distance); }
};

Placement WholeScreen(Placement placement) {
  const float scale = Canvas::ScreenScale();
  const Vec2 middle = Input().ScreenSize() * 0.5F;
  placement.toScreen = Pose{.position = Vec3(middle, 0), .scale = Vec3(scale)}.Matrix();
  // On a screen of 1440 x 3200 the scale is 2, so the area runs from (-360, -800) to (360, 800).
  placement.area = {-middle / scale, middle / scale};
  placement.clip = {Vec2(0), Input().ScreenSize()};
  return placement;
}

bool IsNearTheView(const Camera& camera, Vec3 position) {
  // No widget of a canvas in the world reaches farther from it, in world units.
  constexpr float kReach = 12;
  const Vec3 point = camera.WorldToScreenPoint(position);
  // At 50 pixels to a world unit, a canvas still counts as near when it is 600 pixels outside the
  // screen.
  const float margin = kReach * camera.PixelsPerUnit(point.z);
  return Box{Vec2(-margin), Input().ScreenSize() + margin}.Contains(point);
}

/// Back to front.
std::vector<Shown> Gather(Purpose purpose) {
  std::vector<Shown> shown;
  const Camera* camera = Camera::Main();
  TheWorld().ForEachActive<Canvas>([&](const Canvas& canvas) {
    Object& top = canvas.GetObject();
    if (canvas.IsInWorld() && (camera == nullptr || !IsNearTheView(*camera, top.Position()))) return;
    // A canvas below another widget is reached in the walk from the top, and its widgets would be
    // listed twice if it began a walk of its own.
    if (top.Get<Canvas>() != &canvas || (top.Parent() != nullptr && IsWidget(*top.Parent()))) return;
    const float distance = canvas.IsInWorld() ? camera->WorldToScreenPoint(top.Position()).z : 0;

    VisitWidgets(top, purpose, [&](const Object& object, const Placement& placement) {
      for (const auto& component : object.Components()) {
        if (!component->IsEnabled()) continue;
        const auto* graphic = ComponentCast<const Graphic>(component.get());
        if (graphic == nullptr && ComponentCast<const ModelRenderer>(component.get()) == nullptr) continue;
        const bool covers = graphic != nullptr && graphic->CoversScreen();
        shown.push_back({component.get(), covers ? WholeScreen(placement) : placement, !canvas.IsInWorld(), distance});
      }
    });
  });
  // Stable, so that entries of equal rank stay in the order of the walk.
  std::ranges::stable_sort(shown, {}, &Shown::Rank);
  return shown;
}

}  // namespace

float Canvas::ScreenScale() {
  // At least 1 pixel a side, because WholeScreen divides by the scale.
  const Vec2 scale = glm::max(Input().ScreenSize(), 1.0F) / kSize;
  return std::min(scale.x, scale.y);
}

Placement Canvas::Frame() const {
  Placement frame = WholeScreen({.takesTaps = _takesTaps});
  if (!_inWorld) {
    frame.area.min.x = -kSize.x / 2;
    frame.area.max.x = kSize.x / 2;
    frame.ClipToArea();
    return frame;
  }

  frame.area = {};
  const Camera* camera = Camera::Main();
  if (camera == nullptr) return frame;
  const Pose& pose = GetObject().WorldPose();
  const Vec3 point = camera->WorldToScreenPoint(pose.position);
  // The result is drawn in screen space, where no rotation at all means facing the camera.
  // Otherwise the object's rotation is taken relative to the camera's.
  const Quat turn = _facesCamera ? kNoRotation : glm::inverse(camera->GetObject().Rotation()) * pose.rotation;
  // With a unit of 0.05, an object scale of 1 and 40 pixels to a world unit, one canvas unit
  // covers 2 pixels.
  frame.toScreen = Pose{{point.x, point.y, 0}, turn, pose.scale * (_unit * camera->PixelsPerUnit(point.z))}.Matrix();
  return frame;
}

void Canvas::Describe(Fields& fields) {
  fields("order", _order);
  fields("inWorld", _inWorld);
  fields("facesCamera", _facesCamera);
  fields("unit", _unit);
  // Must come after inWorld is read and before takesTaps, so that a value given there wins over
  // this default.
  _takesTaps = !_inWorld;
  fields("takesTaps", _takesTaps);
}

void PaintCanvases(Overlay& overlay) {
  for (const Shown& shown : Gather(Purpose::Painting)) {
    if (const auto* graphic = ComponentCast<const Graphic>(shown.component)) {
      Painter painter(overlay, shown.placement);
      graphic->Paint(painter);
    } else if (const auto* model = ComponentCast<const ModelRenderer>(shown.component)) {
      PaintModel(*model, shown.placement, overlay);
    }
  }
}

Object* WidgetAt(Vec2 pixel) {
  Object* topmost = nullptr;
  for (const Shown& shown : Gather(Purpose::Tapping)) {
    const auto* graphic = ComponentCast<const Graphic>(shown.component);
    const Placement& placement = shown.placement;
    if (graphic == nullptr || !graphic->CatchesTaps()) continue;
    if (!Box{placement.clip.min, placement.clip.max}.Contains(pixel)) continue;
    const std::optional<Vec2> point = placement.FromScreen(pixel);
    // No early return: later entries lie in front, so the last hit is the topmost.
    if (point && placement.area.Contains(*point)) topmost = &graphic->GetObject();
  }
  return topmost;
}

std::optional<int> PaintingTurnOf(const Object& widget) {
  const std::vector<Shown> shown = Gather(Purpose::Painting);
  // A widget with several entries answers with its rearmost one. Models take up turns as well.
  const auto found = std::ranges::find(shown, &widget, [](const Shown& one) { return &one.component->GetObject(); });
  if (found == shown.end()) return std::nullopt;
  return static_cast<int>(found - shown.begin());
}

}  // namespace cove
