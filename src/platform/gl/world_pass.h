#pragma once

#include <map>
#include <memory>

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

  explicit WorldPass(MeshStore& meshes);

  /// Does nothing while the list's still shadows are those that it has kept.
  void DrawStillShadows(const DrawList& list, DrawStats& stats);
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

  void DrawModels(const DrawList& list, const Programs& programs, DrawStats& stats);

  MeshStore& _meshes;
  PoseTable _poses;
  GlProgram _sceneryDepth;
  GlProgram _modelDepth;
  std::map<ShadowEdges, Programs> _programs;
  ShadowMap _stillShadows;
  ShadowMap _allShadows;
  std::weak_ptr<const StillShadows> _kept;
};

}  // namespace cove
