#pragma once

#include <vector>

#include "engine/scene/component.h"

namespace cove {

class Model;
class ModelRenderer;
class WaypointGraph;
struct PathConnection;
struct PathNode;

/// Draws the remaining path of every mover in `debugMode` and, while it is switched on, every waypoint graph.
class GraphView final : public Component {
 public:
  void Toggle() { _showsGraphs = !_showsGraphs; }

  void Describe(Fields& fields) override;
  void Offer(Operations& operations) override;

 private:
  void OnFrame() override;

  void DrawGraph(const WaypointGraph& graph);
  void DrawConnection(const WaypointGraph& graph, const PathNode& from, const PathConnection& connection);
  void DrawPaths();

  void DrawBall(Vec3 position, float diameter, Color color);
  void DrawLine(Vec3 from, Vec3 to, Color color);
  void Draw(const Model* model, Pose pose, Color color);

  /// One unit across.
  const Model* _ball = nullptr;
  /// One unit long, along +z.
  const Model* _line = nullptr;
  bool _showsGraphs = false;
  /// Handed out afresh in every frame; those beyond `_usedMarks` are hidden.
  std::vector<Handle<ModelRenderer>> _marks;
  std::size_t _usedMarks = 0;
};

}  // namespace cove
