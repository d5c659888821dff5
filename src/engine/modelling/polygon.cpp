/*
 * Measures and reshapes closed outlines, joining the last point to the first. The sign of
 * SignedArea tells which way a polygon runs: Triangulate uses it to accept both ways, while Grown
 * expects anticlockwise points. Grown and Rounded both treat a corner through the unit directions
 * of its two edges.
 */
#include "engine/modelling/polygon.h"

#include <algorithm>
#include <cmath>
#include <limits>
#include <numeric>

namespace cove {
namespace {

constexpr float kTiny = 1e-6F;
/// A sharp corner moves at most about three times as far as its edges.
constexpr float kLeastMitre = 0.2F;
// About 24 degrees. A right angle gets 1.57 / 0.42, rounded to 4 steps and so 5 points; a bend
// under about 12 degrees gets no steps and stays one point.
constexpr float kRadiansPerRoundingStep = 0.42F;

float Cross(Vec2 a, Vec2 b) { return a.x * b.y - a.y * b.x; }

Vec2 Direction(Vec2 from, Vec2 to) {
  const float length = glm::distance(from, to);
  return length > kTiny ? (to - from) / length : Vec2(0);
}

struct Corner {
  Vec2 before, point, after;
};

Corner CornerAt(std::span<const Vec2> polygon, std::size_t i) {
  const std::size_t count = polygon.size();
  return {polygon[(i + count - 1) % count], polygon[i], polygon[(i + 1) % count]};
}

}  // namespace

float SignedArea(std::span<const Vec2> polygon) {
  float twice = 0;
  for (std::size_t i = 0; i < polygon.size(); ++i) twice += Cross(polygon[i], polygon[(i + 1) % polygon.size()]);
  return twice / 2;
}

// Clips ears: a corner whose triangle holds no other point is cut off, until fewer than three
// points are left. A polygon of n points gives n - 2 triangles.
std::vector<std::array<std::uint32_t, 3>> Triangulate(std::span<const Vec2> polygon) {
  const float sense = SignedArea(polygon) < 0 ? -1.0F : 1.0F;
  std::vector<std::uint32_t> left(polygon.size());
  std::iota(left.begin(), left.end(), 0U);
  const auto isEar = [&](Vec2 a, Vec2 b, Vec2 c) {
    if (sense * Cross(b - a, c - b) < 0) return false;
    return std::ranges::none_of(left, [&](std::uint32_t other) {
      const Vec2 p = polygon[other];
      // Compared by position, so that another point in the same place as a corner of the ear does
      // not block it.
      return p != a && p != b && p != c && sense * Cross(b - a, p - a) >= 0 && sense * Cross(c - b, p - b) >= 0 &&
             sense * Cross(a - c, p - c) >= 0;
    });
  };

  std::vector<std::array<std::uint32_t, 3>> triangles;
  std::size_t at = 0;
  std::size_t misses = 0;
  while (left.size() >= 3) {
    const std::size_t count = left.size();
    at %= count;
    const std::array ear{left[(at + count - 1) % count], left[at], left[(at + 1) % count]};
    // An outline that touches itself may have no ear left, and must still come to an end.
    if (misses > count || isEar(polygon[ear[0]], polygon[ear[1]], polygon[ear[2]])) {
      triangles.push_back(ear);
      left.erase(left.begin() + static_cast<std::ptrdiff_t>(at));
      misses = 0;
    } else {
      ++misses;
    }
    // After a cut this passes over the next corner, which spreads the triangles round the outline
    // instead of fanning them from one point.
    ++at;
  }
  return triangles;
}

Polygon Grown(std::span<const Vec2> polygon, float distance) {
  Polygon result;
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const auto [before, point, after] = CornerAt(polygon, i);
    const Vec2 in = Direction(before, point);
    const Vec2 out = Direction(point, after);
    // At a right angle, with in (1, 0) and out (0, 1), the mitre is (1, 1). The corner moves by
    // (distance, -distance), which shifts both edges by the full distance.
    const Vec2 mitre = (in + out) / std::max(1 + glm::dot(in, out), kLeastMitre);
    result.push_back(point + distance * Vec2(mitre.y, -mitre.x));
  }
  return result;
}

Polygon Rounded(std::span<const Vec2> polygon, float radius) {
  Polygon result;
  for (std::size_t i = 0; i < polygon.size(); ++i) {
    const auto [before, point, after] = CornerAt(polygon, i);
    const Vec2 in = Direction(before, point);
    const Vec2 out = Direction(point, after);
    const float turn = std::acos(std::clamp(glm::dot(in, out), -1.0F, 1.0F));
    const int steps = static_cast<int>(std::round(turn / kRadiansPerRoundingStep));
    if (steps == 0) {
      result.push_back(point);
      continue;
    }
    // Less than half of the shorter edge, so that the curves at the two ends of an edge cannot
    // meet.
    const float reach = std::min(radius, 0.49F * std::min(glm::distance(before, point), glm::distance(point, after)));
    for (int step = 0; step <= steps; ++step) {
      const float t = static_cast<float>(step) / static_cast<float>(steps);
      // A quadratic curve with the corner as its control point: it starts at reach before the
      // corner and ends at reach after it.
      result.push_back(point + reach * (t * t * out - (1 - t) * (1 - t) * in));
    }
  }
  return result;
}

// Needs at least one point. Lengths stay squared until the end, and the sign comes from counting
// the edges that a ray towards larger x crosses: an odd number means inside.
float SignedDistance(std::span<const Vec2> polygon, Vec2 point) {
  float nearest = std::numeric_limits<float>::max();
  bool inside = false;
  Vec2 from = polygon.back();
  for (const Vec2& to : polygon) {
    const float edgeX = to.x - from.x;
    const float edgeY = to.y - from.y;
    const float x = point.x - from.x;
    const float y = point.y - from.y;
    const float along = std::clamp((x * edgeX + y * edgeY) / (edgeX * edgeX + edgeY * edgeY + kTiny), 0.0F, 1.0F);
    const float offX = x - along * edgeX;
    const float offY = y - along * edgeY;
    nearest = std::min(nearest, offX * offX + offY * offY);
    // The first test holds only when the ends differ in y, so edgeY is not 0 in the division.
    if ((from.y > point.y) != (to.y > point.y) && x < edgeX * y / edgeY) inside = !inside;
    from = to;
  }
  return inside ? -std::sqrt(nearest) : std::sqrt(nearest);
}

}  // namespace cove
