#pragma once

#include <memory>
#include <mutex>
#include <string_view>

#include "engine/content/asset.h"
#include "engine/draw/mesh.h"

namespace cove {

class Shape;

/// Something to look at, described as shapes (docs/modelling.md). It is checked when it is read and turned into
/// triangles when they are first wanted.
class Model final : public Asset {
 public:
  static constexpr std::string_view kFolder = "models/";

  Model();
  ~Model() override;

  void Describe(Fields& fields) override;

  /// Stays where it is, unchanged, for as long as the model lives. Built by whichever thread asks first, while others
  /// that ask wait for it.
  const Mesh& GetMesh() const;
  /// For using this model inside another.
  const Shape& Shapes() const { return *_shapes; }
  /// False while its own description is still being read.
  bool IsRead() const { return _shapes != nullptr; }

 private:
  std::unique_ptr<Shape> _shapes;
  mutable Mesh _mesh;
  mutable std::once_flag _built;
};

}  // namespace cove
