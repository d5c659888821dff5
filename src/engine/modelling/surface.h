#pragma once

#include <cstdint>
#include <initializer_list>
#include <span>
#include <vector>

#include "engine/modelling/shape.h"

namespace cove {

/// Adds the faces of one shape to a mesh, sharing vertices among them wherever flat shading allows.
class Surface {
 public:
  using Point = std::uint32_t;
  using Ring = std::vector<Point>;

  Surface(Mesh& mesh, const Setting& setting);

  /// Holds for the points added from now on. A face whose points lie in two parts stretches between them.
  void UsePart(std::uint8_t part) { _part = part; }
  /// Holds for the faces added from now on, unless the shape is repainted.
  void UsePaint(const Paint& paint);

  /// In the shape's own space.
  Point Add(Vec3 position);
  /// A convex face, clockwise from outside. Repeated points are passed over, and a face with no area is left out.
  void Face(std::initializer_list<Point> corners, FacePlace place);
  /// The face on one column between two rings that run anticlockwise, seen from beyond `upper`.
  void Join(const Ring& lower, const Ring& upper, FacePlace place, bool asTriangles = false);
  /// Fills a ring that has the flat form `outline`. It is seen from where the ring runs clockwise, or from the other
  /// side if `reversed`.
  void Fill(const Ring& ring, std::span<const Vec2> outline, bool reversed, FacePlace place);

 private:
  struct Corner {
    MeshVertex vertex;
    /// Where the mesh has it, once a face has used it.
    std::optional<std::uint32_t> index;
    /// Some face takes its normal and colour from that vertex.
    bool taken = false;
  };

  void Emit(std::span<const Point> corners, Vec3 normal, FacePlace place);
  std::uint32_t IndexOf(Point point);

  Mesh& _mesh;
  Setting _setting;
  bool _insideOut;
  std::uint8_t _part;
  std::uint32_t _faceNumber;
  bool _filling = false;
  std::vector<Corner> _corners;
};

}  // namespace cove
