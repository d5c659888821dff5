/*
 * Turns a profile of radius and height about the y axis. The profile is smoothed, its direction
 * found, and a ring of vertices made for each of its points; neighbouring rings are then joined,
 * with lids at the ends and flat faces at the cuts of an arc where these apply. A profile that
 * ends where it began makes a closed loop without lids.
 */
#include "engine/modelling/lathe.h"

#include <cmath>

#include "engine/core/random.h"
#include "engine/modelling/polygon.h"
#include "engine/modelling/surface.h"

namespace cove {

void Lathe::Station::Describe(Fields& fields) {
  std::vector<float> numbers;
  fields.Items(numbers);
  fields.Expect(numbers.size() == 2 && numbers[0] >= 0, "needs a radius that is not negative, and a height");
  point = {numbers[0], numbers[1]};
  fields("paint", paint);
}

void Lathe::OnDescribe(Fields& fields) {
  ReadPoints(fields, _stations, 2);
  fields("sides", _sides);
  fields("smooth", _smooth);
  fields("jitter", _jitter);
  fields("seed", _seed);
  fields("arc", _arc);
  fields("open", _open);
  fields.Expect(_sides >= (_arc ? 1 : 3) && _smooth >= 1, "needs at least 3 sides, and a smooth of at least 1");
  fields.Expect(!_arc || _arc->x < _arc->y, "an arc runs from the lesser angle to the greater");
}

void Lathe::OnBuild(Mesh& mesh, const Setting& setting) const {
  Polygon profile;
  for (const Station& station : _stations) profile.push_back(station.point);
  profile = Smoothed(profile, _smooth, false);
  const bool loop = profile.front() == profile.back();
  const bool lids = !_open && !loop;

  // The cut through the solid, which tells whether the profile was listed upward or downward.
  Polygon section = profile;
  section.emplace_back(0, profile.back().y);
  section.emplace_back(0, profile.front().y);
  // Listed upward, (1, 0), (1, 2) closes through the axis to an area of 2; listed downward, to -2.
  // The small margin keeps rounding from deciding for a flat profile.
  const bool downward = SignedArea(section) < -1e-6F;
  if (!lids) section.resize(profile.size() - (loop ? 1 : 0));

  const float halfSide = 180 / static_cast<float>(_sides);
  // Without an arc, starting half a side back centres a flat side on z: four sides have corners at
  // -45, 45, 135 and 225 degrees.
  const Vec2 arc = glm::radians(_arc.value_or(Vec2(-halfSide, 360 - halfSide)));
  Polygon circle;
  // The two ends of an arc do not meet, so it needs one column more than it has sides.
  for (int i = 0; i < _sides + (_arc ? 1 : 0); ++i) {
    const float angle = glm::mix(arc.x, arc.y, static_cast<float>(i) / static_cast<float>(_sides));
    circle.emplace_back(std::sin(angle), std::cos(angle));
  }

  Surface surface(mesh, setting);
  RandomSequence random(static_cast<std::uint64_t>(_seed));
  std::vector<Surface::Ring> rings;
  for (const Vec2& point : profile) {
    Surface::Ring& ring = rings.emplace_back();
    const float radius = std::max(point.x, 0.0F);
    for (const Vec2& around : circle) {
      const Vec3 stray{random.Between(-1, 1), random.Between(-1, 1), random.Between(-1, 1)};
      // The offset scales with the radius, so points on the axis do not stray.
      ring.push_back(surface.Add(Vec3(around.x * radius, point.y, around.y * radius) + stray * (_jitter * radius)));
    }
  }
  // With jitter the two rings strayed differently and would leave a gap, so the last takes the
  // vertices of the first.
  if (loop) rings.back() = rings.front();
  // One vertex repeated for each column lets a lid be joined like any other band.
  const Surface::Ring firstHub(circle.size(), surface.Add({0, profile.front().y, 0}));
  const Surface::Ring lastHub(circle.size(), surface.Add({0, profile.back().y, 0}));

  const auto join = [&](const Surface::Ring& from, const Surface::Ring& to, std::size_t row) {
    for (int column = 0; column < _sides; ++column) {
      surface.Join(downward ? from : to, downward ? to : from, {static_cast<int>(row), column}, _jitter > 0);
    }
  };
  for (std::size_t row = 0; row + 1 < rings.size(); ++row) {
    if (const auto& paint = _stations[row / static_cast<std::size_t>(_smooth)].paint) surface.UsePaint(*paint);
    if (lids && row == 0) join(firstHub, rings.front(), row);
    join(rings[row], rings[row + 1], row);
  }
  if (const auto& paint = _stations.back().paint) surface.UsePaint(*paint);
  if (lids) join(rings.back(), lastHub, rings.size() - 2);

  if (!_arc || _open) return;
  for (const std::size_t column : {std::size_t{0}, circle.size() - 1}) {
    Surface::Ring cut;
    for (const Surface::Ring& ring : rings) cut.push_back(ring[column]);
    // The hubs follow in the order in which `section` got its points on the axis, as the two lists
    // go to `Fill` together.
    cut.insert(cut.end(), {lastHub.front(), firstHub.front()});
    surface.Fill(cut, section, (column > 0) != downward, {});
  }
}

}  // namespace cove
