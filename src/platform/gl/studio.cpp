#include "platform/gl/studio.h"

#include <algorithm>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/gl/shaders.h"
#include "platform/gl/world_pass.h"

namespace cove {
namespace {

constexpr float kPortraitBorder = 1.04F;
/// Portraits are set side by side in rows on an easel so large, which is made ahead and kept, since making one took a
/// software driver 15 ms. Those that do not fit wait for the next.
constexpr glm::ivec2 kEasel{1024, 512};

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
  Fill(batches);
  DrawFilled(batches, toClip, light, stats);
}

void Studio::Fill(std::span<const ModelBatch> batches) {
  std::vector<const ModelBatch*> all;
  for (const ModelBatch& batch : batches) all.push_back(&batch);
  _poses.Fill(all);
}

void Studio::DrawFilled(std::span<const ModelBatch> batches, const Mat4& toClip, const Light& light, DrawStats& stats) {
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
  // The easel is painted on in parts whose sides are powers of two and in parts whose sides are not, as the driver may
  // build anew for either.
  Target();
  const Portrait portrait{.sitters = {{&kTriangle, Mat4{1}}}};
  for (const glm::ivec2& size : {glm::ivec2{4}, glm::ivec2{6, 5}}) Paint(portrait, size, kPlain);
}

Bitmap Studio::Paint(const Portrait& portrait, glm::ivec2 size, const Texture& texture) {
  const Sitting sitting{&portrait, size};
  Begin({&sitting, 1}, texture);
  return std::move(Collect().front());
}

std::size_t Studio::Begin(std::span<const Sitting> sittings, const Texture& texture) {
  _seats.clear();
  const auto fits = [](glm::ivec2 end) { return glm::all(glm::lessThanEqual(end, kEasel)); };
  if (!sittings.empty() && !fits(sittings.front().size)) {
    // One larger than the easel has a picture of its own, which goes when it has been read.
    _alone.emplace(sittings.front().size, Sampling::Multiple);
    _seats.push_back({glm::ivec2{0}, sittings.front().size});
  }
  // Rows, left to right and upwards, the first of them at the bottom.
  glm::ivec2 next{0};
  int rowHeight = 0;
  for (const Sitting& sitting : _alone ? sittings.first(0) : sittings) {
    if (next.x > 0 && next.x + sitting.size.x > kEasel.x) next = {0, next.y + std::exchange(rowHeight, 0)};
    if (!fits(next + sitting.size)) break;
    _seats.push_back({next, sitting.size});
    next.x += sitting.size.x;
    rowHeight = std::max(rowHeight, sitting.size.y);
  }

  // The rows of all are filled at once: a software driver would otherwise finish each portrait before it could fill
  // those of the next.
  std::vector<ModelBatch> batches;
  std::vector<std::size_t> firstBatches;
  for (const Sitting& sitting : sittings.first(_seats.size())) {
    firstBatches.push_back(batches.size());
    for (const Portrait::Sitter& sitter : sitting.portrait->sitters) {
      batches.push_back(BatchOf(*sitter.mesh, texture, sitter.transform, {}, sitter.tint));
    }
  }
  firstBatches.push_back(batches.size());
  Fill(batches);

  Target().Bind();
  glDisable(GL_BLEND);
  glEnable(GL_SCISSOR_TEST);
  glClearColor(0, 0, 0, 0);
  for (std::size_t i = 0; i < _seats.size(); ++i) {
    const Portrait& portrait = *sittings[i].portrait;
    const auto [corner, size] = _seats[i];
    glViewport(corner.x, corner.y, size.x, size.y);
    glScissor(corner.x, corner.y, size.x, size.y);
    glClear(GL_COLOR_BUFFER_BIT);
    DrawStats once;
    DrawFilled(std::span(batches).subspan(firstBatches[i], firstBatches[i + 1] - firstBatches[i]),
               Framing(portrait, size), {.towardsSun = portrait.view * kTowardsSun}, once);
  }
  glDisable(GL_SCISSOR_TEST);
  // A software driver starts on what it has been sent only when it is asked to, or when it has to.
  glFlush();
  return _seats.size();
}

std::vector<Bitmap> Studio::Collect() {
  // How much of the easel they take up, from its bottom left corner.
  glm::ivec2 taken{0};
  for (const auto& [corner, size] : _seats) taken = glm::max(taken, corner + size);
  const Bitmap all = Target().Read(glm::ivec2{0}, taken);
  _alone.reset();
  std::vector<Bitmap> bitmaps;
  bitmaps.reserve(_seats.size());
  for (const auto& [corner, size] : _seats) {
    Bitmap& bitmap = bitmaps.emplace_back(size);
    // The rows of `all` run from the top.
    const int top = taken.y - corner.y - size.y;
    for (int y = 0; y < size.y; ++y) std::copy_n(all.At(corner.x, top + y), 4 * size.x, bitmap.At(0, y));
  }
  _seats.clear();
  return bitmaps;
}

const RenderTarget& Studio::Target() {
  if (_alone) return *_alone;
  if (!_easel) _easel.emplace(kEasel, Sampling::Multiple);
  return *_easel;
}

}  // namespace cove
