/*
 * Renders shadow maps as seen from the sun, then the scene that reads them. Shadows of resting
 * scenery live in two maps: one is in use while the other is redrawn a share at a time, and `Swap`
 * exchanges them. The map in use is copied into a third, where small casters and models are added
 * for the frame. Calls go `DrawStillShadows`, `DrawMovingShadows`, `Draw`, since the first settles
 * the sun's view that the others use and the second fills the pose table. The caller binds the
 * target framebuffer and sets its viewport before `Draw`.
 */
#include "platform/gl/world_pass.h"

#include <algorithm>
#include <span>

#include <glm/gtc/matrix_transform.hpp>

#include "engine/draw/sun_view.h"
#include "engine/draw/water_settings.h"
#include "platform/gl/shaders.h"

namespace cove {
namespace {

/// How far, in world units, a surface must lie behind another to be in its shadow; more where the sun grazes it.
constexpr float kShadowGap = 0.04F;
// The factor of `glPolygonOffset`, which multiplies a triangle's depth slope, so it acts while the
// maps are drawn; `kShadowGap` is taken off later, in `UseInView`.
constexpr float kShadowSlopeGap = 2.5F;
// Unlit batches go through the same model program with this light in place of the list's, so they
// need no program of their own.
const Light kNoShading{.sun = Vec3{0}, .ambientBelow = Vec3{1}, .ambientAbove = Vec3{1}};
/// How many triangles of still shadows a frame draws while it keeps the old ones in use.
constexpr std::size_t kRenewedTriangles = 10'000;
/// As many of those that a shifted map has newly opened, which take a smaller share.
constexpr std::size_t kOpenedTriangles = 5'000;

// Clears nothing, since some callers add to depths already there. The polygon offset stays on
// until `Draw` turns it off.
void BeginDepths(GLuint framebuffer) {
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glViewport(0, 0, kShadowMapSize.x, kShadowMapSize.y);
  glEnable(GL_DEPTH_TEST);
  glEnable(GL_CULL_FACE);
  glDisable(GL_BLEND);
  glEnable(GL_POLYGON_OFFSET_FILL);
  glPolygonOffset(kShadowSlopeGap, 0);
}

void SetWater(const GlProgram& program, const DrawList& list, const ModelBatch::Look& look) {
  const WaterProperties& water = *look.water;
  const std::vector<Color>& islandColors = look.texture->WaterColors();
  constexpr const char* kColorNames[] = {"colors[0]", "colors[1]", "colors[2]", "colors[3]"};
  const Vec3 right = list.view.rotation * kRight;
  program.Set("screenRight", Vec2{right.x, right.z});
  program.Set("farthestShore", kFarthestShoreDistance);
  program.Set("seconds", list.weatherSeconds * water.waveSpeed);
  // World units that one pixel covers at the height 0 of the world: a half height of 9 on a screen
  // 1080 pixels high gives 18 / 1080, about 0.017.
  program.Set("unitsPerPixel", 2 * list.view.HalfHeightAt(list.view.eye.y) / list.view.screenSize.y);
  program.Set("lightTint", list.light.ambientAbove / Light{}.ambientAbove);
  program.Set("foamColor", water.foamColor);
  // There are names for four colours, so `water.colors` may hold no more, and an island list that
  // is not empty needs at least as many.
  for (std::size_t i = 0; i < water.colors.size(); ++i) {
    program.Set(kColorNames[i], islandColors.empty() ? water.colors[i] : islandColors[i]);
  }
  program.Set("bandStarts", water.bandStarts);
  program.Set("foamWidth", water.foamWidth);
  program.Set("waveSize", water.waveSize);
  program.Set("glints", water.glints);
}

}  // namespace

void SetLight(const GlProgram& program, const Light& light) {
  program.Set("towardsSun", light.towardsSun);
  program.Set("sun", light.sun);
  program.Set("ambientBelow", light.ambientBelow);
  program.Set("ambientAbove", light.ambientAbove);
}

WorldPass::ShadowMap::ShadowMap()
    : depths(MakeTexture(TextureUnit::Shadows, GL_DEPTH_COMPONENT16, kShadowMapSize, GL_LINEAR)) {
  // Makes a lookup return the result of a depth comparison instead of the depth. It acts on the
  // bound texture, so it must follow the making of `depths` directly.
  glTexParameteri(GL_TEXTURE_2D, GL_TEXTURE_COMPARE_MODE, GL_COMPARE_REF_TO_TEXTURE);
  glBindFramebuffer(GL_FRAMEBUFFER, framebuffer);
  glFramebufferTexture2D(GL_FRAMEBUFFER, GL_DEPTH_ATTACHMENT, GL_TEXTURE_2D, depths, 0);
  // The framebuffer has depths but no colours, so it must neither write nor read a colour buffer.
  const GLenum none = GL_NONE;
  glDrawBuffers(1, &none);
  glReadBuffer(GL_NONE);
}

WorldPass::Programs::Programs(std::string_view sunlight)
    : scenery({glsl::kPlaceScenery, glsl::kLitVertex}, {sunlight, glsl::kLitFragment}),
      model({glsl::kPlaceModel, glsl::kLitVertex}, {sunlight, glsl::kLitFragment}),
      water({glsl::kPlaceModel, glsl::kWaterVertex}, {sunlight, glsl::kWaterFragment}) {}

WorldPass::WorldPass(MeshStore& meshes, bool handsOverScenery)
    : _meshes(meshes),
      _handsOverScenery(handsOverScenery),
      _poses(meshes),
      _sceneryDepth({glsl::kPlaceScenery, glsl::kDepthVertex}, {glsl::kDepthFragment}),
      _modelDepth({glsl::kPlaceModel, glsl::kDepthVertex}, {glsl::kDepthFragment}) {}

void WorldPass::DrawStillShadows(const DrawList& list, bool atOnce, DrawStats& stats) {
  if (!list.shadows) return;
  const bool isNew = list.shadows != _latest;
  _latest = list.shadows;
  // With no map in use, or with shadows that cannot wait, the whole map is drawn in this call. A
  // renewal under way is dropped, as the new one starts over in the same map.
  if (!_shown || (atOnce && _latest != _shown) || (isNew && _latest->isUrgent)) {
    // Into the map not in use, which takes over at once.
    _renewal = BeginRenewal(!atOnce && _shown);
    std::size_t all = SIZE_MAX;
    DrawShare(*_renewal, all, stats);
    Swap();
    return;
  }
  // What has come to rest casts its shadow at once, if it is not too much; what has gone leaves a shadow until the
  // renewal is done.
  std::size_t share = 3 * kRenewedTriangles;
  if (isNew) share -= DrawAdded(*_shown, *_latest, _stillShadows[_shownMap], share, stats);
  // Newer shadows do not restart a renewal under way, which could otherwise never finish. Once it
  // is swapped in, `_latest` still differs from `_shown` and the next call starts another.
  if (!_renewal && _latest != _shown) {
    _renewal = BeginRenewal(true);
    // The copy costs a share of its own.
    if (_renewal->isShifted) return;
  }
  if (!_renewal) return;
  if (_renewal->isShifted) share = std::min(share, 3 * kOpenedTriangles);
  BeginDepths(_stillShadows[1 - _shownMap].framebuffer);
  if (DrawShare(*_renewal, share, stats)) {
    // Casters that arrived during the renewal are missing from its map and would lose their shadow
    // at the swap. Those too many for what is left of the share wait for the next renewal.
    DrawAdded(*_renewal->shadows, *_latest, _stillShadows[1 - _shownMap], share, stats);
    Swap();
  }
}

WorldPass::Renewal WorldPass::BeginRenewal(bool shifts) {
  // Shares ownership of the shadows, since the areas point into their caster lists and must
  // outlive a change of `_latest`.
  Renewal renewal{_latest};
  BeginDepths(_stillShadows[1 - _shownMap].framebuffer);
  // The map in use is taken over where the two overlap, if they hold the same casters there; only the rest is drawn.
  const std::optional<glm::ivec2> shift = shifts && _shown->casterChanges == _latest->casterChanges
                                              ? ShiftBetween(_shown->toClip, _latest->toClip)
                                              : std::nullopt;
  // The strips that a shift opens must start at the farthest depth; the copy below overwrites the
  // rest.
  glClear(GL_DEPTH_BUFFER_BIT);
  if (!shift) {
    renewal.areas.push_back({{0, 0, kShadowMapSize}, &_latest->casters});
    return renewal;
  }
  renewal.isShifted = true;
  // An old texel lands at its place plus the shift. For (30, -20), `from` is (0, 20) and `to` is
  // (30, 0), and the kept part is 30 narrower and 20 lower than the map.
  const glm::ivec2 to = glm::max(*shift, 0);
  const glm::ivec2 from = glm::max(-*shift, 0);
  const glm::ivec2 kept = kShadowMapSize - glm::abs(*shift);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, _stillShadows[_shownMap].framebuffer);
  glBlitFramebuffer(from.x, from.y, from.x + kept.x, from.y + kept.y, to.x, to.y, to.x + kept.x, to.y + kept.y,
                    GL_DEPTH_BUFFER_BIT, GL_NEAREST);
  // The casters of what is left open are known where the shadows were shifted from those in use, else all are drawn
  // there.
  if (_latest->shiftedFrom == _shown->toClip) {
    for (const StillShadows::Opening& opening : _latest->openings) {
      renewal.areas.push_back({opening.texels, &opening.casters});
    }
  } else {
    for (const MapPart& part : PartsLeftOpen(_shown->toClip, _latest->toClip)) {
      renewal.areas.push_back({part.texels, &_latest->casters});
    }
  }
  return renewal;
}

// Needs a finished renewal. The map that was in use becomes the spare, to be overwritten by the
// next one.
void WorldPass::Swap() {
  _shownMap = 1 - _shownMap;
  _shown = std::move(_renewal->shadows);
  _renewal.reset();
}

std::size_t WorldPass::DrawAdded(const StillShadows& before, const StillShadows& after, const ShadowMap& map,
                                 std::size_t mostIndices, DrawStats& stats) {
  if (before.toClip != after.toClip) return 0;
  std::vector<SceneryRun> added;
  std::size_t indices = 0;
  for (const SceneryRun& run : after.casters) {
    // Casters are told apart by mesh alone, so another run of a mesh already there does not count
    // as added.
    const auto same = [&run](const SceneryRun& old) { return old.mesh == run.mesh; };
    if (std::ranges::none_of(before.casters, same)) {
      added.push_back(run);
      indices += run.indexCount;
    }
  }
  // All or nothing: one index over the limit draws none, and the 0 returned leaves the caller's
  // share whole.
  if (added.empty() || indices > mostIndices) return 0;
  BeginDepths(map.framebuffer);
  _sceneryDepth.Use();
  _sceneryDepth.Set("toClip", after.toClip);
  _meshes.Draw(added, stats);
  return indices;
}

// Picks up where the last call stopped, by `area`, `run` and `drawnIndices`. A run of 42,000
// indices with 30,000 left is cut there, and the next call draws 12,000 from `firstIndex` +
// 30,000. The map must already be bound by `BeginDepths`. Shares are multiples of three, so that a
// cut falls between triangles.
bool WorldPass::DrawShare(Renewal& renewal, std::size_t& left, DrawStats& stats) {
  _sceneryDepth.Use();
  _sceneryDepth.Set("toClip", renewal.shadows->toClip);
  // Keeps casters that reach beyond an opened strip from filling texels that were copied.
  glEnable(GL_SCISSOR_TEST);
  while (renewal.area < renewal.areas.size() && left > 0) {
    const auto& [texels, runs] = renewal.areas[renewal.area];
    std::vector<SceneryRun> share;
    while (renewal.run < runs->size() && left > 0) {
      const SceneryRun& run = (*runs)[renewal.run];
      const std::uint32_t count = std::min<std::uint32_t>(
          run.indexCount - renewal.drawnIndices, static_cast<std::uint32_t>(std::min<std::size_t>(left, UINT32_MAX)));
      share.push_back({run.mesh, run.firstIndex + renewal.drawnIndices, count});
      left -= count;
      renewal.drawnIndices += count;
      if (renewal.drawnIndices == run.indexCount) {
        ++renewal.run;
        renewal.drawnIndices = 0;
      }
    }
    glScissor(texels.x, texels.y, texels.z, texels.w);
    _meshes.Draw(share, stats);
    // An area without casters is passed here too, at no cost to `left`.
    if (renewal.run == runs->size()) {
      ++renewal.area;
      renewal.run = 0;
    }
  }
  glDisable(GL_SCISSOR_TEST);
  return renewal.area == renewal.areas.size();
}

void WorldPass::UseInView(const GlProgram& program, const DrawList& list) const {
  // Halving and adding 0.5 takes clip space from -1..1 to the 0..1 of texture and depth. The gap,
  // divided by the depth of the sun's view, brings the looked-up point nearer the sun, so that a
  // surface does not shade itself.
  const Vec3 middle{0.5F, 0.5F, 0.5F - kShadowGap / SunView::kDepth};
  program.Use();
  program.Set("toClip", list.view.Matrix());
  // The view of the map in use, not of the list's shadows, which may still be waiting for their
  // renewal.
  program.Set("toShadows", glm::scale(glm::translate(Mat4{1}, middle), Vec3{0.5F}) * _shown->toClip);
}

void WorldPass::DrawMovingShadows(const DrawList& list, DrawStats& stats) {
  if (!list.shadows) return;
  // Fills the rows for `DrawModels` as well, which draws the same batches without filling them
  // again.
  _poses.Fill(list.models, list.fewOfAKind);
  BeginDepths(_allShadows.framebuffer);
  glBindFramebuffer(GL_READ_FRAMEBUFFER, _stillShadows[_shownMap].framebuffer);
  const glm::ivec2 size = kShadowMapSize;
  // Covers every texel, so no clear is needed, and leaves the still map free of moving shadows.
  glBlitFramebuffer(0, 0, size.x, size.y, 0, 0, size.x, size.y, GL_DEPTH_BUFFER_BIT, GL_NEAREST);
  _sceneryDepth.Use();
  _sceneryDepth.Set("toClip", _shown->toClip);
  _meshes.Draw(*list.smallCasters, stats);
  _modelDepth.Use();
  _modelDepth.Set("toClip", _shown->toClip);
  const std::span models(list.models);
  ForEachSharedCall(models.first(list.fewOfAKind), [&](std::span<const ModelBatch* const> batches) {
    _poses.DrawShared(batches, true, _modelDepth, stats);
  });
  for (const ModelBatch* batch : models.subspan(list.fewOfAKind)) {
    if (batch->look.castsShadow) _poses.Draw(*batch, _modelDepth, stats);
  }
}

void WorldPass::Draw(const DrawList& list, ShadowEdges edges, DrawStats& stats) {
  glDisable(GL_POLYGON_OFFSET_FILL);
  glClearColor(list.background.r, list.background.g, list.background.b, 1);
  glClear(GL_COLOR_BUFFER_BIT | GL_DEPTH_BUFFER_BIT);
  if (!list.shadows) return;

  const std::string_view sunlight = edges == ShadowEdges::Soft ? glsl::kSoftShadows : glsl::kPlainShadows;
  // Programs are built the first time their kind of edges is asked for, and then kept;
  // `try_emplace` builds nothing for a key it has.
  const Programs& programs = _programs.try_emplace(edges, sunlight).first->second;
  BindTexture(TextureUnit::Shadows, _allShadows.depths);
  UseInView(programs.scenery, list);
  SetLight(programs.scenery, list.light);
  programs.scenery.Set("seconds", list.weatherSeconds);
  programs.scenery.Set("widestSway", PaintedVertex::kWidestSway);
  _meshes.Draw(list.scenery, stats);
  // Handing over the models too, or the scenery in parts, gained nothing: the rasteriser's threads then take more from
  // the thread that sends.
  if (_handsOverScenery) glFlush();
  DrawModels(list, programs, stats);
}

void WorldPass::DrawModels(const DrawList& list, const Programs& programs, DrawStats& stats) {
  UseInView(programs.model, list);
  const std::span models(list.models);
  ForEachSharedCall(models.first(list.fewOfAKind), [&](std::span<const ModelBatch* const> batches) {
    // The first batch decides the light of the whole call, so batches that share one must agree on
    // being unlit.
    SetLight(programs.model, batches.front()->look.shader == Shader::Unlit ? kNoShading : list.light);
    _poses.DrawShared(batches, false, programs.model, stats);
  });
  for (const ModelBatch* batch : models.subspan(list.fewOfAKind)) {
    // Neither setting is undone within the loop, so see-through batches must come after the solid
    // ones, which would otherwise leave no depth.
    if (batch->look.seeThrough) {
      glEnable(GL_BLEND);
      glDepthMask(GL_FALSE);
    }
    if (batch->look.water != nullptr) {
      UseInView(programs.water, list);
      SetWater(programs.water, list, batch->look);
      _poses.Draw(*batch, programs.water, stats);
    } else {
      // A water batch may have switched programs. The matrices set by `UseInView` above remain
      // with the model program, so only the light is set anew.
      programs.model.Use();
      SetLight(programs.model, batch->look.shader == Shader::Unlit ? kNoShading : list.light);
      _poses.Draw(*batch, programs.model, stats);
    }
  }
  // `glClear` obeys the depth mask, so the next clearing of depths would do nothing if it stayed
  // off.
  glDepthMask(GL_TRUE);
}

}  // namespace cove
