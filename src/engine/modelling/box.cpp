/*
 * Builds a block from four rings of eight points, stacked from the bottom up: inset at the ground,
 * full at the bevel's height, full again just below the top, and inset at the top. The bands
 * between them form the slopes and walls, and two faces close the ends.
 */
#include "engine/modelling/box.h"

#include <algorithm>
#include <array>

#include "engine/modelling/polygon.h"
#include "engine/modelling/surface.h"

namespace cove {
namespace {

/// A rectangle with its corners cut off, anticlockwise from the side that faces z.
Polygon Octagon(Vec2 half, float cut) {
  const Vec2 inner = glm::max(half - cut, 0.0F);
  return {{inner.x, half.y},   {-inner.x, half.y}, {-half.x, inner.y}, {-half.x, -inner.y},
          {-inner.x, -half.y}, {inner.x, -half.y}, {half.x, -inner.y}, {half.x, inner.y}};
}

}  // namespace

void BoxShape::OnDescribe(Fields& fields) {
  fields.Required("size", _size);
  fields("bevel", _bevel);
  fields("taper", _taper);
  fields("lean", _lean);
  const float least = std::min({_size.x, _size.y, _size.z});
  fields.Expect(least >= 0 && _bevel >= 0, "neither the size nor the bevel can be negative");
  // Keeps the middle rings from crossing: a size of 4, 2, 6 with a bevel of 3 gets a bevel of 1.
  _bevel = std::min(_bevel, least / 2);
}

void BoxShape::OnBuild(Mesh& mesh, const Setting& setting) const {
  Surface surface(mesh, setting);
  // Bevels make corners coincide, and those share a vertex.
  std::vector<std::pair<Vec3, Surface::Point>> corners;
  const auto cornerAt = [&](Vec3 position) {
    const auto found = std::ranges::find(corners, position, &std::pair<Vec3, Surface::Point>::first);
    return found != corners.end() ? found->second : corners.emplace_back(position, surface.Add(position)).second;
  };
  const auto ringAt = [&](float y, float inset) {
    const float share = _size.y > 0 ? y / _size.y : 0;
    const Vec2 half = Vec2(_size.x, _size.z) / 2.0F * glm::mix(Vec2(1), _taper, share);
    Surface::Ring ring;
    // A tapered top can be narrower than its bevel, hence the clamp. On the inset rings the cut is
    // 0, so the eight points fall together in pairs.
    for (const Vec2& point : Octagon(glm::max(half - inset, 0.0F), _bevel - inset)) {
      ring.push_back(cornerAt({point.x + _lean.x * share, y, point.y + _lean.y * share}));
    }
    return ring;
  };
  const std::array rings{ringAt(0, _bevel), ringAt(_bevel, 0), ringAt(_size.y - _bevel, 0), ringAt(_size.y, _bevel)};

  for (std::size_t row = 0; row + 1 < rings.size(); ++row) {
    for (int column = 0; column < 8; ++column) surface.Join(rings[row], rings[row + 1], {0, column});
  }
  const Surface::Ring& bottom = rings.front();
  const Surface::Ring& top = rings.back();
  // The even points are the four distinct corners of an inset ring. The opposite orders turn the
  // bottom down and the top up.
  surface.Face({bottom[0], bottom[2], bottom[4], bottom[6]}, {.back = -1});
  surface.Face({top[6], top[4], top[2], top[0]}, {});
}

}  // namespace cove
