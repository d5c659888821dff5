/*
 * Places the profile as a ring of points at even shares of the path and joins each ring to the one
 * before. A closed profile gets lids at both ends, unless it covers the whole of a closed path.
 */
#include "engine/modelling/sweep.h"

#include <algorithm>
#include <cmath>

#include "engine/modelling/surface.h"

namespace cove {

void Sweep::OnDescribe(Fields& fields) {
  fields.Required("path", _path);
  fields.Required("profile", _profile);
  fields("open", _open);
  fields("step", _step);
  fields("from", _from);
  fields("to", _to);
  fields.Expect(_profile.size() >= 2, "a profile needs at least 2 points");
  fields.Expect(_step > 0 && _from < _to, "needs a step above 0, and to end after it begins");
  _open = _open || _profile.size() == 2;
  // Clockwise seen from behind is anticlockwise seen from ahead, which is what Join expects.
  if (!_open && SignedArea(_profile) > 0) std::ranges::reverse(_profile);
}

void Sweep::OnBuild(Mesh& mesh, const Setting& setting) const {
  // A length of 10 with a step of 3 gives 4 pieces of 2.5, none longer than the step.
  const int pieces = static_cast<int>(std::ceil(_path.Length() * (_to - _from) / _step));
  const int columns = static_cast<int>(_profile.size()) - (_open ? 1 : 0);
  const bool lids = !_open && (!_path.IsClosed() || _to - _from < 1);

  Surface surface(mesh, setting);
  Surface::Ring previous;
  for (int i = 0; i <= pieces; ++i) {
    const SplineFrame frame = _path.At(glm::mix(_from, _to, static_cast<float>(i) / static_cast<float>(pieces)));
    Surface::Ring ring;
    for (const Vec2& point : _profile) {
      ring.push_back(surface.Add(frame.position + frame.Right() * point.x + frame.up * point.y));
    }
    for (int column = 0; i > 0 && column < columns; ++column) surface.Join(previous, ring, {i - 1, column});
    // A lid takes the row of the piece it closes, so paint by rows runs on over it.
    if (lids && (i == 0 || i == pieces)) surface.Fill(ring, _profile, i > 0, {std::max(i - 1, 0)});
    previous = std::move(ring);
  }
}

}  // namespace cove
