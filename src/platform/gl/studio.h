#pragma once

#include <span>

#include "engine/draw/light.h"
#include "engine/draw/picture.h"
#include "platform/gl/mesh_store.h"
#include "platform/gl/render_target.h"

namespace cove {

/// Draws models away from the world, lit but without shadows.
class Studio {
 public:
  /// Seen from the camera: over its left shoulder, so that no model shows its dark side.
  static constexpr Vec3 kTowardsSun{-0.45F, 0.6F, -0.66F};

  explicit Studio(MeshStore& meshes);

  /// Into the bound framebuffer.
  void Draw(std::span<const ModelBatch> batches, const Mat4& toClip, const Light& light, DrawStats& stats);
  /// With premultiplied alpha. It leaves another framebuffer bound.
  Bitmap Paint(const Portrait& portrait, glm::ivec2 size, const Texture& texture);
  /// Paints small portraits and throws them away: a software driver builds what it draws with when it is first used,
  /// some 50 ms for a portrait, which would otherwise be paid by the first screen that shows one.
  void Rehearse();

 private:
  PoseTable _poses;
  GlProgram _program;
};

/// A batch of one model.
ModelBatch BatchOf(const Mesh& mesh, const Texture& texture, const Mat4& transform, std::span<const Mat4> pose,
                   Color tint);

}  // namespace cove
