#pragma once

#include <array>
#include <cstdint>
#include <vector>

#include "engine/draw/draw_list.h"
#include "platform/gl/atlas.h"

namespace cove {

/// Draws the overlay: one call for all quads between two groups of models.
class OverlayPass {
 public:
  explicit OverlayPass(MeshStore& meshes);

  /// Finds the pictures that the list needs, and begins to make those that the atlas lacks. It may leave another
  /// framebuffer bound.
  void Prepare(const DrawList& list);
  /// Puts in what `Prepare` began, best once the driver has been sent other work to do meanwhile, and makes the
  /// overlay's triangles. It may leave another framebuffer bound, and another viewport.
  void Finish(const DrawList& list);
  /// What was prepared, into the bound framebuffer.
  void Draw(Vec2 screenSize, DrawStats& stats);
  void Rehearse() { _studio.Rehearse(); }

 private:
  struct Vertex {
    Vec2 position;
    Vec2 atlasPoint;
    Color color;
    /// For a distance field, the factor and offset that give coverage; else 0.
    Vec2 ramp;
    ScreenRect clip;
  };
  /// Quads, and then models over them.
  struct Layer {
    std::size_t quadCount = 0;
    std::vector<ModelBatch> models;
    ScreenRect modelClip;
  };

  /// False when the atlas was too full for a picture. What it lacks is drawn at once.
  bool GatherAtOnce(const DrawList& list);
  /// Leaves to `later`, where it is given, the pictures that the atlas lacks from the first new drawing from SVG on.
  bool Gather(const DrawList& list, std::vector<Atlas::Wanted>* later);
  void AddQuad(const OverlayQuad& quad, const Atlas::Place& place);
  void AddModel(const OverlayModel& model, const Texture& texture);
  void DrawModels(const Layer& layer, Vec2 screenSize, DrawStats& stats);

  Studio _studio;
  Atlas _atlas;
  GlProgram _program;
  GlVertexArray _layout;
  GlBuffer _vertexBuffer;
  GlBuffer _indexBuffer;
  std::vector<Vertex> _vertices;
  std::vector<std::uint32_t> _indices;
  std::vector<Layer> _layers;
  std::vector<Atlas::Wanted> _wanted;
  /// Whether `Prepare` found every picture, or left some to be drawn.
  bool _isFound = false;
};

}  // namespace cove
