/*
 * Counts the enabled marks of a given tint to learn what a GraphView and a walker in debug mode
 * are drawing. The fixture builds a small graph, a view and a walker from Lua. The tests toggle
 * the view, search or walk, let frames pass and count again.
 */
#include "debug/graph_view.h"

#include <algorithm>

#include "debug/register.h"
#include "engine/draw/model_renderer.h"
#include "park/graph/waypoint_graph.h"
#include "park/movers/walkers.h"
#include "park/register.h"
#include "support/engine_test.h"

namespace cove {
namespace {

class GraphViewTest : public EngineTest {
 protected:
  GraphViewTest() {
    RegisterPark(registry);
    RegisterDebug(registry);
    files["models/mark.lua"] = "return Model { box { size = { 1, 1, 1 }, paint = 'ffffff' } }";
    files["lib/way.lua"] = R"(
      local way = require('lib.graph').new()
      way:node('a', { 0, 0, 0 }) way:node('b', { 20, 0, 0 })
      way:line { 'a', { 10, 0, 5 }, 'b', one_way = true }
      return way:object 'Graph')";
    Start(R"((require 'lib.way'), object 'View' { GraphView { ball = 'mark', line = 'mark' } },
             object 'Walker' { NPC { graph = 'Graph', MAX_SPEED = 1, debugMode = true } })");
  }

  static auto Marks(Color color) {
    return std::ranges::count_if(FindAllByType<ModelRenderer>(), [color](const ModelRenderer* mark) {
      return mark->IsEnabled() && mark->Tint() == color;
    });
  }

  static constexpr Color kGreen{0, 1, 0};
};

TEST_F(GraphViewTest, DrawsNodesBendsArrowsAndAWatchedSearchWhileItIsOn) {
  auto& graph = Named<WaypointGraph>("Graph");
  Named<GraphView>("View").Toggle();
  Frames(2);
  // A stretch is one line mark plus its two barbs, which gives 2 + 2 * 3 = 8. The bend has a tint
  // of its own and is counted apart.
  EXPECT_EQ(Marks(graph.nodeColor), 2 + 2 * 3) << "two nodes, and two stretches with two barbs each";
  EXPECT_EQ(Marks(graph.subnodeColor), 1);

  graph.PathFind({0, 0, 0}, 2, &graph, [](Path) {}, false, true);
  Frames(3);
  EXPECT_EQ(Marks(kGreen), 1);
  EXPECT_EQ(Marks(kWhite), 2) << "the open node and the line to its parent";

  Named<GraphView>("View").Toggle();
  Frames();
  EXPECT_EQ(Marks(graph.nodeColor) + Marks(kGreen) + Marks(kWhite), 0);
}

TEST_F(GraphViewTest, DrawsAMoversPathUntilItStands) {
  Named<NPC>("Walker").GotoPoint(2);
  Wait(1);
  EXPECT_EQ(Marks(kGreen), 2);
  // Each stretch is about 11.2 long, so at a speed of 1 the whole way takes some 22.4 s and the
  // walker has arrived by now.
  Wait(30);
  EXPECT_EQ(Marks(kGreen), 0);
}

}  // namespace
}  // namespace cove
