/*
 * Lends objects by pool name, takes them back and checks what the next borrower gets. The fixture
 * starts one scene for the whole set: spark may grow, rare is fixed at two, and the group Guest
 * has one locked pool. PoolProbe records on the object itself how often it was created, enabled
 * and disabled.
 */
#include "engine/pool/object_pool.h"

#include <set>

#include "engine/core/routine.h"
#include "support/engine_test.h"

namespace cove {
namespace {

struct PoolProbe final : Component {
  std::string hooks;
  // Where the object stood during its latest OnEnable, which shows whether it was placed before it
  // was switched on.
  Vec3 enabledAt{0};

  void OnCreate() override { hooks += 'c'; }
  void OnEnable() override {
    hooks += 'e';
    enabledAt = Position();
  }
  void OnDisable() override { hooks += 'd'; }
};

class ObjectPoolTest : public EngineTest {
 protected:
  ObjectPoolTest() {
    // The scene text names PoolProbe, so the type has to be registered before Start reads it.
    registry.Add<PoolProbe>("PoolProbe");
    Start(R"(object "Holder" { scale = 5 }, object "Pools" { ObjectPool {
      pools = {
        { name = "spark", prefab = object "Spark" { scale = 2, PoolProbe {} }, size = 1 },
        { name = "rare", prefab = object "Rare" {}, size = 2, fixed = true },
      },
      groups = { PoolInfoDataList { name = "Guest", PoolInfos = {
        { name = "ann", prefab = object "Ann" {} },
        { name = "bob", prefab = object "Bob" {}, locked = true },
        { name = "cyd", prefab = object "Cyd" {} },
      } } },
    } })");
  }
};

TEST_F(ObjectPoolTest, ReusesAnObjectInItsNewPlaceAtItsOwnScale) {
  Object* spark = ObjectPool::Take("spark", {1, 2, 3});
  // The borrower hangs the object under a parent of scale 5. Return has to undo that, or the
  // object would stay with Holder and could carry over a changed scale.
  spark->SetParent(&Named("Holder"));
  ObjectPool::Return(*spark);
  EXPECT_FALSE(spark->IsActive());
  EXPECT_EQ(Named("Holder").ChildCount(), 0U);

  ASSERT_EQ(ObjectPool::Take("spark", {4, 5, 6}), spark);
  // One c means that the object was created once; e, d and e are the first loan, the return and
  // the second loan.
  EXPECT_EQ(spark->Get<PoolProbe>()->hooks, "cede");
  EXPECT_EQ(spark->Get<PoolProbe>()->enabledAt, Vec3(4, 5, 6));
  EXPECT_EQ(spark->LocalScale(), Vec3(2));
}

TEST_F(ObjectPoolTest, GrowsUnlessFixedAndNeverLendsOneObjectTwice) {
  Object* rare = ObjectPool::Take("rare", {});
  ObjectPool::Return(*rare);
  ObjectPool::Return(*rare);
  // Were the object put back twice by the double return, both calls would get the same one.
  EXPECT_NE(ObjectPool::Take("rare", {}), ObjectPool::Take("rare", {}));
  // Both objects of the fixed pool are out. The answer is null and, as the last check of this test
  // shows, no error is logged; nor was one for the double return.
  EXPECT_EQ(ObjectPool::Take("rare", {}), nullptr);

  std::set<Object*> sparks;
  for (int i = 0; i < 3; ++i) sparks.insert(ObjectPool::Take("spark", {}));
  EXPECT_EQ(sparks.size(), 3U);
  EXPECT_FALSE(sparks.contains(nullptr));
  EXPECT_THAT(errors.Lines(), testing::IsEmpty());
}

TEST_F(ObjectPoolTest, WhatWasMeantForOneUseDoesNotReachTheNext) {
  Object& spark = *ObjectPool::Take("spark", {});
  // The timer belongs to this one loan, not to the object, which lives on in the pool. The early
  // return below ends the loan and the timer with it.
  After(ObjectPool::UseOf(spark), Seconds(1), [&spark] { ObjectPool::Return(spark); });
  ObjectPool::Return(spark);
  EXPECT_FALSE(ObjectPool::UseOf(spark).IsAlive());

  ASSERT_EQ(ObjectPool::Take("spark", {}), &spark);
  After(ObjectPool::UseOf(spark), Seconds(2), [&spark] { ObjectPool::Return(spark); });
  Wait(1.5);
  // The first loan's timer was due at 1 s and would have taken the object from its second
  // borrower. The second loan's own timer is due at 2 s.
  EXPECT_TRUE(spark.IsActive());
  Wait(1);
  EXPECT_FALSE(spark.IsActive());
}

TEST_F(ObjectPoolTest, DrawsFromTheUnlockedPoolsOfAGroup) {
  std::set<std::string> drawn;
  // With even odds the chance that 40 draws miss one of two pools is about 1 in 550 billion. The
  // set sorts the names, so the order of the draws does not matter.
  for (int i = 0; i < 40; ++i) drawn.insert(ObjectPool::GetRandomPoolObject("Guest", {})->Name());
  EXPECT_THAT(drawn, testing::ElementsAre("Ann", "Cyd"));
  // The lock keeps bob out of the draw, but he can still be taken by name.
  EXPECT_NE(ObjectPool::Take("bob", {}), nullptr);
  EXPECT_EQ(ObjectPool::GetRandomPoolObject("Ghost", {}), nullptr);
}

TEST_F(ObjectPoolTest, ReportsUnknownPoolsStrangersAndNamesUsedTwice) {
  EXPECT_EQ(ObjectPool::Take("ghost", {}), nullptr);
  ObjectPool::Return(Named("Holder"));
  EXPECT_TRUE(Named("Holder").IsActive());
  // One line for the unknown pool and one for the object that came from no pool, which is left as
  // it was.
  EXPECT_EQ(errors.Lines().size(), 2U);

  EXPECT_THAT(StartFault(R"(object "Pools" { ObjectPool { pools = {
                { name = "twin", prefab = object "A" {} }, { name = "twin", prefab = object "B" {} } } } })"),
              testing::HasSubstr("two pools are named \"twin\""));
  EXPECT_THAT(StartFault(R"(object "Pools" { ObjectPool { groups = { PoolInfoDataList { name = "Shut", PoolInfos = {
                { name = "a", prefab = object "A" {}, locked = true } } } } } })"),
              testing::HasSubstr("a group needs a pool that is not locked"));
}

}  // namespace
}  // namespace cove
