/*
 * Covers a sea or a lake with triangles, small near the shore and larger in open water, and stores
 * the distance from the shore in their vertices. Distances are positive on water and negative on
 * land. Grid divides a square into cells and samples their corners, and then covers the cells,
 * cutting triangles at the shoreline. It serves for a single build.
 */
#include "engine/modelling/water.h"

#include <algorithm>
#include <cmath>
#include <map>

namespace cove {
namespace {

/// The greatest distance that a vertex can hold.
constexpr float kOpenWater = 255 / WaterShape::kShoreSteps;

}  // namespace

/// A quadtree over the water. A cell's triangles take in the corners of its smaller neighbours, so there are no cracks.
class WaterShape::Grid {
 public:
  Grid(const WaterShape& water, Mesh& mesh, const Setting& setting) : _water(water), _mesh(mesh), _setting(setting) {}

  void Build() {
    Vec2 low = _water._shore.points.front();
    Vec2 high = low;
    for (const Vec2& point : _water._shore.points) {
      low = glm::min(low, point);
      high = glm::max(high, point);
    }
    _centre = (low + high) / 2.0F;
    const float half = std::max(high.x - low.x, high.y - low.y) / 2 + (IsSea() ? _water._reach : 0);
    // A power of two, so that halving ends exactly at size 1. With a half of 50 and a cell of 4 it
    // grows to 16, as 16 * 4 = 64, and the root runs from -16 to 16.
    int cells = 1;
    while (static_cast<float>(cells) * _water._cell < half) cells *= 2;
    Divide({{-cells, -cells}, 2 * cells});
    // Waits for the whole division, because Walk has to find the samples of smaller neighbours.
    for (const Cell& cell : _cells) Cover(cell);
  }

 private:
  using Node = glm::ivec2;
  struct Cell {
    Node low;
    int size;
  };
  struct Sample {
    Vec2 point;
    float distance;
  };

  bool IsSea() const { return _water._side == Side::Outside; }
  // The nodes go round in order and so form a rim. Given half a cell's size, they are also the low
  // corners of its four quarters.
  static std::array<Node, 4> Corners(const Cell& cell) {
    return {cell.low, cell.low + Node(0, cell.size), cell.low + cell.size, cell.low + Node(cell.size, 0)};
  }
  Sample Measure(Vec2 node) const {
    const Vec2 point = _centre + node * _water._cell;
    return {point, _water.DistanceFromShore(point)};
  }
  Sample Middle(const Cell& cell) const { return Measure(Vec2(cell.low) + static_cast<float>(cell.size) / 2); }

  void Divide(const Cell& cell) {
    const float width = static_cast<float>(cell.size) * _water._cell;
    const float distance = Middle(cell).distance;
    // Just over the way from the middle to a corner. Distance changes by no more than the way
    // moved, so below -halfDiagonal the whole cell is land.
    const float halfDiagonal = 0.71F * width;
    if (distance < -halfDiagonal) return;
    // Splits while the shore may be nearer than half the width. If kOpenWater is at least 4, a
    // cell 8 wide with its middle 10 out stays whole, as 10 - 5.68 = 4.32, but at 9 it splits.
    // Beyond kOpenWater vertices store the same value, so finer cells would add nothing.
    if (cell.size > 1 && distance - halfDiagonal < std::min(width / 2, kOpenWater)) {
      const int half = cell.size / 2;
      for (const Node& low : Corners({cell.low, half})) Divide({low, half});
      return;
    }
    _cells.push_back(cell);
    for (const Node& node : Corners(cell)) {
      if (!_samples.contains({node.x, node.y})) _samples[{node.x, node.y}] = Measure(node);
    }
  }

  /// The samples on an edge, without the one at its end.
  void Walk(const Node& from, const Node& to, std::vector<Sample>& rim) const {
    const Node middle = (from + to) / 2;
    // An edge of length 1 has no node inside: its rounded middle equals one end, which stops the
    // walk.
    if (middle != from && middle != to && _samples.contains({middle.x, middle.y})) {
      Walk(from, middle, rim);
      Walk(middle, to, rim);
    } else {
      rim.push_back(_samples.at({from.x, from.y}));
    }
  }

  void Cover(const Cell& cell) {
    const std::array corners = Corners(cell);
    std::vector<Sample> rim;
    for (std::size_t i = 0; i < corners.size(); ++i) Walk(corners[i], corners[(i + 1) % corners.size()], rim);
    // Four samples mean that no smaller neighbour adds a corner. Otherwise a fan from the middle
    // takes in the extra ones.
    if (rim.size() == corners.size()) {
      Cut({rim[0], rim[1], rim[2]});
      Cut({rim[0], rim[2], rim[3]});
      return;
    }
    const Sample middle = Middle(cell);
    for (std::size_t i = 0; i < rim.size(); ++i) Cut({middle, rim[i], rim[(i + 1) % rim.size()]});
  }

  /// Splits a triangle at the shore. A sea keeps the landward piece, so that it reaches in under the beach.
  void Cut(const std::array<Sample, 3>& triangle) {
    std::vector<Sample> wet;
    std::vector<Sample> dry;
    for (std::size_t i = 0; i < triangle.size(); ++i) {
      const Sample& from = triangle[i];
      const Sample& to = triangle[(i + 1) % triangle.size()];
      (from.distance > 0 ? wet : dry).push_back(from);
      if ((from.distance > 0) == (to.distance > 0)) continue;
      // Ordered from land to water whichever way the edge runs, so two triangles that share it
      // compute exactly the same point and IndexOf gives them one vertex.
      const auto& [land, water] = from.distance > 0 ? std::pair(to, from) : std::pair(from, to);
      // Distances of -1 and 3 put the shore a quarter of the way out. Land is at most 0 and water
      // above 0, so the divisor is not 0.
      const Sample shore{glm::mix(land.point, water.point, land.distance / (land.distance - water.distance)), 0};
      wet.push_back(shore);
      dry.push_back(shore);
    }
    Emit(wet);
    if (IsSea()) Emit(dry);
  }

  void Emit(const std::vector<Sample>& face) {
    const bool insideOut = glm::determinant(glm::mat3(_setting.transform)) < 0;
    for (std::size_t i = 1; i + 1 < face.size(); ++i) {
      _mesh.indices.insert(_mesh.indices.end(), {IndexOf(face[0]), IndexOf(face[insideOut ? i + 1 : i]),
                                                 IndexOf(face[insideOut ? i : i + 1])});
    }
  }

  std::uint32_t IndexOf(const Sample& sample) {
    const auto [entry, isNew] =
        _indices.try_emplace({sample.point.x, sample.point.y}, static_cast<std::uint32_t>(_mesh.vertices.size()));
    if (isNew) {
      // Land is stored as 0, and the product is at most 255, so it fits a byte.
      const auto steps =
          static_cast<std::uint8_t>(std::round(std::clamp(sample.distance, 0.0F, kOpenWater) * kShoreSteps));
      _mesh.vertices.push_back({.position = Vec3(_setting.transform * Vec4(sample.point.x, 0, sample.point.y, 1)),
                                .normal = {0, 127, 0},
                                .part = _setting.part,
                                .color = {steps, 0, 0}});
    }
    return entry->second;
  }

  const WaterShape& _water;
  Mesh& _mesh;
  const Setting& _setting;
  Vec2 _centre{0};
  std::vector<Cell> _cells;
  std::map<std::pair<int, int>, Sample> _samples;
  std::map<std::pair<float, float>, std::uint32_t> _indices;
};

void WaterShape::OnDescribe(Fields& fields) {
  _shore.Describe(fields);
  fields("islets", _islets);
  if (_side == Side::Inside) _cell = 1;
  fields("cell", _cell);
  if (_side == Side::Outside) fields("reach", _reach);
  // With a cell of 0 the doubling in Build would never reach the size it needs.
  fields.Expect(_cell >= 0.1F, "a cell is at least 0.1 wide");
}

void WaterShape::OnBuild(Mesh& mesh, const Setting& setting) const { Grid(*this, mesh, setting).Build(); }

// An islet is land in both kinds of water. A point 5 from a lake's shore and 2 from an islet gets
// 2, and one on the islet gets a negative distance.
float WaterShape::DistanceFromShore(Vec2 point) const {
  float distance = SignedDistance(_shore.points, point) * (_side == Side::Inside ? -1.0F : 1.0F);
  for (const GroundOutline& islet : _islets) distance = std::min(distance, SignedDistance(islet.points, point));
  return distance;
}

}  // namespace cove
