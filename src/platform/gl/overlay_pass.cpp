/*
 * Turns the overlay's list of quads and models into layers, and draws these in order so that later
 * items cover earlier ones. `Prepare` looks up the pictures and starts on the missing ones,
 * `Finish` places them and uploads the triangles, and `Draw` walks the layers; they must be called
 * in that order, the first two with the same list. All quads lie in one vertex and one index
 * buffer, of which each layer draws the next stretch. Models go to the studio, cut to their clip
 * by the scissor.
 */
#include "platform/gl/overlay_pass.h"

#include <algorithm>
#include <cstddef>

#include <glm/gtc/matrix_transform.hpp>

#include "platform/gl/shaders.h"

namespace cove {
namespace {

// Two triangles that share the diagonal from corner 0 to 2, so the corners must run around the
// quad.
constexpr std::array<std::uint32_t, 6> kQuadIndices{0, 1, 2, 0, 2, 3};
/// How far, in pixels, models may reach into and out of the screen.
constexpr float kModelDepth = 8000;

// Tests the box around the corners against the clip and the screen. Touching is not enough: a quad
// that begins at x = 100 under a clip that ends there gives 100 < 100 and is left out, and so asks
// the atlas for no picture.
bool Shows(const OverlayQuad& quad, Vec2 screenSize) {
  ScreenRect bounds{quad.corners[0].position, quad.corners[0].position};
  for (const OverlayCorner& corner : quad.corners) {
    bounds = {glm::min(bounds.min, corner.position), glm::max(bounds.max, corner.position)};
  }
  const Vec2 low = glm::max(glm::max(bounds.min, quad.clip.min), Vec2{0});
  const Vec2 high = glm::min(glm::min(bounds.max, quad.clip.max), screenSize);
  return quad.color.a > 0 && low.x < high.x && low.y < high.y;
}

/// Coverage goes from 0 to 1 over one screen pixel at the swollen outline, and is 0 where the field ends.
Vec2 RampOf(const OverlayQuad& quad) {
  // A factor of 0 is what tells the fragment shader to use the texel as it is.
  if (quad.picture == nullptr || !std::holds_alternative<DistanceField>(quad.picture->source)) return Vec2{0};
  const float factor = 2 * DistanceField::kReach * quad.density;
  // The outline is stored as 128 of 255. With a factor of 8 and no swell the offset is about
  // -3.52, so a texel on the outline gives 4.02 - 3.52 = 0.5. The cap at 0 keeps an empty texel
  // from gaining coverage when the swell is large.
  return {factor, std::min(0.5F + quad.swell * quad.density - factor * 128 / 255, 0.0F)};
}

}  // namespace

OverlayPass::OverlayPass(MeshStore& meshes)
    : _studio(meshes), _atlas(_studio), _program({glsl::kOverlayVertex}, {glsl::kOverlayFragment}) {
  // Recorded once: `Finish` refills the same vertex buffer, so the pointers stay valid.
  glBindVertexArray(_layout);
  glBindBuffer(GL_ARRAY_BUFFER, _vertexBuffer);
  SetAttribute(0, 2, GL_FLOAT, false, sizeof(Vertex), offsetof(Vertex, position));
  SetAttribute(1, 2, GL_FLOAT, false, sizeof(Vertex), offsetof(Vertex, atlasPoint));
  SetAttribute(2, 4, GL_FLOAT, false, sizeof(Vertex), offsetof(Vertex, color));
  SetAttribute(3, 2, GL_FLOAT, false, sizeof(Vertex), offsetof(Vertex, ramp));
  SetAttribute(4, 4, GL_FLOAT, false, sizeof(Vertex), offsetof(Vertex, clip));
}

void OverlayPass::Prepare(const DrawList& list) {
  _atlas.BeginFrame();
  // Pictures take long to draw from SVG or to paint, so those that are new are begun together, and the overlay is
  // gathered again once they are in.
  _wanted.clear();
  _isFound = Gather(list, &_wanted);
  if (!_wanted.empty()) _atlas.StartDrawing(_wanted, *list.overlayTexture);
}

void OverlayPass::Finish(const DrawList& list) {
  if (!_wanted.empty()) {
    _atlas.PutDrawn();
    // The first gathering had no places for the pictures that were still to be made, so the
    // triangles are built anew.
    _isFound = Gather(list, nullptr);
  }
  if (!_isFound) {
    _atlas.KeepOnlyShown();
    // Each try gathers from scratch, because pictures may lie elsewhere once the atlas has been
    // cleared or grown. If it cannot grow, the overlay is drawn without the quads that found no
    // place.
    if (!GatherAtOnce(list) && _atlas.Grow()) GatherAtOnce(list);
  }
  glBindVertexArray(_layout);
  FillBuffer<Vertex>(GL_ARRAY_BUFFER, _vertexBuffer, _vertices, GL_STREAM_DRAW);
  FillBuffer<std::uint32_t>(GL_ELEMENT_ARRAY_BUFFER, _indexBuffer, _indices, GL_STREAM_DRAW);
}

bool OverlayPass::GatherAtOnce(const DrawList& list) {
  _wanted.clear();
  const bool isComplete = Gather(list, &_wanted);
  // Nothing was put off, so this result is final, whether or not every picture fitted.
  if (_wanted.empty()) return isComplete;
  _atlas.StartDrawing(_wanted, *list.overlayTexture);
  _atlas.PutDrawn();
  return Gather(list, nullptr);
}

bool OverlayPass::Gather(const DrawList& list, std::vector<Atlas::Wanted>* later) {
  _vertices.clear();
  _indices.clear();
  // There is at least one layer from the start, so that `back()` is valid for the first item.
  _layers.assign(1, {});
  bool complete = true;
  for (const auto& item : list.overlay) {
    if (const auto* model = std::get_if<OverlayModel>(&item)) {
      AddModel(*model, *list.overlayTexture);
    } else if (const auto& quad = std::get<OverlayQuad>(item); Shows(quad, list.view.screenSize)) {
      const std::optional<Atlas::Place> place = _atlas.Find(quad.picture, quad.density, *list.overlayTexture, later);
      if (place) AddQuad(quad, *place);
      // One missing picture does not stop the loop, so the others are still found or put on the
      // list.
      complete = complete && place.has_value();
    }
  }
  return complete;
}

void OverlayPass::AddQuad(const OverlayQuad& quad, const Atlas::Place& place) {
  // A layer's models are drawn over its quads, so a quad that comes after models needs a new layer
  // to cover them.
  if (!_layers.back().models.empty()) _layers.emplace_back();
  ++_layers.back().quadCount;
  // The indices go in before the corners, while the vertex count is still the number of the quad's
  // first corner. The third quad gets 8, 9, 10, 8, 10, 11.
  for (const std::uint32_t index : kQuadIndices)
    _indices.push_back(static_cast<std::uint32_t>(_vertices.size()) + index);
  const Vec2 ramp = RampOf(quad);
  for (const OverlayCorner& corner : quad.corners) {
    _vertices.push_back({corner.position, glm::mix(place.from, place.to, corner.uv), quad.color, ramp, quad.clip});
  }
}

void OverlayPass::AddModel(const OverlayModel& model, const Texture& texture) {
  // The scissor is set once for each layer, so models with another clip cannot join it.
  if (!_layers.back().models.empty() && _layers.back().modelClip != model.clip) _layers.emplace_back();
  Layer& layer = _layers.back();
  layer.modelClip = model.clip;
  ModelBatch batch = BatchOf(*model.mesh, texture, model.transform, model.pose, model.color);
  // Only the last batch is tried, which keeps the models in list order.
  if (!layer.models.empty() && layer.models.back().look == batch.look) {
    layer.models.back().Add(model.transform, model.pose, model.color);
  } else {
    layer.models.push_back(std::move(batch));
  }
}

void OverlayPass::Draw(Vec2 screenSize, DrawStats& stats) {
  glEnable(GL_BLEND);
  std::size_t firstIndex = 0;
  for (const Layer& layer : _layers) {
    if (layer.quadCount > 0) {
      glDisable(GL_DEPTH_TEST);
      glDisable(GL_CULL_FACE);
      _program.Use();
      _program.Set("screenSize", screenSize);
      _atlas.Bind();
      glBindVertexArray(_layout);
      DrawTriangles(firstIndex, layer.quadCount * kQuadIndices.size(), 1, stats);
      // Layers of 3 and 2 quads start at indices 0 and 18.
      firstIndex += layer.quadCount * kQuadIndices.size();
    }
    if (!layer.models.empty()) DrawModels(layer, screenSize, stats);
  }
}

void OverlayPass::DrawModels(const Layer& layer, Vec2 screenSize, DrawStats& stats) {
  const Vec2 corner = glm::clamp(layer.modelClip.min, Vec2{0}, screenSize);
  const glm::ivec2 low = glm::round(corner);
  // The upper corner is clamped to no less than the lower, since `glScissor` rejects negative
  // sizes. A clip from x = -50 to -10 becomes 0 to 0 and shows nothing.
  const glm::ivec2 high = glm::round(glm::clamp(layer.modelClip.max, corner, screenSize));
  glEnable(GL_SCISSOR_TEST);
  glScissor(low.x, low.y, high.x - low.x, high.y - low.y);
  const Mat4 toClip = glm::ortho(0.0F, screenSize.x, 0.0F, screenSize.y, -kModelDepth, kModelDepth);
  _studio.Draw(layer.models, toClip, {.towardsSun = Studio::kTowardsSun}, stats);
  // Left on, the scissor would also cut later clears and blits.
  glDisable(GL_SCISSOR_TEST);
}

}  // namespace cove
