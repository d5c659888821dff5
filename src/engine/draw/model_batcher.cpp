/*
 * Gathers the models that the view may show into batches by look, and works out their matrices,
 * partly on helper threads. After `Begin`, each `Add` opens a posing, reserves room for the copies
 * that pass the frustum test and notes them as placings, so that one animator's pose is filled
 * once for all its copies. `StartPosing` hands the posings to the crew, and from then on nothing
 * may be added until `Finish`, which waits for the crew, does what was not handed over and sorts
 * the batches.
 */
#include "engine/draw/model_batcher.h"

#include <algorithm>
#include <cassert>
#include <thread>
#include <tuple>
#include <utility>

#include "engine/draw/model_renderer.h"
#include "engine/modelling/model.h"
#include "engine/motion/animator.h"

namespace cove {
namespace {

/// Clips may move parts out of the bounds that the mesh has at rest.
constexpr float kRoomForClips = 1.25F;
/// Except in a close-up, small models cast the shadow of a coarse copy, since there are hundreds of them.
constexpr float kLargestCloseUp = 20;
constexpr float kLargestSmallModel = 9;
/// A batch of this many models or fewer shares a call with others, unless its mesh is large.
constexpr std::size_t kMostModelsSharing = 4;
constexpr std::size_t kLargestSharedMesh = 4096 * 3;
/// Enough to be worth handing to a helper.
constexpr std::size_t kPosingsPerItem = 16;
/// Besides the thread that builds the list, which shares the work too once it is done with its own.
constexpr unsigned kMostHelpers = 3;

// Leaves one thread to the caller: two hardware threads give one helper, four or more give three.
// A count of 0, which means unknown, is treated as two.
unsigned Helpers() { return std::min(kMostHelpers, std::max(std::thread::hardware_concurrency(), 2U) - 1); }

float LargestScale(const Pose& pose) {
  const Vec3 scale = glm::abs(pose.scale);
  return std::max({scale.x, scale.y, scale.z});
}

// See-through is asked first, so see-through water goes last with the other see-through batches.
int Layer(const ModelBatch* batch) {
  if (batch->look.seeThrough) return 2;
  return batch->look.shader == Shader::Water ? 1 : 0;
}

bool IsFewOfAKind(const ModelBatch* batch) {
  return Layer(batch) == 0 && batch->ModelCount() <= kMostModelsSharing &&
         batch->look.mesh->indices.size() <= kLargestSharedMesh;
}

/// Those that share calls first, by shader and winding; then the others by layer.
std::tuple<int, Shader, bool> DrawingOrder(const ModelBatch* batch) {
  if (IsFewOfAKind(batch)) return {0, batch->look.shader, batch->look.mirrored};
  // Batches of one layer compare equal here, so the stable sort keeps them in the order in which
  // their looks first came up.
  return {1 + Layer(batch), Shader::Lit, false};
}

}  // namespace

ModelBatcher::ModelBatcher() : _crew(Helpers()) {}

void ModelBatcher::Begin(const View& view, Vec3 towardsSun) {
  _frustum = Frustum(view.Matrix());
  // The way light travels while it falls by one unit, so a height times this leads to the shadow
  // on the ground. The sun must not be at the horizon, where y is 0.
  _shadowStep = -towardsSun / towardsSun.y;
  _sharedTexture = &Material::Shared().MainTexture();
  _isCloseUp = view.HalfHeightAt(view.eye.y) <= kLargestCloseUp;
  _pixelsPerUnit = DetailStep(view.screenSize.y / (2 * view.HalfHeightAt(view.eye.y)));
  // The batches themselves stay, so that their rows keep their memory; those from `_used` on are
  // leftovers until a new look claims them.
  _used = 0;
  _batchOf.clear();
  _smallCasters.positions.clear();
  _smallCasters.indices.clear();
  _posings.clear();
  _placings.clear();
  _posingsStarted = 0;
}

void ModelBatcher::Add(const ModelRenderer& renderer) {
  const Mesh& mesh = renderer.GetModel()->GetMesh();
  const Shader shader = renderer.GetShader();
  const ModelBatch::Look look{.mesh = &mesh,
                              .texture = &renderer.MainTexture(),
                              .shader = shader,
                              .water = shader == Shader::Water ? &renderer.Water() : nullptr,
                              .castsShadow = shader == Shader::Lit && renderer.CastsShadow()};
  // Lets `CoarseCopyOf` pass over the size limit for this renderer. It is reset below, because the
  // other `Add` methods do not set it.
  _isPassing = renderer.IsStatic();
  OpenPosing(renderer.GetAnimator(), mesh);
  for (const ModelCopy& copy : renderer.Copies()) {
    const Pose pose = renderer.GetObject().WorldPose().Apply(copy.pose);
    if (!Shows(mesh, pose, look.castsShadow)) continue;
    ModelBatch::Look detailed = look;
    // A copy scaled to twice the size covers twice the pixels per unit of its mesh, so the scale
    // counts towards the detail chosen.
    if (shader != Shader::Water) detailed.mesh = &_details.For(mesh, _pixelsPerUnit * LargestScale(pose));
    Put(detailed, pose, renderer.Tint() * copy.tint);
  }
  _isPassing = false;
  ClosePosing();
}

void ModelBatcher::Add(const Mesh& mesh, const Pose& pose, Color tint, Shader shader) {
  if (!Shows(mesh, pose, false)) return;
  OpenPosing(nullptr, mesh);
  Put({.mesh = &mesh, .texture = _sharedTexture, .shader = shader}, pose, tint);
  ClosePosing();
}

void ModelBatcher::Add(const SceneryPiece& piece) {
  if (!Shows(*piece.mesh, piece.pose, false)) return;
  OpenPosing(nullptr, *piece.mesh);
  Put({.mesh = &_details.For(*piece.mesh, _pixelsPerUnit * LargestScale(piece.pose)), .texture = piece.texture},
      piece.pose, piece.tint);
  ClosePosing();
}

void ModelBatcher::OpenPosing(const Animator* animator, const Mesh& mesh) {
  _posings.push_back({.animator = animator, .mesh = &mesh, .firstPlacing = _placings.size()});
}

// A posing whose copies were all left out is dropped, so that no pose is filled for it.
void ModelBatcher::ClosePosing() {
  Posing& posing = _posings.back();
  posing.placings = _placings.size() - posing.firstPlacing;
  if (posing.placings == 0) _posings.pop_back();
}

void ModelBatcher::StartPosing() {
  assert(!_isPosing);
  _isPosing = true;
  _posingsStarted = _posings.size();
  // Rounded up: 40 posings make three items, the last of which holds 8.
  const std::size_t items = (_posingsStarted + kPosingsPerItem - 1) / kPosingsPerItem;
  _crew.Start(items, [this](std::size_t item) {
    const std::size_t first = item * kPosingsPerItem;
    const std::size_t end = std::min(first + kPosingsPerItem, _posingsStarted);
    for (std::size_t i = first; i < end; ++i) WorkOut(_posings[i]);
  });
}

void ModelBatcher::WorkOut(const Posing& posing) {
  // Each thread its own, so that posing allocates nothing after the first frames.
  thread_local std::vector<Mat4> parts;
  parts.clear();
  // Without an animator `parts` stays empty, which places the model at rest.
  if (posing.animator != nullptr) posing.animator->FillPose(*posing.mesh, parts);
  for (std::size_t i = posing.firstPlacing; i < posing.firstPlacing + posing.placings; ++i) {
    const Placing& placing = _placings[i];
    if (placing.coarse != nullptr) _smallCasters.Place(placing.casterRoom, *placing.coarse, placing.transform, parts);
    if (placing.batch != kNone) _batches[placing.batch].Write(placing.row, placing.transform, parts, placing.tint);
  }
}

std::size_t ModelBatcher::Finish(std::vector<const ModelBatch*>& batches) {
  if (std::exchange(_isPosing, false)) _crew.Finish();
  // When `StartPosing` was not called, the count is still 0 and this thread works out everything.
  for (std::size_t i = _posingsStarted; i < _posings.size(); ++i) WorkOut(_posings[i]);
  _posingsStarted = _posings.size();
  for (std::size_t i = 0; i < _used; ++i) batches.push_back(&_batches[i]);
  std::ranges::stable_sort(batches, {}, DrawingOrder);
  // Those counted here sort before all others, so their count is also the length of that stretch
  // at the front.
  return static_cast<std::size_t>(std::ranges::count_if(batches, IsFewOfAKind));
}

bool ModelBatcher::MayShow(const Mesh& mesh, const Sphere& places, float largestScale) const {
  // As `Shows` reaches from a place, for a model that casts no shadow of its own.
  const Vec3 middle = (mesh.bounds.min + mesh.bounds.max) / 2.0F;
  // The farthest that a model at scale 1 reaches from its place, whichever way it is turned: out
  // to the middle of its bounds, then half their diagonal with room for clips.
  const float reach = glm::length(middle) + glm::length(mesh.bounds.max - mesh.bounds.min) / 2 * kRoomForClips;
  return _frustum.Touches({places.center, places.radius + largestScale * reach});
}

std::size_t ModelBatcher::LookHash::operator()(const ModelBatch::Look& look) const {
  // The shader's three values fit the two lowest bits, and each flag has a bit of its own above
  // them. A fourth flag would go at bit 5.
  const std::size_t flags = static_cast<std::size_t>(look.shader) | std::size_t{look.castsShadow} << 2 |
                            std::size_t{look.seeThrough} << 3 | std::size_t{look.mirrored} << 4;
  std::size_t hash = std::hash<const void*>{}(look.mesh);
  for (const std::size_t more : {std::hash<const void*>{}(look.texture), std::hash<const void*>{}(look.water), flags}) {
    hash ^= more + 0x9e3779b97f4a7c15ULL + (hash << 6) + (hash >> 2);
  }
  return hash;
}

bool ModelBatcher::Shows(const Mesh& mesh, const Pose& pose, bool castsShadow) const {
  Sphere sphere = Sphere::Around(mesh.bounds, pose);
  if (mesh.indices.empty() || sphere.radius == 0) return false;
  sphere.radius *= kRoomForClips;
  if (castsShadow) {
    // Stretches the sphere to hold the model and its shadow on the ground at height 0. A centre at
    // height 10 moves 5 down along the light, and the radius grows by the length of that move,
    // which covers both ends. At or below the ground nothing changes.
    const Vec3 halfWayToShadow = _shadowStep * std::max(sphere.center.y, 0.0F) / 2.0F;
    sphere = {sphere.center + halfWayToShadow, sphere.radius + glm::length(halfWayToShadow)};
  }
  return _frustum.Touches(sphere);
}

void ModelBatcher::Put(ModelBatch::Look look, const Pose& pose, Color tint) {
  assert(!_isPosing);
  if (tint.a <= 0) return;
  look.seeThrough = tint.a < 1;
  look.castsShadow = look.castsShadow && !look.seeThrough;
  // One or three negative factors turn the winding around; two amount to a rotation and leave it
  // as it is.
  look.mirrored = pose.scale.x * pose.scale.y * pose.scale.z < 0;

  Placing& placing = _placings.emplace_back(
      Placing{.transform = pose.Matrix(), .tint = tint, .batch = kNone, .row = 0, .coarse = nullptr, .casterRoom = {}});
  if (const Mesh* coarse = look.castsShadow ? CoarseCopyOf(*look.mesh, pose) : nullptr) {
    placing.coarse = coarse;
    placing.casterRoom = _smallCasters.Reserve(*coarse);
    // The coarse copy casts the shadow now, so the batch must not cast a second one.
    look.castsShadow = false;
    // The shadow may reach into view while the model itself does not. The placing then keeps
    // `kNone` as its batch, and `WorkOut` writes just the caster.
    if (!Shows(*look.mesh, pose, false)) return;
  }

  const auto [found, isNew] = _batchOf.try_emplace(look, _used);
  const std::size_t index = found->second;
  if (isNew) {
    // Grows the list by one when no leftover batch is free, and never shrinks it.
    _batches.resize(std::max(_batches.size(), ++_used));
    _batches[index].look = look;
    _batches[index].rows.clear();
  }
  placing.batch = index;
  // Kept as an offset, since later models of this look may move the rows.
  placing.row = _batches[index].Reserve();
}

const Mesh* ModelBatcher::CoarseCopyOf(const Mesh& mesh, const Pose& pose) {
  const Vec3 size = mesh.bounds.max - mesh.bounds.min;
  // Measures the diagonal after scaling: a cube of side 4 has about 6.9 and counts as small, but
  // at scale 1.5 it has about 10.4 and does not.
  if (_isCloseUp || (!_isPassing && glm::length(size * pose.scale) > kLargestSmallModel)) return nullptr;
  // Until its coarse copy is ready, the model casts a shadow of its own.
  return _details.CasterFor(mesh);
}

}  // namespace cove
