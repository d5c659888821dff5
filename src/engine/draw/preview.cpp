/*
 * Frames a set of renderers for an orthographic picture and lays a lawn beneath them.
 * `FrameForPreview` comes first, as `PreviewLawnPose` needs its view.
 */
#include "engine/draw/preview.h"

#include <algorithm>

#include "engine/draw/model_renderer.h"
#include "engine/modelling/model.h"

namespace cove {
namespace {

constexpr Vec3 kCameraOffset{-63, 90, -26};
constexpr float kBorder = 1.15F;
constexpr float kLawnDrop = 0.02F;

/// In a space turned by `rotation`.
Bounds BoundsOf(std::span<const ModelRenderer* const> renderers, Quat rotation) {
  // Starts inside out, so that if no vertex is included the check at the end gives plain bounds
  // instead.
  Bounds bounds = Bounds::Empty();
  for (const ModelRenderer* renderer : renderers) {
    for (const ModelCopy& copy : renderer->Copies()) {
      const Pose pose = renderer->GetObject().WorldPose().Apply(copy.pose);
      for (const MeshVertex& vertex : renderer->GetModel()->GetMesh().vertices) {
        // Turned back by the view's rotation, x and y run along the screen. Measuring each vertex
        // gives a tighter fit than turning a box would.
        const Vec3 point = glm::conjugate(rotation) * pose.Apply(vertex.position);
        bounds.Include(point);
      }
    }
  }
  return bounds.min.x <= bounds.max.x ? bounds : Bounds{};
}

}  // namespace

View FrameForPreview(std::span<const ModelRenderer* const> renderers, Vec2 screenSize) {
  const Quat rotation = LookRotation(-kCameraOffset);
  const Bounds bounds = BoundsOf(renderers, rotation);
  const Vec3 half = (bounds.max - bounds.min) / 2.0F;
  // For half sizes of 4 across and 1 up on a screen of 800 by 400, the width needs 4 * 400 / 800 =
  // 2, which gives 2.3 with the border.
  const float halfHeight = std::max({half.y, half.x * screenSize.y / screenSize.x, 1.0F}) * kBorder;
  return {.eye = rotation * (bounds.min + half - kForward * halfHeight) + kCameraOffset,
          .rotation = rotation,
          .halfHeight = halfHeight,
          .screenSize = screenSize};
}

const Mesh& PreviewLawn() {
  const auto corner = [](float x, float z) { return MeshVertex{{x, 0, z}, {0, 127, 0}, 0, {0x82, 0xd6, 0x53}, 0}; };
  static const Mesh kLawn{
      .vertices = {corner(-0.5F, -0.5F), corner(-0.5F, 0.5F), corner(0.5F, 0.5F), corner(0.5F, -0.5F)},
      .indices = {0, 1, 2, 0, 2, 3},
      .bounds = {{-0.5F, 0, -0.5F}, {0.5F, 0, 0.5F}}};
  return kLawn;
}

Pose PreviewLawnPose(std::span<const ModelRenderer* const> renderers, const View& view) {
  const float height = BoundsOf(renderers, kNoRotation).min.y - kLawnDrop;
  const Ray sight{view.eye, view.Forward()};
  // Twice the longer side of the view, since the slanted sight stretches the visible ground. The
  // view must not be level, or the division by `direction.y` below fails.
  const float across = 4 * view.halfHeight * std::max(view.screenSize.x / view.screenSize.y, 1.0F);
  return {.position = sight.At((height - view.eye.y) / sight.direction.y), .scale = Vec3{across}};
}

}  // namespace cove
