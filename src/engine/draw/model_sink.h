#pragma once

#include "engine/draw/material.h"
#include "engine/draw/mesh.h"
#include "engine/draw/view.h"

namespace cove {

/// Takes models for one frame; it culls and batches them, and they cast no shadow.
class ModelSink {
 public:
  /// The mesh lives as long as the engine. An alpha below 1 makes the model see-through.
  virtual void Add(const Mesh& mesh, const Pose& pose, Color tint, Shader shader) = 0;
  /// False when none of the models of `mesh` that are placed within `places`, scaled by at most `largestScale`, would
  /// be shown, so that they need not be added.
  virtual bool MayShow(const Mesh& /*mesh*/, const Sphere& /*places*/, float /*largestScale*/) const { return true; }

 protected:
  ~ModelSink() = default;
};

}  // namespace cove
