#pragma once

#include <cstdint>
#include <memory>
#include <vector>

#include "engine/draw/light.h"
#include "engine/draw/model_batch.h"
#include "engine/draw/overlay.h"
#include "engine/draw/scenery_mesh.h"
#include "engine/draw/view.h"

namespace cove {

class Object;

/// The shadows of what stands still, in and around the view. A renderer keeps them until it is given others.
struct StillShadows {
  /// From the world to the clip space of the sun's view.
  Mat4 toClip{1};
  std::vector<SceneryRun> casters;
  /// False while the shadows kept before still serve the view, so that these may be drawn over a few frames.
  bool isUrgent = true;
  /// How often the casters had changed before these. Where two maps of the same count overlap, they hold the same.
  std::uint64_t casterChanges = 0;
  /// Where the map is no more than shifted from that of the shadows before, `shiftedFrom`: what it shows that that one
  /// did not, in texels (x, y, width and height), and the casters there.
  struct Opening {
    glm::ivec4 texels;
    std::vector<SceneryRun> casters;
  };
  Mat4 shiftedFrom{0};
  std::vector<Opening> openings;
};

/// All that a renderer needs for one frame.
struct DrawList {
  View view;
  Color background;
  Light light;
  /// Moves the wind and the water, and starts again from 0 after `kWeatherPeriod`.
  float weatherSeconds = 0;
  std::vector<SceneryRun> scenery;
  /// Solid ones first, then water, then the see-through. The first `fewOfAKind` are solid batches of a few models
  /// each, sorted by shader and winding, and all those of one shader and winding share a call.
  std::vector<const ModelBatch*> models;
  std::size_t fewOfAKind = 0;
  /// The shadows of the batches that cast none themselves.
  const SmallCasters* smallCasters = nullptr;
  /// Null when no world is shown.
  std::shared_ptr<const StillShadows> shadows;
  Overlay overlay;
  /// Paints the models and portraits of the overlay.
  const Texture* overlayTexture = nullptr;
};

inline constexpr double kWeatherPeriod = 3600;

/// Makes draw lists, and keeps from one to the next what has not changed. It changes nothing in the game.
class DrawListBuilder {
 public:
  DrawListBuilder();
  ~DrawListBuilder();

  /// The world through the main camera, and the canvases over it. The list is good until the next call or frame.
  const DrawList& Build();
  /// That object and its children alone, on a lawn, filling the screen as seen from the park camera's side.
  const DrawList& BuildPreview(const Object& subject);
  /// Until the coarser copies of the meshes of the lists so far are ready, so that a picture shows what play shows.
  void WaitForDetail();

 private:
  class Stage;
  std::unique_ptr<Stage> _stage;
};

}  // namespace cove
