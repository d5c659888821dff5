/*
 * Draws waypoint graphs and movers' paths out of two models, a ball and a line, and rebuilds the
 * picture in every frame. OnFrame resets the count of used marks, lets DrawGraph and DrawPaths
 * claim marks through Draw, then hides those left over from the frame before. The marks are pooled
 * in `_marks` and reused in order, so a mark has no lasting tie to a node or path.
 */
#include "debug/graph_view.h"

#include <utility>

#include "engine/draw/model_renderer.h"
#include "engine/modelling/model.h"
#include "engine/scene/world.h"
#include "park/graph/waypoint_graph.h"
#include "park/movers/abstract_moving_object.h"

namespace cove {
namespace {

// Draw lifts every mark by this much. Search links and mover paths add it once more, so they lie
// at 0.02, over the graph's own lines at 0.01 between the same nodes.
constexpr Vec3 kAboveGround{0, 0.01F, 0};
/// The two rays of an arrow's head, in degrees from its direction.
constexpr float kBarbAngles[] = {150, 210};
constexpr Color kActiveGreen{0, 1, 0};
constexpr Color kClosedGrey{0.5F, 0.5F, 0.5F};

// The current node is tested first, so it is green whatever its visit state. DrawGraph keeps
// unseen nodes away from here.
Color ColorInSearch(const PathSearch& search, const PathNode& node) {
  if (&node == search.Current()) return kActiveGreen;
  return node.visit == PathNode::Visit::Open ? kWhite : kClosedGrey;
}

}  // namespace

void GraphView::Describe(Fields& fields) {
  fields.Required("ball", _ball);
  fields.Required("line", _line);
}

void GraphView::Offer(Operations& operations) {
  operations("Toggle", [this] { Toggle(); });
}

void GraphView::OnFrame() {
  const std::size_t usedBefore = std::exchange(_usedMarks, 0);
  if (_showsGraphs) {
    for (const WaypointGraph* graph : FindAllByType<WaypointGraph>()) DrawGraph(*graph);
  }
  DrawPaths();
  // Only marks used in the last frame can still be showing: with 10 then and 7 now, marks 7 to 9
  // are hidden.
  for (std::size_t i = _usedMarks; i < usedBefore; ++i) _marks[i]->SetEnabled(false);
}

void GraphView::DrawGraph(const WaypointGraph& graph) {
  const PathSearch* search = graph.WatchedSearch();
  for (const PathNode& node : graph.nodes.All()) {
    const bool isSearched = search != nullptr && node.visit != PathNode::Visit::Unseen;
    const Color color = isSearched ? ColorInSearch(*search, node) : graph.nodeColor;
    DrawBall(node.position, graph.nodeSize, color);
    if (isSearched && node.parentNodeID != PathNode::kNone) {
      DrawLine(node.position + kAboveGround, graph.GetNodePositon(node.parentNodeID) + kAboveGround, color);
    }
    for (const PathConnection& connection : node.connections) {
      if (!connection.disabled) DrawConnection(graph, node, connection);
    }
  }
}

void GraphView::DrawConnection(const WaypointGraph& graph, const PathNode& from, const PathConnection& connection) {
  const PathNode& to = graph.nodes[connection.connectedNodeID];
  // With no connection back, the line gets an arrowhead. A two-way connection is drawn once from
  // each end, without one.
  const bool isOneWay = to.ConnectionTo(from.nodeID) == nullptr;
  Vec3 start = from.position;
  const auto drawOnTo = [&](Vec3 end) {
    DrawLine(start, end, graph.nodeColor);
    if (isOneWay) {
      const Vec3 middle = (start + end) / 2.0F;
      for (const float angle : kBarbAngles) {
        // The turn by 150 or 210 degrees happens in the arrow's own frame, so each barb points
        // backwards, 30 degrees to either side of the line.
        const Vec3 barb = LookRotation(end - start) * FromEuler({0, angle, 0}) * Vec3(0, 0, graph.nodeSize / 2);
        DrawLine(middle, middle + barb, graph.nodeColor);
      }
    }
    // The next stretch begins where this one ended, so each stretch between bends gets its own
    // arrowhead.
    start = end;
  };
  for (const Vec3& bend : connection.subnodes) {
    DrawBall(bend, graph.subnodeSize, graph.subnodeColor);
    drawOnTo(bend);
  }
  drawOnTo(to.position);
}

void GraphView::DrawPaths() {
  for (const AbstractMovingObject* mover : FindAllByType<AbstractMovingObject>()) {
    if (!mover->debugMode) continue;
    Vec3 start = mover->Position();
    for (const Waypoint& waypoint : mover->RemainingWaypoints()) {
      DrawLine(start + kAboveGround, waypoint.position + kAboveGround, kActiveGreen);
      start = waypoint.position;
    }
  }
}

void GraphView::DrawBall(Vec3 position, float diameter, Color color) {
  Draw(_ball, {.position = position, .scale = Vec3(diameter)}, color);
}

void GraphView::DrawLine(Vec3 from, Vec3 to, Color color) {
  // The model's length of one unit is stretched along z only, which keeps the thickness. Equal
  // ends are skipped, as they give LookRotation no direction.
  if (from != to) Draw(_line, {from, LookRotation(to - from), {1, 1, glm::distance(from, to)}}, color);
}

void GraphView::Draw(const Model* model, Pose pose, Color color) {
  // The pool grows only when every mark is taken, so it settles at the largest number a frame has
  // needed.
  if (_usedMarks == _marks.size()) _marks.emplace_back(&TheWorld().Create("Graph mark").Add<ModelRenderer>());
  ModelRenderer& mark = *_marks[_usedMarks++];
  pose.position += kAboveGround;
  mark.GetObject().SetLocalPose(pose);
  mark.SetModel(model);
  mark.SetTint(color);
  mark.SetEnabled(true);
}

}  // namespace cove
