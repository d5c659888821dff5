#pragma once

#include <array>
#include <map>
#include <memory>
#include <optional>

#include "engine/draw/draw_list.h"
#include "platform/gl/mesh_store.h"

namespace cove {

/// Gives a program with the lit vertex stage its light.
void SetLight(const GlProgram& program, const Light& light);

/// Draws the world of a draw list: first its shadows, then what the camera sees.
class WorldPass {
 public:
  /// Soft edges cost four lookups for each pixel in place of one.
  enum class ShadowEdges { Plain, Soft };

  /// Where it `handsOverScenery`, the scenery is handed to the driver once it is sent, so that a rasteriser of several
  /// threads fills its pixels while the models are sent; otherwise they would wait for the whole pass. Only for drawing
  /// in software: a tiler would store and load its tiles once more.
  explicit WorldPass(MeshStore& meshes, bool handsOverScenery = false);

  /// Does nothing while the list's still shadows are those that it has kept. Others it draws a share at a time,
  /// keeping the old ones in use until they are done, unless they are urgent or wanted `atOnce`.
  void DrawStillShadows(const DrawList& list, bool atOnce, DrawStats& stats);
  /// Takes the list's models, and adds their shadows to the still ones.
  void DrawMovingShadows(const DrawList& list, DrawStats& stats);
  /// Into the bound framebuffer, after the shadows.
  void Draw(const DrawList& list, ShadowEdges edges, DrawStats& stats);

 private:
  struct ShadowMap {
    ShadowMap();

    GlTexture depths;
    GlFramebuffer framebuffer;
  };

  struct Programs {
    explicit Programs(std::string_view sunlight);

    GlProgram scenery;
    GlProgram model;
    GlProgram water;
  };

  /// Those that are drawn over several frames.
  struct Renewal {
    std::shared_ptr<const StillShadows> shadows;
    /// Where casters are drawn, in texels (x, y, width and height), one area after another, and which.
    struct Area {
      glm::ivec4 texels;
      const std::vector<SceneryRun>* casters;
    };
    std::vector<Area> areas;
    /// Taken over from the map in use, all but what is left open.
    bool isShifted = false;
    std::size_t area = 0;
    /// In that area.
    std::size_t run = 0;
    /// Of that run.
    std::uint32_t drawnIndices = 0;
  };

  void UseInView(const GlProgram& program, const DrawList& list) const;
  void DrawModels(const DrawList& list, const Programs& programs, DrawStats& stats);
  /// Into `map`, which holds `before`, the casters of `after` that it lacks, unless the sun's view has moved or they
  /// have more indices than `mostIndices`. Gives the indices drawn.
  std::size_t DrawAdded(const StillShadows& before, const StillShadows& after, const ShadowMap& map,
                        std::size_t mostIndices, DrawStats& stats);
  /// At most `left` indices, which it takes from there. False when there is more to draw.
  bool DrawShare(Renewal& renewal, std::size_t& left, DrawStats& stats);
  /// Of the latest shadows, into the map not in use: cleared, or shifted from the one in use where it `shifts` and can.
  Renewal BeginRenewal(bool shifts);
  /// Puts the renewed map in use.
  void Swap();

  MeshStore& _meshes;
  bool _handsOverScenery;
  PoseTable _poses;
  GlProgram _sceneryDepth;
  GlProgram _modelDepth;
  std::map<ShadowEdges, Programs> _programs;
  /// One of the still ones is in use while the other is drawn.
  std::array<ShadowMap, 2> _stillShadows;
  std::size_t _shownMap = 0;
  ShadowMap _allShadows;
  /// Those in use, and the last that a list brought.
  std::shared_ptr<const StillShadows> _shown;
  std::shared_ptr<const StillShadows> _latest;
  std::optional<Renewal> _renewal;
};

}  // namespace cove
