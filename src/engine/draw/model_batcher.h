#pragma once

#include <limits>
#include <unordered_map>
#include <vector>

#include "engine/core/work_crew.h"
#include "engine/draw/detail_mesh.h"
#include "engine/draw/model_batch.h"
#include "engine/draw/model_sink.h"
#include "engine/draw/scenery_mesh.h"
#include "engine/draw/view.h"

namespace cove {

class Animator;
class ModelRenderer;

/// Sorts the moving models of one frame into batches, leaving out those of which neither body nor shadow is in view.
/// Adding a model sets room aside for its matrices and shadow; they are worked out later, on helper threads while
/// the caller does other work (`StartPosing`), or by `Finish`.
class ModelBatcher final : public ModelSink {
 public:
  ModelBatcher();

  void Begin(const View& view, Vec3 towardsSun);
  void Add(const ModelRenderer& renderer);
  void Add(const Mesh& mesh, const Pose& pose, Color tint, Shader shader) override;
  /// Scenery that stands in for its strip while that is merged; its shadow is among the still ones.
  void Add(const SceneryPiece& piece);
  bool MayShow(const Mesh& mesh, const Sphere& places, float largestScale) const override;
  /// Has helpers work out the models added so far. Until `Finish` nothing more may be added, and of the animators,
  /// clips and meshes of those models nothing may change.
  void StartPosing();
  /// Once the models are worked out: in the order of drawing; good until the next `Begin`. Those of few models come
  /// first, by shader and winding, so that each such group can share a call (`DrawList::fewOfAKind`); gives how many
  /// there are.
  std::size_t Finish(std::vector<const ModelBatch*>& batches);
  const SmallCasters& GetSmallCasters() const { return _smallCasters; }
  /// Until the coarser copies asked for so far are ready.
  void WaitForDetail() { _details.Wait(); }

 private:
  static constexpr std::size_t kNone = std::numeric_limits<std::size_t>::max();

  /// One model, placed in room set aside for it.
  struct Placing {
    Mat4 transform;
    Color tint;
    /// Or `kNone` where only its shadow shows.
    std::size_t batch;
    std::size_t row;
    /// What casts its shadow among the small casters; null for none.
    const Mesh* coarse;
    SmallCasters::Room casterRoom;
  };
  /// The models of one renderer, which share the pose of its animator.
  struct Posing {
    const Animator* animator;
    const Mesh* mesh;
    std::size_t firstPlacing;
    std::size_t placings;
  };

  bool Shows(const Mesh& mesh, const Pose& pose, bool castsShadow) const;
  /// The models put between the two share the animator's pose; a posing with none is dropped.
  void OpenPosing(const Animator* animator, const Mesh& mesh);
  void ClosePosing();
  void Put(ModelBatch::Look look, const Pose& pose, Color tint);
  void WorkOut(const Posing& posing);
  /// What casts the shadow of a small model; null for one that casts its own.
  const Mesh* CoarseCopyOf(const Mesh& mesh, const Pose& pose);

  Frustum _frustum{Mat4{1}};
  /// From a point one unit above the ground to its shadow.
  Vec3 _shadowStep{0};
  bool _isCloseUp = false;
  /// Adding scenery that moves for a moment, as it pops in or out, which casts the shadow of a coarse copy whatever
  /// its size.
  bool _isPassing = false;
  /// On screen, at the zoom's detail step.
  float _pixelsPerUnit = 1;
  const Texture* _sharedTexture = nullptr;
  struct LookHash {
    std::size_t operator()(const ModelBatch::Look& look) const;
  };

  /// The first `_used` are this frame's; the others keep their memory for later frames.
  std::vector<ModelBatch> _batches;
  std::size_t _used = 0;
  /// Where this frame's batch of each look is.
  std::unordered_map<ModelBatch::Look, std::size_t, LookHash> _batchOf;
  SmallCasters _smallCasters;
  std::vector<Posing> _posings;
  std::vector<Placing> _placings;
  /// The posings handed to the helpers.
  std::size_t _posingsStarted = 0;
  bool _isPosing = false;
  DetailLevels _details;
  WorkCrew _crew;
};

}  // namespace cove
