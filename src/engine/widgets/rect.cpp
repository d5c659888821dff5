/*
 * Works out a widget's box from its parent's: the size from the anchor span, the set size and the
 * content, then the corner from anchors and pivot.
 */
#include "engine/widgets/rect.h"

#include "engine/widgets/graphic.h"
#include "engine/widgets/layout.h"

namespace cove {

void Rect::SetAnchors(Vec2 min, Vec2 max) {
  _anchorMin = min;
  _anchorMax = max;
}

void Rect::CenterOn(Vec2 pixel) {
  const Object* parent = GetObject().Parent();
  if (parent == nullptr) return;
  const Placement above = PlacementOf(*parent);
  const std::optional<Vec2> from = above.FromScreen(ScreenCenterOf(GetObject()));
  const std::optional<Vec2> to = above.FromScreen(pixel);
  // Both points are in the parent's space, so their difference is the move needed. If either
  // cannot be mapped back, the position stays.
  if (from && to) _position += *to - *from;
}

Vec2 Rect::SizeWithin(Vec2 parentSize) const {
  Vec2 size = glm::max(AnchorSpan() * parentSize + _size, 0.0F);
  // Width is settled first, because the height of wrapped content depends on it. Content 300 wide
  // under a _maxWidth of 200 gives 200, yet a size already at 250 stays 250.
  if (_fit == Fit::Width || _fit == Fit::Both) size.x = std::max(size.x, std::min(ContentSize(_maxWidth).x, _maxWidth));
  if (_fit == Fit::Height || _fit == Fit::Both) size.y = std::max(size.y, ContentSize(size.x).y);
  return size;
}

Box Rect::BoxWithin(const Box& parentArea) const {
  const Vec2 size = SizeWithin(parentArea.Size());
  const Vec2 min = parentArea.At(_anchorMin + AnchorSpan() * _pivot) - size * _pivot;
  return {min, min + size};
}

Vec2 Rect::ContentSize(float width) const {
  if (const Layout* layout = Get<Layout>()) return layout->Measure(width);
  const Graphic* graphic = Get<Graphic>();
  return graphic != nullptr ? graphic->PreferredSize(width) : Vec2(0);
}

void Rect::Describe(Fields& fields) {
  fields("anchorMin", _anchorMin);
  fields("anchorMax", _anchorMax);
  fields("pivot", _pivot);
  fields("position", _position);
  fields("size", _size);
  fields("fit", _fit);
  fields("maxWidth", _maxWidth);
  fields("ignoresLayout", _ignoresLayout);
}

}  // namespace cove
