#pragma once

#include <optional>
#include <span>
#include <vector>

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

  /// A portrait to paint, at a size in pixels.
  struct Sitting {
    const Portrait* portrait;
    glm::ivec2 size;
  };

  explicit Studio(MeshStore& meshes);

  /// Into the bound framebuffer.
  void Draw(std::span<const ModelBatch> batches, const Mat4& toClip, const Light& light, DrawStats& stats);
  /// With premultiplied alpha. It leaves another framebuffer bound, and another viewport.
  Bitmap Paint(const Portrait& portrait, glm::ivec2 size, const Texture& texture);
  /// Sends portraits to the driver, side by side in one picture, which it paints while this thread goes on; `Collect`
  /// waits for them. Those that do not fit beside the first are left for another time: it returns how many it sent.
  /// It leaves another framebuffer bound, and another viewport.
  std::size_t Begin(std::span<const Sitting> sittings, const Texture& texture);
  /// What `Begin` sent, in its order, with premultiplied alpha.
  std::vector<Bitmap> Collect();
  /// Makes the picture that portraits are painted on, and paints small portraits and throws them away: a software
  /// driver builds what it draws with when it is first used, some 50 ms for a portrait, which would otherwise be paid
  /// by the first screen that shows one.
  void Rehearse();

 private:
  /// Where a portrait sent is on the easel, from its bottom left corner.
  struct Seat {
    glm::ivec2 corner;
    glm::ivec2 size;
  };

  /// Fills the rows of those batches, which `DrawFilled` then draws in any groups.
  void Fill(std::span<const ModelBatch> batches);
  void DrawFilled(std::span<const ModelBatch> batches, const Mat4& toClip, const Light& light, DrawStats& stats);
  /// What the portraits sent are painted on: the easel, made when first wanted, or one larger portrait's own.
  const RenderTarget& Target();

  PoseTable _poses;
  GlProgram _program;
  std::optional<RenderTarget> _easel;
  std::optional<RenderTarget> _alone;
  /// Of the portraits sent.
  std::vector<Seat> _seats;
};

/// A batch of one model.
ModelBatch BatchOf(const Mesh& mesh, const Texture& texture, const Mat4& transform, std::span<const Mat4> pose,
                   Color tint);

}  // namespace cove
