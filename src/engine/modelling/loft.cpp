/*
 * Sweeps a ring of points along a smoothed spine. Each ring lies across the spine's direction at
 * its point and is joined to the one before, and the first and last are filled. A station can
 * switch the part or paint on the way; `OnAddParts` checks the part names that `OnBuild` then
 * looks up.
 */
#include "engine/modelling/loft.h"

#include <cmath>
#include <stdexcept>

#include "engine/modelling/polygon.h"
#include "engine/modelling/surface.h"

namespace cove {
namespace {

/// A spine that starts steeper than this has its sides along x, whichever way it leans.
constexpr float kUpright = 0.9F;

Vec3 UnitOr(Vec3 vector, Vec3 fallback) { return glm::length(vector) > 1e-6F ? glm::normalize(vector) : fallback; }

Vec3 TangentAt(const std::vector<Vec3>& spine, std::size_t i) {
  // At the ends, and between repeated points, a direction is zero and the other decides. When the
  // two cancel out, as where the spine turns straight back, the tangent is `kForward`.
  const Vec3 in = UnitOr(spine[i] - spine[i == 0 ? 0 : i - 1], Vec3(0));
  const Vec3 out = UnitOr(spine[std::min(i + 1, spine.size() - 1)] - spine[i], Vec3(0));
  return UnitOr(in + out, kForward);
}

}  // namespace

void Loft::Station::Describe(Fields& fields) {
  std::vector<float> numbers;
  fields.Items(numbers);
  fields.Expect(numbers.size() == 4 || numbers.size() == 5, "needs x, y, z and one or two radii");
  position = {numbers[0], numbers[1], numbers[2]};
  radii = {numbers[3], numbers.back()};
  fields("part", part);
  fields("paint", paint);
}

void Loft::OnDescribe(Fields& fields) {
  ReadPoints(fields, _stations, 2);
  fields("sides", _sides);
  fields("smooth", _smooth);
  fields("ridge", _ridge);
  fields.Expect(_sides >= 3 && _smooth >= 1, "needs at least 3 sides, and a smooth of at least 1");
}

void Loft::OnAddParts(Mesh& mesh, const Setting& setting) const {
  for (const Station& station : _stations) {
    if (!station.part.empty() && !FindMeshPart(mesh, setting.PartName(station.part))) {
      throw std::invalid_argument("a loft names the part \"" + station.part + "\", which does not come before it");
    }
  }
}

void Loft::OnBuild(Mesh& mesh, const Setting& setting) const {
  std::vector<Vec3> spine;
  std::vector<Vec2> radii;
  for (const Station& station : _stations) {
    spine.push_back(station.position);
    radii.push_back(station.radii);
  }
  spine = Smoothed(spine, _smooth, false);
  radii = Smoothed(radii, _smooth, false);

  const float step = glm::two_pi<float>() / static_cast<float>(_sides);
  const auto angleOf = [&](float column) { return (column + (_ridge ? 0 : -0.5F)) * step; };
  Polygon circle;
  for (int i = 0; i < _sides; ++i) {
    const float angle = angleOf(static_cast<float>(i));
    circle.emplace_back(std::sin(angle), std::cos(angle));
  }

  Surface surface(mesh, setting);
  const Vec3 start = TangentAt(spine, 0);
  Vec3 side = std::abs(start.y) < kUpright ? glm::cross(kUp, start) : kRight;
  Surface::Ring previous;
  int row = 0;
  for (std::size_t i = 0; i < spine.size(); ++i) {
    // With a smooth of 3, points 0 to 2 belong to the first station and 3 to 5 to the second.
    const Station& station = _stations[i / static_cast<std::size_t>(_smooth)];
    if (!station.part.empty() && !setting.rigid) {
      surface.UsePart(FindMeshPart(mesh, setting.PartName(station.part)).value());
    }
    const Vec3 tangent = TangentAt(spine, i);
    // Carries the side over from the last ring, less its share along the tangent, so that the
    // rings do not twist against each other. A side of (1, 0, 0) at a tangent of (0.6, 0.8, 0)
    // becomes (0.8, -0.6, 0).
    side = UnitOr(side - tangent * glm::dot(side, tangent), side);
    const Vec3 back = glm::cross(tangent, side);
    const Vec2 size = glm::max(radii[i], 0.0F);
    Surface::Ring ring;
    for (const Vec2& around : circle) {
      ring.push_back(surface.Add(spine[i] + side * (around.x * size.x) + back * (around.y * size.y)));
    }

    if (i > 0) {
      for (int column = 0; column < _sides; ++column) {
        // The cosine is 1 for a side that faces `back` and -1 for one that faces away from it.
        surface.Join(previous, ring, {row, column, std::cos(angleOf(static_cast<float>(column) + 0.5F))});
      }
      ++row;
    }
    // Comes after the join, so the paint starts with the next band. The last station's is skipped,
    // and the end keeps the paint before it.
    if (station.paint && i + 1 < spine.size()) surface.UsePaint(*station.paint);
    if (i == 0 || i + 1 == spine.size()) surface.Fill(ring, circle, i > 0, {std::max(row - 1, 0)});
    previous = std::move(ring);
  }
}

}  // namespace cove
