#include "engine/text/distance_field.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace cove {
namespace {

constexpr float kFar = 1e9F;
constexpr int kFullCoverage = 255;

/// What a pixel knows of the nearest pixel that the outline runs through.
struct Nearest {
  float squaredDistance = kFar;
  /// How far inside the outline that pixel's centre lies.
  float depth = 0;
};

/// Spreads what the outline's pixels know over a grid, as the lower envelope of parabolas along each line.
class Spreader {
 public:
  explicit Spreader(int longest) : _line(longest), _apex(longest), _from(longest + 1) {}

  void Spread(std::vector<Nearest>& grid, int first, int stride, int count) {
    for (int i = 0; i < count; ++i) _line[i] = grid[first + i * stride];

    int last = -1;
    for (int i = 0; i < count; ++i) {
      if (_line[i].squaredDistance >= kFar) continue;
      while (last >= 0 && Crossing(_apex[last], i) <= _from[last]) --last;
      _from[last + 1] = last < 0 ? -kFar : Crossing(_apex[last], i);
      _apex[++last] = i;
    }
    if (last < 0) return;

    for (int i = 0, k = 0; i < count; ++i) {
      while (k < last && _from[k + 1] < static_cast<float>(i)) ++k;
      Nearest& pixel = grid[first + i * stride];
      pixel = _line[_apex[k]];
      pixel.squaredDistance += static_cast<float>((i - _apex[k]) * (i - _apex[k]));
    }
  }

 private:
  float Crossing(int a, int b) const {
    return (_line[b].squaredDistance - _line[a].squaredDistance + static_cast<float>(b * b - a * a)) /
           static_cast<float>(2 * (b - a));
  }

  std::vector<Nearest> _line;
  std::vector<int> _apex;
  std::vector<float> _from;
};

bool IsInside(int coverage) { return coverage > kFullCoverage / 2; }

std::vector<Nearest> FindNearestOutline(std::span<const std::uint8_t> coverage, int width, int height) {
  std::vector<Nearest> grid(coverage.size());
  for (int at = 0; at < width * (height - 1); ++at) {
    for (const int neighbour : {at + 1, at + width}) {
      if (IsInside(coverage[at]) == IsInside(coverage[neighbour])) continue;
      // The outline runs between these two, and nearer to the one that is closer to half covered.
      const int edge = (coverage[at] + coverage[neighbour] > kFullCoverage) == IsInside(coverage[at]) ? neighbour : at;
      grid[edge] = {0, static_cast<float>(coverage[edge]) / kFullCoverage - 0.5F};
    }
  }
  Spreader spreader(std::max(width, height));
  for (int x = 0; x < width; ++x) spreader.Spread(grid, x, width, height);
  for (int y = 0; y < height; ++y) spreader.Spread(grid, y * width, 1, width);
  return grid;
}

}  // namespace

DistanceField MakeDistanceField(std::span<const std::uint8_t> coverage, int width, int height, int oversampling) {
  const std::vector<Nearest> nearest = FindNearestOutline(coverage, width, height);
  DistanceField field{.width = width / oversampling, .height = height / oversampling};
  const float levelsPerSum = 127.5F / DistanceField::kReach / std::pow(static_cast<float>(oversampling), 3.0F);
  for (int y = 0; y < height; y += oversampling) {
    for (int x = 0; x < width; x += oversampling) {
      float sum = 0;
      for (int sample = 0; sample < oversampling * oversampling; ++sample) {
        const int at = (y + sample / oversampling) * width + x + sample % oversampling;
        sum += nearest[at].depth + std::sqrt(nearest[at].squaredDistance) * (IsInside(coverage[at]) ? 1.0F : -1.0F);
      }
      field.distances.push_back(static_cast<std::uint8_t>(std::clamp(128 + sum * levelsPerSum, 0.0F, 255.0F)));
    }
  }
  return field;
}

}  // namespace cove
