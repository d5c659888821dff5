#pragma once

#include <atomic>
#include <memory>
#include <unordered_map>
#include <utility>

#include "engine/core/errand_thread.h"
#include "engine/draw/mesh.h"

namespace cove {

/// The same shape in fewer triangles: corners of a part are merged for as long as no face that they touch, and no
/// edge between colours, moves by more than about `tolerance`. The colours stay those of the faces that remain.
Mesh Simplify(const Mesh& mesh, float tolerance);

/// Pixels per unit rounded up to one of a few steps, so that zooming changes the levels only now and then.
float DetailStep(float pixelsPerUnit);

/// Coarser copies of meshes, for models that look small on screen. A copy's shape lies within a pixel of its mesh's,
/// so that no player sees one take the other's place. Each is made once, on a thread of its own, so that a model
/// shown for the first time costs the frame nothing; until it is ready the mesh itself stands in. The same thread
/// makes the coarse copies that cast the shadows of small models (`Coarsen`), a copy's together with it.
class DetailLevels {
 public:
  /// The coarsest copy that looks the same when one unit of the mesh covers `pixelsPerUnit` pixels, if it is ready.
  const Mesh& For(const Mesh& mesh, float pixelsPerUnit);
  /// What casts the shadow of `mesh`, or of a copy that `For` gave, where it is small: a coarse copy in cells of about
  /// a sixth of its size. Null until it is ready.
  const Mesh* CasterFor(const Mesh& mesh);
  /// Until all copies asked for are ready.
  void Wait();

 private:
  struct Level {
    const Mesh* mesh;
    /// Zero for one that makes the caster alone.
    float tolerance;
    /// Null while it is being made, and where a copy would have hardly fewer triangles.
    std::atomic<const Mesh*> copy = nullptr;
    /// Of the copy where it pays, ready before the copy is; of the mesh in one that makes the caster alone.
    std::atomic<const Mesh*> caster = nullptr;
    Mesh made;
    Mesh madeCaster;
    /// For the main thread alone: its copy has been found ready and is among `_levelOfCopy`.
    bool isListed = false;
  };

  void Queue(Level& level);
  /// On the maker's thread.
  static void Make(Level& level);

  struct LevelHash {
    std::size_t operator()(const std::pair<const Mesh*, int>& key) const {
      return std::hash<const void*>{}(key.first) ^ static_cast<std::size_t>(key.second) * 0x9e3779b97f4a7c15ULL;
    }
  };

  /// For the main thread alone. Looked up for every model of every frame, so hashed.
  std::unordered_map<std::pair<const Mesh*, int>, std::unique_ptr<Level>, LevelHash> _levels;
  /// Those of meshes themselves, and the levels by the copies that they have given.
  std::unordered_map<const Mesh*, std::unique_ptr<Level>> _casters;
  std::unordered_map<const Mesh*, const Level*> _levelOfCopy;
  /// Ends before the levels that it makes.
  ErrandThread _maker;
};

}  // namespace cove
