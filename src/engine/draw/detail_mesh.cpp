/*
 * Makes copies of meshes with fewer triangles by merging neighbouring corners, the cheapest merge
 * first, and keeps the copies by mesh and level. `For` and `CasterFor` create a level at the first
 * request and queue it; `Make` fills it on the maker's thread and publishes the results through
 * atomic pointers. Within `Simplifier`, vertices are welded into corners, the corners get planes
 * that they must stay near, and each merge hands its planes on, so that the error is measured
 * against the faces of the mesh and not against those of an earlier merge.
 */
#include "engine/draw/detail_mesh.h"

#include <algorithm>
#include <array>
#include <bit>
#include <cmath>
#include <map>
#include <queue>
#include <unordered_map>
#include <utility>
#include <vector>

#include "engine/draw/coarse_mesh.h"

namespace cove {
namespace {

/// The tolerance of the finest copy, in units of the mesh, and the factor from each to the next coarser one.
constexpr float kFinestTolerance = 0.004F;
constexpr float kLevelStep = 1.5F;
/// How far, in pixels, a copy may stray from its mesh.
constexpr float kLargestStray = 1.0F;
/// A copy that keeps more of the triangles than this is not worth a mesh of its own.
constexpr float kWorthwhileShare = 0.9F;
/// The cells of a coarse copy that casts a shadow, along the diagonal of the mesh's bounds.
constexpr float kCasterCellsAcross = 6;
/// A merge may turn no face by more than this, as the cosine of the angle.
constexpr double kLeastFaceTurn = 0.3;

using DVec3 = glm::dvec3;

/// Planes from which a point may not stray far.
struct Planes {
  // The normal must have length 1, or the dot products in `FarthestAt` would not be distances.
  void Add(DVec3 normal, DVec3 point) { planes.emplace_back(normal, -glm::dot(normal, point)); }
  /// The square of the largest distance.
  double FarthestAt(DVec3 point) const {
    double farthest = 0;
    for (const glm::dvec4& plane : planes)
      farthest = std::max(farthest, std::abs(glm::dot(DVec3{plane}, point) + plane.w));
    return farthest * farthest;
  }

  std::vector<glm::dvec4> planes;
};

struct Face {
  std::array<std::uint32_t, 3> corners;
  /// The vertex that gave it its colour and normal.
  std::uint32_t look;
  // Faces are marked and not erased, since `_facesOf` refers to them by index.
  bool isGone = false;
};

struct Merge {
  // With `std::greater` this puts the cheapest merge on top of the queue.
  friend bool operator>(const Merge& a, const Merge& b) { return a.cost > b.cost; }

  // A squared distance, like the limit it is compared with.
  double cost;
  std::uint32_t from;
  std::uint32_t into;
  // The versions of both corners when the cost was worked out. If either has changed since, the
  // merge is out of date.
  std::uint32_t fromVersion;
  std::uint32_t intoVersion;
};

// Not of length 1: its length is twice the triangle's area, and zero where the corners lie in a
// line.
DVec3 Normal(DVec3 a, DVec3 b, DVec3 c) { return glm::cross(b - a, c - a); }

bool SameLook(const MeshVertex& a, const MeshVertex& b) { return a.color == b.color && a.swatch == b.swatch; }

class Simplifier {
 public:
  // The order matters: planes need the welded corners, and costs need all the planes. An edge
  // between two faces is considered from both, which does no harm, since the first merge to go
  // through makes the others out of date.
  Simplifier(const Mesh& mesh, double tolerance) : _mesh(mesh), _limit(tolerance * tolerance) {
    Weld();
    AddPlanes();
    for (std::uint32_t face = 0; face < _faces.size(); ++face) {
      for (int i = 0; i < 3; ++i) Consider(_faces[face].corners[i], _faces[face].corners[(i + 1) % 3]);
    }
  }

  Mesh Run() {
    while (!_merges.empty()) {
      const Merge merge = _merges.top();
      _merges.pop();
      if (merge.cost > _limit) break;
      if (merge.fromVersion != _versions[merge.from] || merge.intoVersion != _versions[merge.into]) continue;
      // A merge refused here is dropped. It is offered again only if one of its corners takes in
      // another and they are still neighbours.
      if (!KeepsFacesTheWayUp(merge.from, merge.into)) continue;
      Collapse(merge.from, merge.into);
    }
    return Result();
  }

 private:
  // Marks a corner that was merged away in `_versions`, and a vertex not made yet in `Result`.
  static constexpr std::uint32_t kGone = UINT32_MAX;

  void Weld() {
    // Vertices at the same place in the same part become one corner even where colour or normal
    // differ, or faces would come apart along such borders. The hash only picks the bucket; place
    // and part are still compared.
    std::unordered_map<std::uint64_t, std::vector<std::uint32_t>> byPlace;
    _cornerOf.resize(_mesh.vertices.size());
    for (std::uint32_t i = 0; i < _mesh.vertices.size(); ++i) {
      const MeshVertex& vertex = _mesh.vertices[i];
      const Vec3 p = vertex.position;
      const std::uint64_t hash = std::bit_cast<std::uint32_t>(p.x) * 73856093ULL ^
                                 std::bit_cast<std::uint32_t>(p.y) * 19349663ULL ^
                                 std::bit_cast<std::uint32_t>(p.z) * 83492791ULL ^ vertex.part;
      std::vector<std::uint32_t>& same = byPlace[hash];
      const auto found = std::ranges::find_if(
          same, [&](std::uint32_t corner) { return _positions[corner] == DVec3{p} && _parts[corner] == vertex.part; });
      if (found != same.end()) {
        _cornerOf[i] = *found;
        continue;
      }
      _cornerOf[i] = static_cast<std::uint32_t>(_positions.size());
      same.push_back(_cornerOf[i]);
      _positions.emplace_back(p);
      _parts.push_back(vertex.part);
    }
    _planes.resize(_positions.size());
    _versions.resize(_positions.size());
    _facesOf.resize(_positions.size());
    for (std::size_t i = 0; i + 2 < _mesh.indices.size(); i += 3) {
      const Face face{{_cornerOf[_mesh.indices[i]], _cornerOf[_mesh.indices[i + 1]], _cornerOf[_mesh.indices[i + 2]]},
                      _mesh.indices[i + 2]};
      const auto [a, b, c] = face.corners;
      // A face that welding has reduced to a line or a point is left out before any corner lists
      // it.
      if (a == b || b == c || c == a) continue;
      for (const std::uint32_t corner : face.corners)
        _facesOf[corner].push_back(static_cast<std::uint32_t>(_faces.size()));
      _faces.push_back(face);
    }
  }

  /// Each face holds its corners to its plane, and an edge that no other face of the same colour shares holds them to
  /// a plane upright on it, so that outlines and the borders between colours stay where they are.
  void AddPlanes() {
    std::map<std::pair<std::uint32_t, std::uint32_t>, std::vector<std::uint32_t>> facesOfEdge;
    for (std::uint32_t index = 0; index < _faces.size(); ++index) {
      const Face& face = _faces[index];
      const DVec3 normal =
          Normal(_positions[face.corners[0]], _positions[face.corners[1]], _positions[face.corners[2]]);
      if (glm::length(normal) == 0) continue;
      const DVec3 unit = glm::normalize(normal);
      for (int i = 0; i < 3; ++i) {
        const std::uint32_t a = face.corners[i];
        const std::uint32_t b = face.corners[(i + 1) % 3];
        _planes[a].Add(unit, _positions[a]);
        // Neighbouring faces usually run along their shared edge in opposite directions, so the
        // smaller corner goes first to give both the same key.
        facesOfEdge[std::minmax(a, b)].push_back(index);
      }
    }
    for (const auto& [edge, faces] : facesOfEdge) {
      for (const std::uint32_t index : faces) {
        const MeshVertex& look = _mesh.vertices[_faces[index].look];
        // Two red faces on an edge count 2, so it is no border. A red and a blue one count 1 each,
        // and both hold the edge. An open edge counts 1, and one where three red faces meet counts
        // 3; these are held too.
        const bool isBorder = std::ranges::count_if(faces, [&](std::uint32_t other) {
                                return SameLook(_mesh.vertices[_faces[other].look], look);
                              }) != 2;
        if (!isBorder) continue;
        const auto [a, b] = edge;
        const Face& face = _faces[index];
        const DVec3 normal =
            Normal(_positions[face.corners[0]], _positions[face.corners[1]], _positions[face.corners[2]]);
        // At right angles to both the edge and the face's normal, so the plane holds the edge and
        // stands upright on the face.
        const DVec3 across = glm::cross(normal, _positions[b] - _positions[a]);
        if (glm::length(across) == 0) continue;
        const DVec3 unit = glm::normalize(across);
        _planes[a].Add(unit, _positions[a]);
        _planes[b].Add(unit, _positions[b]);
      }
    }
  }

  void Consider(std::uint32_t a, std::uint32_t b) {
    if (_parts[a] != _parts[b]) return;
    // The planes of the corner that stays are checked too, since it may have inherited some that
    // it does not lie on. Within a flat sheet a merge costs 0. On a cube with sides of 1, moving a
    // corner to the next one takes it 1 away from a face, far above the limit of 0.000081 for a
    // tolerance of 0.009.
    const double intoB = std::max(_planes[a].FarthestAt(_positions[b]), _planes[b].FarthestAt(_positions[b]));
    const double intoA = std::max(_planes[a].FarthestAt(_positions[a]), _planes[b].FarthestAt(_positions[a]));
    if (intoB <= _limit) _merges.push({intoB, a, b, _versions[a], _versions[b]});
    if (intoA <= _limit) _merges.push({intoA, b, a, _versions[b], _versions[a]});
  }

  /// And leaves no sheet, such as a flag, to vanish.
  bool KeepsFacesTheWayUp(std::uint32_t from, std::uint32_t into) const {
    bool keepsAFace = false;
    for (const std::uint32_t index : _facesOf[from]) {
      const Face& face = _faces[index];
      // Faces that touch both corners vanish with the merge, so their turn does not matter. If
      // there are no others, the merge is refused.
      if (face.isGone || std::ranges::find(face.corners, into) != face.corners.end()) continue;
      keepsAFace = true;
      std::array<DVec3, 3> before{};
      std::array<DVec3, 3> after{};
      for (int i = 0; i < 3; ++i) {
        before[i] = _positions[face.corners[i]];
        after[i] = face.corners[i] == from ? _positions[into] : before[i];
      }
      const DVec3 was = Normal(before[0], before[1], before[2]);
      const DVec3 becomes = Normal(after[0], after[1], after[2]);
      const double lengths = glm::length(was) * glm::length(becomes);
      // A cosine of 0.3 is about 73 degrees. Scaling by the lengths saves normalizing, and a face
      // that would be left without area refuses the merge as well.
      if (lengths == 0 || glm::dot(was, becomes) < kLeastFaceTurn * lengths) return false;
    }
    return keepsAFace;
  }

  void Collapse(std::uint32_t from, std::uint32_t into) {
    // The planes move to the corner that stays, so that small errors cannot add up over a chain of
    // merges.
    std::vector<glm::dvec4>& planes = _planes[into].planes;
    planes.insert(planes.end(), _planes[from].planes.begin(), _planes[from].planes.end());
    _planes[from].planes.clear();
    // This puts every queued merge of the lost corner out of date; the next line does so for the
    // one that stays, whose costs have changed with its planes.
    _versions[from] = kGone;
    ++_versions[into];
    std::vector<std::uint32_t> neighbours;
    for (const std::uint32_t index : _facesOf[from]) {
      Face& face = _faces[index];
      if (face.isGone) continue;
      if (std::ranges::find(face.corners, into) != face.corners.end()) {
        face.isGone = true;
        continue;
      }
      std::ranges::replace(face.corners, from, into);
      // The face did not touch `into` before, so it cannot be listed there twice.
      _facesOf[into].push_back(index);
    }
    _facesOf[from].clear();
    // The third corners of vanished faces still list them, which is why other loops test `isGone`.
    std::erase_if(_facesOf[into], [this](std::uint32_t index) { return _faces[index].isGone; });
    for (const std::uint32_t index : _facesOf[into]) {
      for (const std::uint32_t corner : _faces[index].corners) {
        if (corner != into) neighbours.push_back(corner);
      }
    }
    // `unique` drops only equal neighbours in the list, so it must be sorted first.
    std::ranges::sort(neighbours);
    const auto [first, last] = std::ranges::unique(neighbours);
    neighbours.erase(first, last);
    for (const std::uint32_t neighbour : neighbours) Consider(into, neighbour);
  }

  Mesh Result() const {
    Mesh result{.parts = _mesh.parts, .bounds = _mesh.bounds};
    // The third corner of a face carries its colour and normal. The first two take whatever vertex
    // was first made at their place, so the result is right only where a face's look is read from
    // its last corner.
    std::vector<std::uint32_t> plainVertex(_positions.size(), kGone);
    std::map<std::tuple<std::uint32_t, std::uint32_t, std::array<std::int8_t, 3>>, std::uint32_t> lookVertex;
    const auto add = [&result](MeshVertex vertex) {
      result.vertices.push_back(vertex);
      return static_cast<std::uint32_t>(result.vertices.size() - 1);
    };
    for (const Face& face : _faces) {
      if (face.isGone) continue;
      const MeshVertex& look = _mesh.vertices[face.look];
      DVec3 normal =
          glm::normalize(Normal(_positions[face.corners[0]], _positions[face.corners[1]], _positions[face.corners[2]]));
      const DVec3 was{look.normal[0], look.normal[1], look.normal[2]};
      // The winding may disagree with the stored normal; the new one is turned to the stored one's
      // side.
      if (glm::dot(normal, was) < 0) normal = -normal;
      const glm::i8vec3 packed{glm::round(normal * 127.0)};
      const std::array<std::int8_t, 3> bytes{packed.x, packed.y, packed.z};

      MeshVertex vertex = look;
      vertex.normal = bytes;
      vertex.position = _positions[face.corners[2]];
      // Faces that meet at their third corner share a vertex if colour, swatch and rounded normal
      // all match.
      const std::uint32_t colour = look.color[0] | look.color[1] << 8 | look.color[2] << 16 | look.swatch << 24;
      const auto [entry, isNew] = lookVertex.try_emplace({face.corners[2], colour, bytes}, 0);
      if (isNew) entry->second = add(vertex);
      for (int i = 0; i < 2; ++i) {
        std::uint32_t& plain = plainVertex[face.corners[i]];
        if (plain == kGone) {
          vertex.position = _positions[face.corners[i]];
          plain = add(vertex);
        }
        result.indices.push_back(plain);
      }
      // Pushed last, which keeps both the winding and the place of the corner with the look.
      result.indices.push_back(entry->second);
    }
    return result;
  }

  // Held by reference, so the mesh must outlive the simplifier.
  const Mesh& _mesh;
  double _limit;
  // The corner that each vertex of the mesh was welded into.
  std::vector<std::uint32_t> _cornerOf;
  std::vector<DVec3> _positions;
  std::vector<std::uint8_t> _parts;
  std::vector<Planes> _planes;
  std::vector<std::uint32_t> _versions;
  std::vector<std::vector<std::uint32_t>> _facesOf;
  std::vector<Face> _faces;
  std::priority_queue<Merge, std::vector<Merge>, std::greater<>> _merges;
};

}  // namespace

Mesh Simplify(const Mesh& mesh, float tolerance) { return Simplifier(mesh, tolerance).Run(); }

float DetailStep(float pixelsPerUnit) {
  // With steps of 1.5, 100 pixels per unit becomes 1.5 to the power of 12, about 130.
  return std::pow(kLevelStep, std::ceil(std::log(std::max(pixelsPerUnit, 1e-6F)) / std::log(kLevelStep)));
}

const Mesh& DetailLevels::For(const Mesh& mesh, float pixelsPerUnit) {
  const float tolerance = kLargestStray / std::max(pixelsPerUnit, 1e-6F);
  if (tolerance < kFinestTolerance) return mesh;
  // Rounded down, so that the copy strays no further than allowed. At 100 pixels per unit the
  // tolerance is 0.01, which gives level 2 and a copy made with 0.009. Above 250 pixels per unit
  // the mesh itself is used.
  const int level = static_cast<int>(std::floor(std::log(tolerance / kFinestTolerance) / std::log(kLevelStep)));
  // Keyed by the mesh's address, so a mesh must stay alive and in place for as long as its levels
  // are in use.
  auto& entry = _levels[{&mesh, level}];
  if (!entry) {
    // Held by pointer, because the maker's thread keeps a reference to the level while the map may
    // grow and move its entries.
    entry = std::make_unique<Level>(&mesh, kFinestTolerance * std::pow(kLevelStep, static_cast<float>(level)));
    Queue(*entry);
  }
  // Pairs with the release in `Make`, so that whoever sees the pointer also sees the finished
  // mesh.
  const Mesh* copy = entry->copy.load(std::memory_order_acquire);
  if (copy == nullptr) return mesh;
  // Lists a copy once, so that `CasterFor` can find its level. A mesh that stands for itself is
  // not listed and gets a caster through `_casters`.
  if (copy != &mesh && !std::exchange(entry->isListed, true)) _levelOfCopy.emplace(copy, entry.get());
  return *copy;
}

const Mesh* DetailLevels::CasterFor(const Mesh& mesh) {
  if (const auto found = _levelOfCopy.find(&mesh); found != _levelOfCopy.end()) {
    return found->second->caster.load(std::memory_order_acquire);
  }
  auto& entry = _casters[&mesh];
  if (!entry) {
    // A tolerance of zero tells `Make` to build the caster alone.
    entry = std::make_unique<Level>(&mesh, 0.0F);
    Queue(*entry);
  }
  return entry->caster.load(std::memory_order_acquire);
}

void DetailLevels::Queue(Level& level) {
  _maker.Post([&level] { Make(level); });
}

void DetailLevels::Wait() { _maker.Wait(); }

void DetailLevels::Make(Level& level) {
  const Vec3 size = level.mesh->bounds.max - level.mesh->bounds.min;
  if (level.tolerance == 0) {
    level.madeCaster = Coarsen(*level.mesh, glm::length(size) / kCasterCellsAcross);
    level.caster.store(&level.madeCaster, std::memory_order_release);
    return;
  }
  level.made = Simplify(*level.mesh, level.tolerance);
  // Of 3000 indices a copy must keep fewer than 2700 to be used.
  const bool pays =
      static_cast<float>(level.made.indices.size()) < kWorthwhileShare * static_cast<float>(level.mesh->indices.size());
  // A copy that stands in comes with its caster; the mesh itself has one of its own.
  if (pays) level.madeCaster = Coarsen(level.made, glm::length(size) / kCasterCellsAcross);
  // Stored before the copy, so that a copy which `For` has given already has its caster.
  level.caster.store(pays ? &level.madeCaster : nullptr, std::memory_order_release);
  // Where the copy does not pay, the mesh itself is stored, which ends the wait for this level.
  level.copy.store(pays ? &level.made : level.mesh, std::memory_order_release);
}

}  // namespace cove
