#pragma once

#include "engine/draw/material.h"
#include "engine/draw/mesh.h"

namespace cove {

/// Takes models for one frame; it culls and batches them, and they cast no shadow.
class ModelSink {
 public:
  /// The mesh lives as long as the engine. An alpha below 1 makes the model see-through.
  virtual void Add(const Mesh& mesh, const Pose& pose, Color tint, Shader shader) = 0;

 protected:
  ~ModelSink() = default;
};

}  // namespace cove
