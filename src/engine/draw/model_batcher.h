#pragma once

#include <unordered_map>
#include <vector>

#include "engine/draw/detail_mesh.h"
#include "engine/draw/model_batch.h"
#include "engine/draw/model_sink.h"
#include "engine/draw/view.h"

namespace cove {

class ModelRenderer;

/// Sorts the moving models of one frame into batches, leaving out those of which neither body nor shadow is in view.
class ModelBatcher final : public ModelSink {
 public:
  void Begin(const View& view, Vec3 towardsSun);
  void Add(const ModelRenderer& renderer);
  void Add(const Mesh& mesh, const Pose& pose, Color tint, Shader shader) override;
  bool MayShow(const Mesh& mesh, const Sphere& places, float largestScale) const override;
  /// In the order of drawing; good until the next `Begin`. Those of few models come first, by shader and winding, so
  /// that each such group can share a call (`DrawList::fewOfAKind`); gives how many there are.
  std::size_t Finish(std::vector<const ModelBatch*>& batches);
  const SmallCasters& GetSmallCasters() const { return _smallCasters; }
  /// Until the coarser copies asked for so far are ready.
  void WaitForDetail() { _details.Wait(); }

 private:
  bool Shows(const Mesh& mesh, const Pose& pose, bool castsShadow) const;
  void Put(ModelBatch::Look look, const Pose& pose, std::span<const Mat4> parts, Color tint);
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
  std::vector<Mat4> _parts;
  std::unordered_map<const Mesh*, Mesh> _coarseMeshes;
  DetailLevels _details;
};

}  // namespace cove
