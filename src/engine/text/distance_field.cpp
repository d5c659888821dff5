#include "engine/text/distance_field.h"

#include <algorithm>
#include <cmath>
#include <vector>

namespace cove {
namespace {

constexpr float kFar = 1e9F;

/// Turns squared distances at seed pixels into the squared distance to the nearest seed everywhere, as the lower
/// envelope of parabolas, first along the columns and then along the rows.
class SquaredDistances {
 public:
  SquaredDistances(int width, int height)
      : _width(width), _height(height), _line(std::max(width, height)), _apex(_line.size()), _from(_line.size() + 1) {}

  void Spread(std::vector<float>& grid) {
    for (int x = 0; x < _width; ++x) SpreadLine(grid, x, _width, _height);
    for (int y = 0; y < _height; ++y) SpreadLine(grid, y * _width, 1, _width);
  }

 private:
  void SpreadLine(std::vector<float>& grid, int first, int stride, int count) {
    for (int i = 0; i < count; ++i) _line[i] = grid[first + i * stride];
    const auto crossing = [this](int a, int b) {
      return (_line[b] - _line[a] + static_cast<float>(b * b - a * a)) / static_cast<float>(2 * (b - a));
    };

    int last = -1;
    for (int i = 0; i < count; ++i) {
      if (_line[i] >= kFar) continue;
      while (last >= 0 && crossing(_apex[last], i) <= _from[last]) --last;
      _from[last + 1] = last < 0 ? -kFar : crossing(_apex[last], i);
      _apex[++last] = i;
    }
    if (last < 0) return;

    for (int i = 0, k = 0; i < count; ++i) {
      while (k < last && _from[k + 1] < static_cast<float>(i)) ++k;
      grid[first + i * stride] = _line[_apex[k]] + static_cast<float>((i - _apex[k]) * (i - _apex[k]));
    }
  }

  int _width;
  int _height;
  std::vector<float> _line;
  std::vector<int> _apex;
  std::vector<float> _from;
};

}  // namespace

DistanceField MakeDistanceField(std::span<const std::uint8_t> coverage, int width, int height, int oversampling) {
  std::vector<float> toShape(coverage.size());
  std::vector<float> toGround(coverage.size());
  for (std::size_t i = 0; i < coverage.size(); ++i) {
    // In a partly covered pixel the outline passes about this far from the centre.
    const float depth = static_cast<float>(coverage[i]) / 255 - 0.5F;
    toShape[i] = coverage[i] == 0 ? kFar : (depth < 0 ? depth * depth : 0);
    toGround[i] = coverage[i] == 255 ? kFar : (depth > 0 ? depth * depth : 0);
  }
  SquaredDistances distances(width, height);
  distances.Spread(toShape);
  distances.Spread(toGround);

  DistanceField field{.width = width / oversampling, .height = height / oversampling};
  const float levelsPerSum = 127.5F / DistanceField::kReach / std::pow(static_cast<float>(oversampling), 3.0F);
  for (int y = 0; y < height; y += oversampling) {
    for (int x = 0; x < width; x += oversampling) {
      float sum = 0;
      for (int sample = 0; sample < oversampling * oversampling; ++sample) {
        const int at = (y + sample / oversampling) * width + x + sample % oversampling;
        sum += std::sqrt(toGround[at]) - std::sqrt(toShape[at]);
      }
      field.distances.push_back(static_cast<std::uint8_t>(std::clamp(128 + sum * levelsPerSum, 0.0F, 255.0F)));
    }
  }
  return field;
}

}  // namespace cove
