/*
 * Checks when delayed callbacks run and what cancels them, along with the lookup, turning, scaling
 * and shuffling helpers of Util and Master. Each callback made by Note adds its letter to one
 * string, so that string shows both which delays ran and in what order. Frames and Wait move the
 * time on; nothing runs between them.
 */
#include <set>

#include "engine/core/clock.h"
#include "engine/scene/action_list.h"
#include "state/delegate_cache.h"
#include "state/master.h"
#include "state/util.h"
#include "support/state_test.h"

namespace cove {
namespace {

struct Bell final : Component {
  // Static, so the count outlives the components that a reload destroys; a test has to set it to 0
  // itself.
  static inline int rings = 0;
  void Offer(Operations& operations) override {
    operations("Ring", [] { ++rings; });
  }
};

class DelayedCallsTest : public StateTest {
 protected:
  DelayedCallsTest() {
    registry.Add<Bell>("Bell");
    StartPark(R"(object "Tower" { object "Loft" { active = false, object "Rope" {} }, Bell {} })");
    Frames();
  }
  Callback Note(char letter) {
    return [this, letter] { ran += letter; };
  }

  std::string ran;
};

TEST_F(DelayedCallsTest, DelaysRunInTheirOrderAndNeverInsideTheCall) {
  const Owner tower = &Named("Tower");
  // The second delay waits for the first, so c comes after a full second, behind the b of 0.5 s.
  // The two delays due in the next frame share the letter a, which leaves their order open.
  Util::DelayFromACoroutine(tower, Util::DelayFromSecond(tower, 1, {}), Note('c'));
  Util::DelayFrame(tower, Note('a'));
  Master::WaitAndDo(tower, 0.5F, Note('b'));
  Util::DelayFromSecond(tower, 0, Note('a'));
  EXPECT_EQ(ran, "");
  Frames();
  EXPECT_EQ(ran, "aa");
  Wait(1.1);
  EXPECT_EQ(ran, "aabc");
}

TEST_F(DelayedCallsTest, OnlyAnOwnerlessDelayOutlivesTheScene) {
  Util::DelayFromSecond(Owner::None(), 1, Note('a'));
  Util::DelayFromSecond(&Named("Tower"), 1, Note('b'));
  // Having no owner does not help here: a wait started through Master ends with the scene, unlike
  // the Util delay noted as a.
  Master::WaitAndDo(Owner::None(), 1, Note('c'));
  ReloadPark();
  Master::WaitAndDo(&Named("Tower"), 1, Note('d'));
  Named("Tower").Destroy();
  Wait(2);
  EXPECT_EQ(ran, "a");
}

TEST_F(DelayedCallsTest, AWaitInRealTimeNeedsNeitherTheGameClockNorItsHost) {
  Time().SetScale(0);
  // The last argument asks for real time, which goes on at scale 0, and destroying the Bell given
  // as host does not stop it. The wait for b counts game time and never ends.
  Master::WaitAndDo(Owner::None(), 1, Note('a'), &Named<Bell>("Tower"), true);
  Master::WaitAndDo(Owner::None(), 1, Note('b'));
  Named("Tower").Destroy();
  Wait(2);
  EXPECT_EQ(ran, "a");
}

TEST_F(DelayedCallsTest, ADelegateDiesWithItsComponent) {
  Bell::rings = 0;
  const Callback ring = DelegateCache::GetDelegate(Named<Bell>("Tower"), "Ring");
  EXPECT_FALSE(DelegateCache::GetDelegate(Named<Bell>("Tower"), "Toll"));
  ring();
  ReloadPark();
  // The first Bell is gone, so its delegate does nothing; the new Bell needs a delegate of its own
  // for the second ring.
  ring();
  DelegateCache::GetDelegate(Named<Bell>("Tower"), "Ring")();
  EXPECT_EQ(Bell::rings, 2);
}

TEST_F(DelayedCallsTest, ObjectsAreFoundWhileInactive) {
  EXPECT_EQ(Master::GetChildByName(&Named("Tower"), "Rope"), &Named("Loft").Child(0));
  EXPECT_EQ(Master::GetChildByName(&Named("Master"), "Rope"), nullptr);
  EXPECT_NE(Master::GetChildByName<Bell>(nullptr, "Tower"), nullptr);
}

TEST_F(DelayedCallsTest, ATurnGoesThroughItsWholeAngleAndAPopOvershoots) {
  Object& tower = Named("Tower");
  // 450 degrees in 1.25 s are 360 a second: after 0.5 s the tower faces backwards at 180, and it
  // ends at 450 - 360 = 90, facing x. A turn by the shortest way would miss the halfway check.
  Util::RotateYWithDegree(tower, 450, 1.25F, Note('a'));
  Util::ScaleUpStatic(tower);
  EXPECT_EQ(tower.LocalScale(), Vec3(0));
  Wait(0.5);
  EXPECT_NEAR(tower.Forward().z, -1, 0.01);
  EXPECT_GT(tower.LocalScale().x, 1);
  Wait(1);
  EXPECT_NEAR(tower.Forward().x, 1, 0.01);
  EXPECT_EQ(tower.LocalScale(), Vec3(1));
  EXPECT_EQ(ran, "a");
}

TEST_F(DelayedCallsTest, AShuffleReachesEveryOrder) {
  std::set<std::string> orders;
  // With six equally likely orders, the chance that 100 shuffles miss one of them is about 6 x
  // (5/6)^100, less than one in ten million.
  for (int i = 0; i < 100; ++i) {
    std::string letters = "abc";
    Util::Shuffle(letters);
    orders.insert(letters);
  }
  EXPECT_THAT(orders, testing::ElementsAre("abc", "acb", "bac", "bca", "cab", "cba"));
}

}  // namespace
}  // namespace cove
