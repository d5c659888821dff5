/*
 * Checks route finding on small graphs described in Lua: which way is chosen, which points it
 * passes, when answers arrive and which descriptions are refused. Diamond writes a module holding
 * four fixed nodes plus the lines of the test, and Start builds the scene from it. Requests go to
 * the shared WaypointGraph::instance, which queues them and answers through a callback in a later
 * frame. A test therefore has to run frames before it looks at a result, as Search does.
 */
#include "park/graph/waypoint_graph.h"

#include "engine/core/clock.h"
#include "park/graph/graph_markers.h"
#include "park/register.h"
#include "support/engine_test.h"

namespace cove {
namespace {

using testing::ElementsAre;
using testing::HasSubstr;
using testing::IsEmpty;

class GraphTest : public EngineTest {
 protected:
  // The scenes name park components, which have to be registered before the first Start.
  GraphTest() { RegisterPark(registry); }

  /// `description` fills the graph `g`, in which a, b, c and d are the nodes 1 to 4 at the corners of a diamond.
  std::string Diamond(std::string_view description, std::string_view objects = "g:object 'Graph'") {
    // The doubled braces come out of fmt::format as single Lua braces. The two plain pairs take
    // the lines and the closing object call, in that order, since objects must come after the
    // nodes.
    files["lib/diamond.lua"] = fmt::format(R"(
      local g = require('lib.graph').new()
      g:node('a', {{ 0, 0, 0 }}) g:node('b', {{ 5, 0, 5 }}) g:node('c', {{ 5, 0, -5 }}) g:node('d', {{ 10, 0, 0 }})
      {} return {})",
                                           description, objects);
    return "(require 'lib.diamond')";
  }

  // Copies the path inside the callback, which has to run during Frames() because it writes to a
  // local. An empty result means that no way was found.
  std::vector<Waypoint> Search(Vec3 from, Vec3 to, bool clamp = true) {
    std::vector<Waypoint> answer;
    WaypointGraph::instance->PathFindWithPos(
        from, to, Owner::None(), [&](Path path) { answer.assign(path.begin(), path.end()); }, clamp);
    Frames();
    return answer;
  }

  static constexpr Vec3 kA{0, 0, 0}, kB{5, 0, 5}, kC{5, 0, -5}, kD{10, 0, 0};
};

// Both sides of the diamond are 14.14 long, so the line drawn first wins the tie. A higher weight
// makes a stretch cheaper, and a waypoint carries the weight of the stretch leading to it. At
// weight 0.1 even the straight line of 10 loses to the detour. In the case that draws a-b-d twice,
// the second drawing enables it, yet it keeps its place ahead of a-c-d.
TEST_F(GraphTest, TakesTheCheapestWayAndTheEarliestAmongEquals) {
  const std::pair<std::string_view, std::vector<Waypoint>> cases[] = {
      {"g:line{'a','b','d'} g:line{'a','c','d'}", {{kA}, {kB}, {kD}}},
      {"g:line{'a','c','d'} g:line{'a','b','d'}", {{kA}, {kC}, {kD}}},
      {"g:line{'a','b','d'} g:line{'a','c','d', weight=2}", {{kA}, {kC, 2}, {kD, 2}}},
      {"g:line{'a',{0,0,9},'b','d'} g:line{'a','c','d'}", {{kA}, {kC}, {kD}}},
      {"g:line{'a','b','d', disabled=true} g:line{'a','c','d'}", {{kA}, {kC}, {kD}}},
      {"g:line{'a','d', weight=0.1} g:line{'a','b','d'}", {{kA}, {kB}, {kD}}},
      {"g:line{'a','b','d', disabled=true} g:line{'a','c','d'} g:line{'a','b','d'}", {{kA}, {kB}, {kD}}},
      {"g:line{'d','b','a', one_way=true}", {}},
  };
  for (const auto& [lines, path] : cases) {
    Start(Diamond(lines));
    EXPECT_EQ(Search(kA, kD), path) << lines;
  }
}

TEST_F(GraphTest, PassesBendsInTheirOrderAndEndsAtTheExactTarget) {
  Start(Diamond("g:line{'a', {3,0,1}, {7,0,1}, 'd', weight=2}"));
  const Vec3 first{3, 0, 1};
  const Vec3 second{7, 0, 1};
  const Vec3 nearA{-1, 0, 0};
  EXPECT_EQ(Search(kA, kD), (std::vector<Waypoint>{{kA}, {first, 2}, {second, 2}, {kD, 2}}));
  // Walked from d, the same bends come in reverse. Without clamping, the path goes on from node a
  // to the exact target, a stretch of ordinary weight.
  EXPECT_EQ(Search(kD, nearA, false), (std::vector<Waypoint>{{kD}, {second, 2}, {first, 2}, {kA, 2}, {nearA}}));
  // Node a is the nearest to both ends, so no connection is used.
  EXPECT_EQ(Search(kA, nearA, false), (std::vector<Waypoint>{{kA}, {nearA}}));
  // All four nodes are 5 away, and the tie goes to the lowest id. The bends are nearer but do not
  // count as nodes.
  EXPECT_EQ(WaypointGraph::instance->ClosestNodeID({5, 0, 0}), 1);

  // This cuts the sole connection between a and d.
  WaypointGraph::instance->nodes[1].DisableConnection(4);
  EXPECT_THAT(Search(kA, kD), IsEmpty());
}

TEST_F(GraphTest, AnswersOneRequestAFrameAndRestsDuringLongSearches) {
  // The limit caps the work done in a frame, and 0 means no cap. One search then takes 1, 2 or 4
  // frames, and the three requests queue behind one another: with a limit of 1 they are answered
  // at 4, 8 and 12.
  const std::pair<int, std::vector<int>> answerFramesByLimit[] = {{0, {1, 2, 3}}, {2, {2, 4, 6}}, {1, {4, 8, 12}}};
  for (const auto& [limit, expected] : answerFramesByLimit) {
    Start(Diamond("g:line{'a','b','d'}"));
    WaypointGraph::instance->pathfindFrameLimit = limit;
    std::vector<int> frames;
    const auto note = [&, start = Time().Frame()](Path) { frames.push_back(static_cast<int>(Time().Frame() - start)); };
    for (int i = 0; i < 3; ++i) WaypointGraph::FindPath(kA, 4, Owner::None(), note);
    // Has to exceed 12, the latest answer expected.
    Frames(20);
    EXPECT_EQ(frames, expected) << limit;
  }
}

TEST_F(GraphTest, AGraphWithoutItsChildrenSaysSoAndFindsNothing) {
  Start("object 'Graph' { WaypointGraph {}, object 'Nodes' {} }");
  EXPECT_THAT(errors.Lines(), ElementsAre("Missing WaypointGraph child object 'Connections'."));
  EXPECT_THAT(Search(kA, kD), IsEmpty());
}

// The two footpaths run half a unit to either side of the line, so node 4 differs by 1 in z
// between them. The queue nodes, 5 and 6, coincide, which lets guests from both paths use one
// queue.
TEST_F(GraphTest, FootpathsShareTheirIdsAndMeetOnlyInQueues) {
  Start(Diamond("g:line{'a','d'} g:row('queue', {{10,0,2}, {10,0,4}})", "g:footpaths(1)"));
  const WaypointGraph& first = *FindGraph<GuestPath>();
  const WaypointGraph& second = *FindGraph<GuestPathSecond>();
  EXPECT_EQ(first.GetNodePositon(4), Vec3(10, 0, 0.5F));
  EXPECT_EQ(second.GetNodePositon(4), Vec3(10, 0, -0.5F));
  EXPECT_EQ(first.GetNodePositon(6), Vec3(10, 0, 4));
  EXPECT_EQ(second.GetNodePositon(6), Vec3(10, 0, 4));
}

TEST_F(GraphTest, MistakesInADescriptionStopTheStart) {
  // The twin is placed 0.1 from node b, which already counts as the same spot.
  const std::pair<std::string_view, std::string_view> cases[] = {
      {"g:line{'a','nowhere'}", "\"nowhere\" is named but never placed"},
      {"g:node('a', {1,0,1})", "two nodes named \"a\""},
      {"g:node('twin', {5,0,5.1})", "stand on the same spot"},
      {"g:object 'Early' g:node('late', {1,0,1})", "comes after the graph's objects"},
  };
  for (const auto& [description, fault] : cases) EXPECT_THAT(StartFault(Diamond(description)), HasSubstr(fault));
}

}  // namespace
}  // namespace cove
