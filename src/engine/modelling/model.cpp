/*
 * Reads a model's shapes and parts up front, and builds its triangles on the first call of
 * GetMesh. That call uses the shapes and parts that Describe stored, so Describe has to come
 * first.
 */
#include "engine/modelling/model.h"

#include <stdexcept>

#include "engine/modelling/groups.h"

namespace cove {
namespace {

Bounds BoundsOf(const std::vector<MeshVertex>& vertices) {
  if (vertices.empty()) return {};
  Bounds bounds{vertices.front().position, vertices.front().position};
  for (const MeshVertex& vertex : vertices) {
    bounds.min = glm::min(bounds.min, vertex.position);
    bounds.max = glm::max(bounds.max, vertex.position);
  }
  return bounds;
}

}  // namespace

Model::Model() = default;
Model::~Model() = default;

void Model::Describe(Fields& fields) {
  auto shapes = std::make_unique<ShapeGroup>();
  shapes->Describe(fields);
  // Part 0 has to exist before the shapes add theirs, since a default Setting refers to it.
  _mesh.parts = {MeshPart()};
  try {
    shapes->AddParts(_mesh, {});
  } catch (const std::invalid_argument& fault) {
    fields.Expect(false, fault.what());
  }
  // Set last, so that IsRead stays false while nested shapes are read.
  _shapes = std::move(shapes);
}

const Mesh& Model::GetMesh() const {
  std::call_once(_built, [this] {
    _shapes->Build(_mesh, {});
    _mesh.bounds = BoundsOf(_mesh.vertices);
  });
  return _mesh;
}

}  // namespace cove
