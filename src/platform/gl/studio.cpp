#include "platform/gl/studio.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/gl/shaders.h"
#include "platform/gl/world_pass.h"

namespace cove {
namespace {

constexpr float kPortraitBorder = 1.04F;

/// From the sitters' space to the clip space of the fitted and zoomed picture.
Mat4 Framing(const Portrait& portrait, Vec2 size) {
  const Mat4 turn = glm::mat4_cast(glm::conjugate(portrait.view));
  Bounds bounds = Bounds::Empty();
  for (const Portrait::Sitter& sitter : portrait.sitters) {
    const Mat4 toView = turn * sitter.transform;
    for (const MeshVertex& vertex : sitter.mesh->vertices) {
      const Vec3 point{toView * Vec4{vertex.position, 1}};
      bounds.Include(point);
    }
  }
  const Vec3 half = glm::max((bounds.max - bounds.min) / 2.0F, Vec3{1e-3F}) * kPortraitBorder;
  const Vec2 fitted = size * std::max(half.x / size.x, half.y / size.y);
  const Vec3 focus = (bounds.min + bounds.max) / 2.0F + Vec3{(2.0F * portrait.focus - 1.0F) * fitted, 0};
  return glm::translate(glm::scale(Mat4{1}, 1.0F / Vec3{fitted / portrait.zoom, half.z}), -focus) * turn;
}

}  // namespace

ModelBatch BatchOf(const Mesh& mesh, const Texture& texture, const Mat4& transform, std::span<const Mat4> pose,
                   Color tint) {
  ModelBatch batch{.look = {.mesh = &mesh, .texture = &texture, .mirrored = glm::determinant(transform) < 0}};
  batch.Add(transform, pose, tint);
  return batch;
}

Studio::Studio(MeshStore& meshes)
    : _poses(meshes), _program({glsl::kPlaceModel, glsl::kLitVertex}, {glsl::kNoShadows, glsl::kLitFragment}) {}

void Studio::Draw(std::span<const ModelBatch> batches, const Mat4& toClip, const Light& light, DrawStats& stats) {
  std::vector<const ModelBatch*> all;
  for (const ModelBatch& batch : batches) all.push_back(&batch);
  _poses.Fill(all);
  glEnable(GL_DEPTH_TEST);
  glEnable(GL_CULL_FACE);
  glClear(GL_DEPTH_BUFFER_BIT);
  _program.Use();
  _program.Set("toClip", toClip);
  SetLight(_program, light);
  for (const ModelBatch& batch : batches) _poses.Draw(batch, _program, stats);
}

void Studio::Rehearse() {
  // Both live as long as the process, since what the meshes are made into is kept by their address.
  static const Mesh kTriangle{
      .vertices = {{.position = {0, 0, 0}}, {.position = {0, 1, 0}}, {.position = {1, 0, 0}, .normal = {0, 0, -127}}},
      .indices = {0, 1, 2},
      .parts = {MeshPart{}},
      .bounds = {{0, 0, 0}, {1, 1, 0}}};
  static const Texture kPlain{};
  // The driver builds anew for a picture whose sides are powers of two and for one whose sides are not.
  const Portrait portrait{.sitters = {{&kTriangle, Mat4{1}}}};
  for (const glm::ivec2& size : {glm::ivec2{4}, glm::ivec2{6, 5}}) Paint(portrait, size, kPlain);
}

Bitmap Studio::Paint(const Portrait& portrait, glm::ivec2 size, const Texture& texture) {
  std::vector<ModelBatch> batches;
  batches.reserve(portrait.sitters.size());
  for (const Portrait::Sitter& sitter : portrait.sitters) {
    batches.push_back(BatchOf(*sitter.mesh, texture, sitter.transform, {}, sitter.tint));
  }
  const RenderTarget target(size, Sampling::Multiple);
  target.Bind();
  glDisable(GL_BLEND);
  glClearColor(0, 0, 0, 0);
  glClear(GL_COLOR_BUFFER_BIT);
  DrawStats once;
  Draw(batches, Framing(portrait, size), {.towardsSun = portrait.view * kTowardsSun}, once);
  return target.Read();
}

}  // namespace cove
