/*
 * Works out where widgets are by stepping down the tree from a canvas. `Place` takes one step from
 * parent to child. `PlacementOf` climbs to the canvas and takes the steps on the way back, while
 * `VisitWidgets` carries the placement down through `Descend`. Both paths must apply effects and
 * layout in the same order to agree, but only a painting visit adds `ApplyToLook`.
 */
#include "engine/widgets/placement.h"

#include <glm/gtc/matrix_transform.hpp>

#include "engine/widgets/canvas.h"
#include "engine/widgets/layout.h"
#include "engine/widgets/rect.h"

namespace cove {
namespace {

using Cells = std::vector<Layout::Cell>;
using Visit = std::function<void(Object&, const Placement&)>;

// Effects run in the order of the components, each on the result of the one before.
void ApplyEffects(const Object& object, void (WidgetEffect::*effect)(Placement&) const, Placement& placement) {
  for (const auto& component : object.Components()) {
    if (!component->IsEnabled()) continue;
    if (const auto* source = ComponentCast<const WidgetEffect>(component.get())) (source->*effect)(placement);
  }
}

Cells CellsOf(const Object& parent, const Box& area) {
  const Layout* layout = parent.Get<Layout>();
  return layout != nullptr && layout->IsEnabled() ? layout->Arrange(area) : Cells{};
}

/// Takes the step from a parent's space, with the cells of its layout, to that of its child.
Placement Place(const Object& object, const Pose& pose, Placement placement, const Cells& cells) {
  if (const Rect* rect = object.Get<Rect>()) {
    // A child that ignores the layout has no cell and falls back to its anchors.
    const auto cell = std::ranges::find(cells, rect, &Layout::Cell::rect);
    const Box box = cell != cells.end() ? cell->box : rect->BoxWithin(placement.area);
    const Vec2 pivot = box.At(rect->Pivot());
    placement.toScreen = glm::translate(placement.toScreen, Vec3(pivot + rect->AnchoredPosition(), 0));
    // The origin moves to the pivot, so the area shifts the other way: 0 to 100 with a pivot of
    // 0.5 becomes -50 to 50.
    placement.area = {box.min - pivot, box.max - pivot};
  }
  // Follows the move to the pivot, so that the pose turns and scales about it.
  placement.toScreen *= pose.Matrix();
  ApplyEffects(object, &WidgetEffect::Apply, placement);
  return placement;
}

void Descend(Object& object, Placement placement, Purpose purpose, const Visit& visit) {
  // Leaves out the whole branch: a canvas group further down can only lower alpha or refuse taps,
  // not undo either.
  if (purpose == Purpose::Painting ? placement.alpha <= 0 : !placement.takesTaps) return;
  if (purpose == Purpose::Painting) ApplyEffects(object, &WidgetEffect::ApplyToLook, placement);
  visit(object, placement);
  if (object.ChildCount() == 0) return;

  // Comes after the visit, so a mask does not clip its own object's graphic.
  ApplyEffects(object, &WidgetEffect::ApplyToChildren, placement);
  const Cells cells = CellsOf(object, placement.area);
  for (std::size_t i = 0; i < object.ChildCount(); ++i) {
    Object& child = object.Child(i);
    if (child.IsActiveSelf()) Descend(child, Place(child, child.LocalPose(), placement, cells), purpose, visit);
  }
}

}  // namespace

std::optional<Vec2> Placement::FromScreen(Vec2 pixel) const {
  constexpr float kFlat = 1e-9F;
  const glm::mat2 axes(toScreen);
  // Near 0 the two axes are flattened onto a line or a point, and the matrix has no usable
  // inverse.
  if (std::abs(glm::determinant(axes)) < kFlat) return std::nullopt;
  return glm::inverse(axes) * (pixel - Vec2(toScreen[3]));
}

Box Placement::ScreenBounds(const Box& box) const {
  Box bounds{ToScreen(box.min), ToScreen(box.min)};
  // Under a rotation any corner can be the outermost, so all four are mapped.
  for (const Vec2& corner : {Vec2(0, 1), Vec2(1, 1), Vec2(1, 0)}) {
    const Vec2 pixel = ToScreen(box.At(corner));
    bounds = {glm::min(bounds.min, pixel), glm::max(bounds.max, pixel)};
  }
  return bounds;
}

float Placement::Density() const { return std::max(glm::length(Vec2(toScreen[0])), glm::length(Vec2(toScreen[1]))); }

void Placement::ClipToArea() {
  const Box bounds = ScreenBounds();
  clip.min = glm::max(clip.min, bounds.min);
  // Keeps `max` from falling below `min` when masks do not overlap: 0 to 10 clipped to 20 to 30
  // gives an empty 20 to 20.
  clip.max = glm::max(clip.min, glm::min(clip.max, bounds.max));
}

Placement PlacementOf(const Object& object) {
  const Object* parent = object.Parent();
  const Canvas* canvas = object.Get<Canvas>();
  // Only the outermost canvas starts from its own frame; a nested one is placed like any other
  // child.
  if (canvas != nullptr && (parent == nullptr || !IsWidget(*parent))) {
    return Place(object, canvas->IsInWorld() ? Pose{} : object.LocalPose(), canvas->Frame(), {});
  }
  if (parent == nullptr) return Place(object, object.LocalPose(), {}, {});

  Placement above = PlacementOf(*parent);
  ApplyEffects(*parent, &WidgetEffect::ApplyToChildren, above);
  return Place(object, object.LocalPose(), above, CellsOf(*parent, above.area));
}

bool IsWidget(const Object& object) { return object.GetInParents<Canvas>() != nullptr; }

Vec2 ScreenCenterOf(const Object& widget) {
  const Placement placement = PlacementOf(widget);
  return placement.ToScreen(placement.area.Center());
}

void VisitWidgets(Object& canvas, Purpose purpose, const Visit& visit) {
  Descend(canvas, PlacementOf(canvas), purpose, visit);
}

}  // namespace cove
