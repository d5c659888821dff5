#pragma once

#include <map>
#include <utility>

#include "engine/draw/mesh.h"

namespace cove {

/// The same shape in fewer triangles: corners of a part are merged for as long as no face that they touch, and no
/// edge between colours, moves by more than about `tolerance`. The colours stay those of the faces that remain.
Mesh Simplify(const Mesh& mesh, float tolerance);

/// Pixels per unit rounded up to one of a few steps, so that zooming changes the levels only now and then.
float DetailStep(float pixelsPerUnit);

/// Coarser copies of meshes, each made when it is first wanted, for models that look small on screen. A copy's shape
/// lies within half a pixel of its mesh's, so that no player sees one take the other's place.
class DetailLevels {
 public:
  /// The coarsest copy that still looks the same when one unit of the mesh covers `pixelsPerUnit` pixels.
  const Mesh& For(const Mesh& mesh, float pixelsPerUnit);

 private:
  /// Null where a copy would have hardly fewer triangles.
  std::map<std::pair<const Mesh*, int>, const Mesh*> _levels;
  std::map<std::pair<const Mesh*, int>, Mesh> _copies;
};

}  // namespace cove
