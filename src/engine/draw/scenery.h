#pragma once

#include <cstdint>
#include <future>
#include <map>
#include <memory>
#include <span>
#include <vector>

#include "engine/core/handle.h"
#include "engine/draw/scenery_mesh.h"
#include "engine/draw/view.h"

namespace cove {

class ModelRenderer;

/// What stands still, merged into strips that run along z. Of each strip only the stretch in view is drawn, and of that
/// only the faces that look towards the camera. A strip is merged on a thread of its own as soon as it is sorted, and
/// again when it changes, so that one which comes into view later is ready by then.
class Scenery {
 public:
  /// Takes the static renderers of a frame. True when the shadows that they cast have changed.
  bool Update(std::span<const ModelRenderer* const> renderers, const View& view, Vec3 towardsSun);
  /// Near ones first. Where a strip is being merged again after a change, its pieces in view are added to `standIns`
  /// instead, to be drawn as models until it is ready; without `standIns` it is waited for.
  void AddVisible(const View& view, std::vector<SceneryRun>& runs,
                  std::vector<const SceneryPiece*>* standIns = nullptr);
  /// Waits for any strip that casts shadows and is being merged.
  void AddCasters(const Frustum& sunView, std::vector<SceneryRun>& runs);
  /// True while a strip that casts shadows in the sun's view is being merged, so that listing them would wait for it.
  bool IsMergingCasters(const Frustum& sunView) const;
  void WaitForMerges();

 private:
  /// Enough to tell that a renderer shows what it showed before.
  struct Stamp {
    friend bool operator==(const Stamp&, const Stamp&) = default;

    LifeId renderer;
    std::uint32_t pose;
    std::uint32_t look;
    const Texture* texture;
  };
  struct StripKey {
    friend auto operator<=>(const StripKey&, const StripKey&) = default;

    /// What casts no shadow lies flat and is mostly hidden, so it comes last.
    bool isFlat;
    int index;
  };
  struct Strip {
    std::vector<SceneryPiece> pieces;
    std::vector<Sphere> spheres;
    /// Around each `kGroupSize` neighbouring spheres, so that a stretch out of view is passed over at once.
    std::vector<Sphere> groups;
    std::shared_ptr<const SceneryMesh> mesh;
    /// While the strip is merged again after a change: what it was merged from before, which is partly copied. Its
    /// pieces stand in for it meanwhile.
    std::shared_ptr<const SceneryMesh> earlier;
    std::vector<SceneryPiece> earlierPieces;
    /// From when it is sorted until it is first drawn, unless it has been merged already.
    std::future<std::shared_ptr<const SceneryMesh>> merging;
  };
  /// The pieces that a renderer made at the last sort, where they are among `_madePieces`.
  struct Made {
    Stamp stamp;
    bool isFlat;
    std::uint32_t first;
    std::uint32_t count;
  };
  enum class Faces { Front, All, Sunlit };
  static constexpr std::size_t kGroupSize = 16;

  /// Sorts the pieces into strips again, given the renderers' stamps. Only the strips where a piece came, went or
  /// changed are sorted anew, and only the pieces of renderers whose stamps changed are made again.
  bool Sort(std::span<const ModelRenderer* const> renderers);
  /// Lets another thread merge a strip that has no mesh.
  void StartMerging(Strip& strip) const;
  /// Its mesh, which it waits for if need be.
  static const SceneryMesh& MeshOf(Strip& strip);
  static bool IsBeingMerged(const Strip& strip);
  /// The pieces in view go to `standIns` where there are some and the strip is being merged again.
  void AddRuns(Strip& strip, const Frustum& frustum, Faces faces, std::vector<SceneryRun>& runs,
               std::vector<const SceneryPiece*>* standIns = nullptr) const;

  std::vector<Stamp> _stamps;
  /// By renderer.
  std::vector<Made> _made;
  std::vector<SceneryPiece> _madePieces;
  /// Merges that a later change has made useless, until they are done: a thread of `std::async` is waited for when
  /// its future goes.
  std::vector<std::future<std::shared_ptr<const SceneryMesh>>> _unfinished;
  std::map<StripKey, Strip> _strips;
  /// The one that the strips are merged for, and the one of the frame before.
  Vec3 _lineOfSight{0};
  Vec3 _lastLineOfSight{0};
  Vec3 _towardsSun{0};
};

}  // namespace cove
