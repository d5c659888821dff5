/*
 * Checks when and where random items turn up, by letting simulated time pass and reading the x
 * positions of the items in the world. StartFinds builds a pool, a manager and a row of numbered
 * places, so an x value names the place an item took. The tests rely on the manager's default
 * timing unless they pass their own fields.
 */
#include "progression/items/random_items.h"

#include <gmock/gmock.h>

#include "engine/audio/audio.h"
#include "engine/scene/world.h"
#include "presentation/register.h"
#include "progression/register.h"
#include "state/game_data_manager.h"
#include "support/state_test.h"

namespace cove {
namespace {

using testing::IsEmpty;
using testing::SizeIs;
using testing::UnorderedElementsAre;

class RandomItemsTest : public StateTest {
 protected:
  RandomItemsTest() {
    RegisterPresentation(registry);
    RegisterProgression(registry);
    // The tests wait for minutes of game time; at this step 300 seconds take 3000 frames.
    frameSeconds = 0.1F;
  }
  /// The places lie at x = 1, 2 and so on.
  void StartFinds(int places, std::string_view fields = "") {
    files["lib/pool.lua"] = R"(
      local gem = { name = "Gem", prefab = object "Gem" { RandomItem { item = "." } } }
      return ObjectPool {
        pools = { { name = "MoneyFX", prefab = object "Burst" {} } },
        groups = { PoolInfoDataList { name = "RandomItem", PoolInfos = { gem } } },
      })";
    // The fields are pasted as Lua into the manager's table, and those left out keep their
    // defaults. Doubled braces are literal ones for the formatter.
    StartPark(fmt::format(R"(object "Pool" {{ (require "lib.pool"), EffectManager {{}} }}, object "Finds" {{
      RandomItemManager {{ {} }}, each({}, function(x) return object "Place" {{ position = {{ x, 0, 0 }} }} end) }})",
                          fields, places));
  }
  // The order is that of the search, so callers compare without regard to order.
  static std::vector<float> Items() {
    std::vector<float> places;
    for (const RandomItem* item : FindAllByType<RandomItem>()) places.push_back(item->Position().x);
    return places;
  }
};

TEST_F(RandomItemsTest, ASectionPlacesOneOnlyWhenAsked) {
  // With no places and a maximum of 0 the manager adds nothing itself, so an item at x = 7 must
  // come from the section.
  StartFinds(0, "maxItemSpawn = 0, minTimeSpawn = 1, maxTimeSpawn = 2");
  Object& section = TheWorld().Create("Section");
  TheWorld().Create("Place", &section).SetPosition({7, 0, 0});
  auto& spawner = section.Add<RandomItemSection>();
  Wait(3);
  EXPECT_THAT(Items(), IsEmpty());
  spawner.StartSpawnItem();
  Wait(10);
  EXPECT_THAT(Items(), UnorderedElementsAre(7));
}

TEST_F(RandomItemsTest, FiveComeAtDifferentPlacesAndATapBringsAnotherButNoMoney) {
  StartFinds(5);
  Wait(59);
  EXPECT_THAT(Items(), IsEmpty());
  // That makes 101 seconds: nothing after 59, and all five by now.
  Wait(42);
  EXPECT_THAT(Items(), UnorderedElementsAre(1, 2, 3, 4, 5));

  const double money = GameDataManager::totalMoney;
  // The tapped item leaves its place free. The other four remain, and a replacement takes longer
  // than 59 seconds to come.
  FindByType<RandomItem>()->OnTapItem();
  EXPECT_EQ(Audio().PlayCount("get reward"), 1);
  EXPECT_EQ(GameDataManager::totalMoney, money);
  Wait(59);
  EXPECT_THAT(Items(), SizeIs(4));
  Wait(300);
  EXPECT_THAT(Items(), SizeIs(5));
}

TEST_F(RandomItemsTest, PlacesRepeatInCyclesAndWithNoPlaceOrNoChanceNothingComes) {
  // Four items on two places fill both once before either is used again, hence 1, 1, 2, 2.
  const std::tuple<int, std::string_view, std::vector<float>> cases[] = {
      {2, "maxItemSpawn = 4", {1, 1, 2, 2}}, {0, "", {}}, {2, "minChanceOfSpawn = 0, maxChanceOfSpawn = 0", {}}};
  for (const auto& [places, fields, expected] : cases) {
    // Starts a new world for each case; items of the previous one would spoil the cases that
    // expect none.
    StartFinds(places, fields);
    Wait(250);
    EXPECT_THAT(Items(), testing::UnorderedElementsAreArray(expected)) << places << fields;
  }
}

}  // namespace
}  // namespace cove
