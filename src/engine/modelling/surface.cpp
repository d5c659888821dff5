/*
 * Turns the points and faces of one shape into vertices and indices for flat shading. Add moves a
 * point into the model's space, but it reaches the mesh only when a face uses it. Join and Fill go
 * through Face, which drops faces without area and settles the winding, and Emit then picks the
 * vertex that carries the face's normal and colour.
 */
#include "engine/modelling/surface.h"

#include <algorithm>
#include <array>
#include <cmath>

#include "engine/modelling/polygon.h"

namespace cove {
namespace {

constexpr float kLeastArea = 1e-7F;
constexpr float kSamePlace = 1e-10F;

std::int8_t PackNormal(float value) { return static_cast<std::int8_t>(std::round(value * 127)); }

}  // namespace

// A negative determinant means that the transform mirrors and so flips the winding, which Face
// turns back. Numbers start at the index count: a drawn face adds at least 3 indices but takes one
// number, so the next shape starts beyond the numbers used here.
Surface::Surface(Mesh& mesh, const Setting& setting)
    : _mesh(mesh),
      _setting(setting),
      _insideOut(glm::determinant(glm::mat3(setting.transform)) < 0),
      _part(setting.part),
      _faceNumber(static_cast<std::uint32_t>(mesh.indices.size())) {}

void Surface::UsePaint(const Paint& paint) {
  if (!_setting.repainted) _setting.paint = &paint;
}

Surface::Point Surface::Add(Vec3 position) {
  _corners.push_back({.vertex = {.position = Vec3(_setting.transform * Vec4(position, 1)), .part = _part}});
  return static_cast<Point>(_corners.size() - 1);
}

void Surface::Face(std::initializer_list<Point> corners, FacePlace place) {
  const auto at = [&](Point point) { return _corners[point].vertex.position; };
  std::array<Point, 4> kept{};
  std::size_t count = 0;
  // Starting from the last corner also catches one that repeats the first. A quad with two equal
  // neighbours goes on as a triangle.
  Point previous = *std::prev(corners.end());
  for (const Point point : corners) {
    const Vec3 edge = at(point) - at(previous);
    if (glm::dot(edge, edge) > kSamePlace) kept.at(count++) = point;
    previous = point;
  }
  if (count < 3) return;
  const std::span face(kept.data(), count);
  if (_insideOut) std::ranges::reverse(face);

  // The cross product of a quad's diagonals. For a triangle, back() is face[2], and the length is
  // twice the area in both cases.
  const Vec3 area = glm::cross(at(face[2]) - at(face[0]), at(face.back()) - at(face[1]));
  if (glm::length(area) < kLeastArea) return;
  // Triangles from Fill share the one number it took, so mottling gives them a single shade.
  if (!_filling) ++_faceNumber;
  Emit(face, glm::normalize(area), place);
  if (_setting.twoSided) {
    std::ranges::reverse(face);
    Emit(face, -glm::normalize(area), place);
  }
}

void Surface::Join(const Ring& lower, const Ring& upper, FacePlace place, bool asTriangles) {
  const auto i = static_cast<std::size_t>(place.column);
  const std::size_t next = (i + 1) % lower.size();
  if (asTriangles) {
    Face({lower[i], upper[i], upper[next]}, place);
    Face({lower[i], upper[next], lower[next]}, place);
  } else {
    Face({lower[i], upper[i], upper[next], lower[next]}, place);
  }
}

void Surface::Fill(const Ring& ring, std::span<const Vec2> outline, bool reversed, FacePlace place) {
  ++_faceNumber;
  _filling = true;
  for (const auto& [a, b, c] : Triangulate(outline))
    Face({ring[a], ring[reversed ? c : b], ring[reversed ? b : c]}, place);
  _filling = false;
}

void Surface::Emit(std::span<const Point> corners, Vec3 normal, FacePlace place) {
  place.upward = normal.y;
  place.number = _faceNumber;
  const Pigment pigment = _setting.paint != nullptr ? _setting.paint->At(place) : Pigment();
  const std::array packed{PackNormal(normal.x), PackNormal(normal.y), PackNormal(normal.z)};

  // A leader holds normal and colour for a whole face, so a corner can lead if it is free or
  // already holds the same values.
  const auto canLead = [&](Point point) {
    const auto& [vertex, index, taken] = _corners[point];
    return !taken || (vertex.normal == packed && vertex.color == pigment.color && vertex.swatch == pigment.swatch);
  };
  const auto first = static_cast<std::size_t>(std::ranges::find_if(corners, canLead) - corners.begin());
  const auto corner = [&](std::size_t i) { return corners[(first + i) % corners.size()]; };
  Corner& leader = _corners[corner(0)];
  // No corner can lead, so the first gets a second vertex, and the old one stays as it is for
  // earlier faces.
  if (first == corners.size()) leader.index.reset();
  leader.vertex.normal = packed;
  leader.vertex.color = pigment.color;
  leader.vertex.swatch = pigment.swatch;
  leader.taken = true;
  const std::uint32_t last = IndexOf(corner(0));
  // An earlier face may have added this vertex just for its position, so the copy in the mesh
  // needs the new values too.
  _mesh.vertices[last] = leader.vertex;

  for (std::size_t i = 1; i + 1 < corners.size(); ++i) {
    // The leader comes last in each triangle: a quad gives 1, 2, 0 and 2, 3, 0, which keeps its
    // winding.
    _mesh.indices.insert(_mesh.indices.end(), {IndexOf(corner(i)), IndexOf(corner(i + 1)), last});
  }
}

std::uint32_t Surface::IndexOf(Point point) {
  Corner& corner = _corners[point];
  if (!corner.index) {
    corner.index = static_cast<std::uint32_t>(_mesh.vertices.size());
    _mesh.vertices.push_back(corner.vertex);
  }
  return *corner.index;
}

}  // namespace cove
