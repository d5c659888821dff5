/*
 * Builds the shape from its top. `OnDescribe` turns the height and bevel into rims, so that
 * `OnBuild` needs one loop, which joins each rim to the ring before it.
 */
#include "engine/modelling/extrusion.h"

#include "engine/modelling/surface.h"

namespace cove {

void Extrusion::Rim::Describe(Fields& fields) {
  fields("grow", grow);
  fields.Required("y", y);
  fields("paint", paint);
}

void Extrusion::OnDescribe(Fields& fields) {
  _outline.Describe(fields);
  fields("height", _height);
  fields("bevel", _bevel);
  fields("rings", _rims);
  // Has to be settled before the lines below add rims. A height of 2 with a bevel of 0.5 gives a
  // top at 2, inset by 0.5, and rims at 1.5 and 0; listed rims leave the underside open.
  _bottom = _rims.empty() && _height != 0;
  fields.Expect(!_bottom || _height > 0, "the height cannot be negative");
  if (_bevel > 0) _rims.insert(_rims.begin(), Rim{.y = _height - _bevel});
  if (_bottom) _rims.emplace_back();
}

void Extrusion::OnBuild(Mesh& mesh, const Setting& setting) const {
  Surface surface(mesh, setting);
  const auto ringAt = [&](float grow, float y) {
    Surface::Ring ring;
    for (const Vec2& point : Grown(_outline.points, grow)) ring.push_back(surface.Add({point.x, y, point.y}));
    return ring;
  };

  Surface::Ring upper = ringAt(-_bevel, _height);
  surface.Fill(upper, _outline.points, true, {});
  int row = 0;
  for (const Rim& rim : _rims) {
    // Set before the join, so the band that leads to this rim already has the paint.
    if (rim.paint) surface.UsePaint(*rim.paint);
    Surface::Ring lower = ringAt(rim.grow, rim.y);
    ++row;
    for (int column = 0; column < std::ssize(lower); ++column) surface.Join(lower, upper, {row, column});
    upper = std::move(lower);
  }
  if (_bottom) surface.Fill(upper, _outline.points, false, {.back = -1});
}

}  // namespace cove
