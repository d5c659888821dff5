#include "engine/text/distance_field.h"

#include <algorithm>
#include <cmath>
#include <cstring>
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
      float from = -kFar;
      while (last >= 0 && (from = Crossing(_apex[last], i)) <= _from[last]) --last;
      _from[last + 1] = last < 0 ? -kFar : from;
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

constexpr int kWord = sizeof(std::uint64_t);

/// Whether each of the `kWord` pixels from `a` lies on the same side of the outline as its counterpart from `b`.
bool AreAlike(std::span<const std::uint8_t> coverage, int a, int b) {
  constexpr std::uint64_t kInside = 0x8080808080808080;
  std::uint64_t first = 0;
  std::uint64_t second = 0;
  std::memcpy(&first, &coverage[a], kWord);
  std::memcpy(&second, &coverage[b], kWord);
  return ((first ^ second) & kInside) == 0;
}

/// What `Spreader` gives on a grid in which each pixel is on the outline or far from it, along columns: the nearest
/// pixel of the outline in the same column, the upper one where two are as near. It takes no division.
void SpreadDownColumns(std::vector<Nearest>& grid, int width, int height) {
  struct Mark {
    int row;
    float depth;
  };
  std::vector<Mark> marks;
  for (int x = 0; x < width; ++x) {
    marks.clear();
    for (int y = 0; y < height; ++y) {
      if (const Nearest& pixel = grid[y * width + x]; pixel.squaredDistance < kFar) marks.push_back({y, pixel.depth});
    }
    for (std::size_t k = 0, y = 0; !marks.empty() && y < static_cast<std::size_t>(height); ++y) {
      // Past the point half way to the next mark, that one is nearer.
      while (k + 1 < marks.size() && marks[k].row + marks[k + 1].row < 2 * static_cast<int>(y)) ++k;
      const int away = static_cast<int>(y) - marks[k].row;
      grid[y * width + x] = {static_cast<float>(away * away), marks[k].depth};
    }
  }
}

std::vector<Nearest> FindNearestOutline(std::span<const std::uint8_t> coverage, int width, int height) {
  std::vector<Nearest> grid(coverage.size());
  const int end = width * (height - 1);
  for (int at = 0; at < end; ++at) {
    // Most of a glyph's pixels are wholly inside or out, like their neighbours: a word of them at a time is passed.
    while (at + kWord <= end && AreAlike(coverage, at, at + 1) && AreAlike(coverage, at, at + width)) at += kWord;
    if (at >= end) break;
    for (const int neighbour : {at + 1, at + width}) {
      if (IsInside(coverage[at]) == IsInside(coverage[neighbour])) continue;
      // The outline runs between these two, and nearer to the one that is closer to half covered.
      const int edge = (coverage[at] + coverage[neighbour] > kFullCoverage) == IsInside(coverage[at]) ? neighbour : at;
      grid[edge] = {0, static_cast<float>(coverage[edge]) / kFullCoverage - 0.5F};
    }
  }
  SpreadDownColumns(grid, width, height);
  Spreader spreader(width);
  for (int y = 0; y < height; ++y) spreader.Spread(grid, y * width, 1, width);
  return grid;
}

}  // namespace

DistanceField MakeDistanceField(std::span<const std::uint8_t> coverage, int width, int height, int oversampling) {
  const std::vector<Nearest> nearest = FindNearestOutline(coverage, width, height);
  DistanceField field{.width = width / oversampling, .height = height / oversampling};
  field.distances.reserve(static_cast<std::size_t>(field.width) * field.height);
  const float levelsPerSum = 127.5F / DistanceField::kReach / std::pow(static_cast<float>(oversampling), 3.0F);
  for (int y = 0; y < height; y += oversampling) {
    for (int x = 0; x < width; x += oversampling) {
      float sum = 0;
      for (int row = y; row < y + oversampling; ++row) {
        for (int at = row * width + x; at < row * width + x + oversampling; ++at) {
          sum += nearest[at].depth + std::sqrt(nearest[at].squaredDistance) * (IsInside(coverage[at]) ? 1.0F : -1.0F);
        }
      }
      field.distances.push_back(static_cast<std::uint8_t>(std::clamp(128 + sum * levelsPerSum, 0.0F, 255.0F)));
    }
  }
  return field;
}

}  // namespace cove
