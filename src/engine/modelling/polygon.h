#pragma once

#include <array>
#include <cstdint>
#include <span>
#include <vector>

#include "engine/core/math.h"

// Closed outlines in a plane, which may be concave but do not cross themselves.
namespace cove {

using Polygon = std::vector<Vec2>;

/// Positive when the points run anticlockwise, with x to the right and y up.
float SignedArea(std::span<const Vec2> polygon);
/// The triangles that fill it, each running the way it does.
std::vector<std::array<std::uint32_t, 3>> Triangulate(std::span<const Vec2> polygon);
/// An anticlockwise polygon with every edge moved outward, point for point; a negative distance shrinks it.
Polygon Grown(std::span<const Vec2> polygon, float distance);
/// With each corner turned into a curve that begins at most `radius` from it.
Polygon Rounded(std::span<const Vec2> polygon, float radius);
/// From the nearest edge; negative inside.
float SignedDistance(std::span<const Vec2> polygon, Vec2 point);

/// A curve through the points, with `steps` pieces from each to the next.
template <class Point>
std::vector<Point> Smoothed(const std::vector<Point>& points, int steps, bool closed) {
  const int count = static_cast<int>(points.size());
  const auto at = [&](int i) {
    return points[static_cast<std::size_t>(closed ? (i + count) % count : glm::clamp(i, 0, count - 1))];
  };
  std::vector<Point> curve;
  for (int i = 0; i < (closed ? count : count - 1); ++i) {
    const Point a = at(i - 1);
    const Point b = at(i);
    const Point c = at(i + 1);
    const Point d = at(i + 2);
    for (int step = 0; step < steps; ++step) {
      const float t = static_cast<float>(step) / static_cast<float>(steps);
      curve.push_back(b + 0.5F * t * (c - a + t * (2.0F * a - 5.0F * b + 4.0F * c - d + t * (3.0F * (b - c) + d - a))));
    }
  }
  if (!closed) curve.push_back(points.back());
  return curve;
}

}  // namespace cove
