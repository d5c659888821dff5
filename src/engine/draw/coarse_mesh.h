#pragma once

#include "engine/draw/mesh.h"

namespace cove {

/// About the same outline in fewer triangles, good enough to cast a small shadow. Each part is cut into cells of about
/// `cellSize`, at least two along each axis, and the vertices of a cell give way to the outermost of them.
Mesh Coarsen(const Mesh& mesh, float cellSize);

}  // namespace cove
