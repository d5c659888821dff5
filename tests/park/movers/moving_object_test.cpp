/*
 * Follows one walker along a straight street and checks its speed, the order in which walks are
 * carried out and the fate of their callbacks. GotoPoint asks the graph for a path that arrives in
 * a later frame, so a new order or a stop can come before the answer. Note turns arrivals into a
 * short text such as "f3", meaning that callback f ran at node 3. The last test builds a scene of
 * its own.
 */
#include "park/movers/random_graph_walk.h"
#include "park/movers/walkers.h"
#include "park/register.h"
#include "support/engine_test.h"

namespace cove {
namespace {

/// A walker at node 0 of a line on which node n stands at x = 10 n. The stretch from 2 to 3 is twice as fast.
class MoverTest : public EngineTest {
 protected:
  MoverTest() {
    RegisterPark(registry);
    // Ids count up from a = 0, so "island" is node 4. It is on no line and cannot be reached.
    files["lib/street.lua"] = R"(
      local g = require('lib.graph').new { a = 0 }
      for i, name in ipairs { 'a', 'b', 'c', 'd', 'island' } do g:node(name, { 10 * (i - 1), 0, 0 }) end
      g:line { 'a', 'b', 'c' } g:line { 'c', 'd', weight = 2 }
      return g:object 'Street')";
    Start("(require 'lib.street'), object 'Walker' { NPC { graph = 'Street', MAX_SPEED = 10 } }");
    walker = &Named<NPC>("Walker");
  }

  void Goto(int node, char name) { walker->GotoPoint(node, walker, Note(name)); }
  /// Notes the name and the node at which it runs.
  Callback Note(char name) {
    // Rounds to the nearest node, so a callback that runs well short of its goal shows the wrong
    // number.
    return [this, name] { arrivals += fmt::format("{}{:.0f}", name, walker->Position().x / 10); };
  }

  Handle<NPC> walker;
  std::string arrivals;
};

TEST_F(MoverTest, GathersSpeedTurnsAndFollowsTheWeightOfTheWay) {
  Goto(3, 'f');
  Wait(0.1);
  EXPECT_THAT(walker->realSpeed.Get(), testing::AllOf(testing::Gt(1), testing::Lt(5)));
  Wait(2.3);
  // The walker is now on the stretch of weight 2: 10 * 2 = 20. Setting the speed to 4 gives 8
  // there at once, without a gradual change.
  EXPECT_NEAR(walker->realSpeed.Get(), 20, 0.01);
  EXPECT_NEAR(walker->GetObject().Forward().x, 1, 0.001);
  walker->SetSpeed(4);
  Frames();
  EXPECT_EQ(walker->realSpeed.Get(), 8);
  Wait(2);
  EXPECT_EQ(arrivals, "f3");
  EXPECT_EQ(walker->realSpeed.Get(), 0);
}

TEST_F(MoverTest, OnlyTheLastOrderGivenDuringAWalkIsCarriedOutAlsoToNodeZero) {
  Goto(1, 'f');
  Wait(0.5);
  Goto(3, 'g');
  Goto(0, 'h');
  Wait(0.6);
  // The walker finishes its way to node 1 before it turns back. Node 0 has to count as a real
  // target here, not as "no order".
  EXPECT_GT(walker->Position().x, 8);
  Wait(3);
  EXPECT_EQ(arrivals, "h0");
}

TEST_F(MoverTest, ACallbackWaitsForTheEndOfItsOwnPath) {
  Goto(0, 'f');
  // These requests hold back the path to node 2, so the trivial path to node 0 ends first. If that
  // end ran the newest callback, the text would be "g0".
  for (int i = 0; i < 10; ++i) walker->Graph()->PathFind(Vec3(0), 1, walker, [](Path) {});
  Goto(2, 'g');
  Wait(4);
  EXPECT_EQ(arrivals, "g2");
}

TEST_F(MoverTest, ACallbackMayStartTheNextWalkAndDiesWithItsOwner) {
  Object& owner = TheWorld().Create("Owner");
  walker->GotoPoint(1, walker, [&] {
    walker->GotoPoint(2, walker, [&] {
      Note('f')();
      walker->GotoPoint(3, &owner, Note('g'));
      // The owner's death drops callback g but not the walk, which still reaches node 3 at x = 30.
      owner.Destroy();
    });
  });
  Wait(5);
  EXPECT_EQ(arrivals, "f2");
  EXPECT_NEAR(walker->Position().x, 30, 0.1);
}

TEST_F(MoverTest, AFailedSearchIsLoggedAndKeepsTheCallback) {
  Goto(4, 'f');
  Wait(1);
  EXPECT_THAT(errors.Lines(), testing::ElementsAre("Path to target position not found! Walker ID: 4"));
  // This order brings no callback, so the one kept from the failed walk runs at node 1.
  walker->GotoPoint(1);
  Wait(2);
  EXPECT_EQ(arrivals, "f1");
}

TEST_F(MoverTest, AStoppedMoverIgnoresThePathItHadAskedFor) {
  Goto(1, 'f');
  walker->StopWalking();
  Wait(2);
  EXPECT_EQ(walker->Position(), Vec3(0));
  EXPECT_EQ(arrivals, "");
}

TEST_F(MoverTest, ARandomWalkThatIsStartedTwiceRestsOnceAtEachNode) {
  Start(R"(object 'Pen' { WaypointGraph {}, object 'Nodes' { object 'Only' { GraphNode { nodeID = 0 } } },
                          object 'Connections' {} },
           object 'Pet' { Pet {} })");
  Named<Pet>("Pet").SetWay(&Named<WaypointGraph>("Pen"));
  auto& walk = Named("Pet").Add<RandomGraphWalk>();
  int rests = 0;
  walk.OnStayDelayToNextMove.Subscribe(&walk, [&] { ++rests; });
  walk.SetObjectAndDelay(Named<Pet>("Pet"), 2);
  Wait(9);
  // With rests of 2 seconds they begin at about 0, 2, 4, 6 and 8. A second loop running alongside
  // would add to that count.
  EXPECT_EQ(rests, 5);
}

}  // namespace
}  // namespace cove
