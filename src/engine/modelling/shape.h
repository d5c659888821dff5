#pragma once

#include <cstdint>
#include <memory>
#include <optional>
#include <string>
#include <vector>

#include "engine/content/fields.h"
#include "engine/draw/mesh.h"
#include "engine/modelling/paint.h"

namespace cove {

/// What a shape takes over from the groups around it.
struct Setting {
  /// To the model's space.
  Mat4 transform{1};
  /// Null for white.
  const Paint* paint = nullptr;
  /// `paint` holds even for shapes that have their own.
  bool repainted = false;
  bool twoSided = false;
  std::uint8_t part = 0;
  /// In the second half of a mirror, where left parts become right ones.
  bool mirrored = false;
  /// Inside another model that is used as one piece, whose parts do not count.
  bool rigid = false;

  /// The part's name on this side of the mirrors.
  std::string PartName(std::string name) const;
};

/// One node of a model's description.
class Shape {
 public:
  Shape() = default;
  Shape(const Shape&) = delete;
  Shape& operator=(const Shape&) = delete;
  virtual ~Shape() = default;

  /// Reads what every shape has, and then what is its own.
  void Describe(Fields& fields);
  /// Adds the rigid parts to `mesh`. Throws `std::invalid_argument` when they do not fit together.
  void AddParts(Mesh& mesh, const Setting& around) const { OnAddParts(mesh, Within(around)); }
  /// Adds the triangles to a mesh that has its parts.
  void Build(Mesh& mesh, const Setting& around) const { OnBuild(mesh, Within(around)); }

 private:
  virtual void OnDescribe(Fields& fields) = 0;
  virtual void OnAddParts(Mesh& /*mesh*/, const Setting& /*setting*/) const {}
  virtual void OnBuild(Mesh& mesh, const Setting& setting) const = 0;

  Setting Within(Setting around) const;

  Pose _pose;
  std::optional<Paint> _paint;
  std::optional<Paint> _repaint;
  bool _twoSided = false;
};

/// The shape that a constructor such as `loft` or `group` describes.
std::unique_ptr<Shape> ReadShape(const Field& field);

std::optional<std::uint8_t> FindMeshPart(const Mesh& mesh, std::string_view name);

/// A shape's points are its items, or the list in its field "points".
template <class Point>
void ReadPoints(Fields& fields, std::vector<Point>& points, std::size_t fewest) {
  fields("points", points);
  if (points.empty()) fields.Items(points);
  fields.Expect(points.size() >= fewest, "needs at least " + std::to_string(fewest) + " points");
}

}  // namespace cove
