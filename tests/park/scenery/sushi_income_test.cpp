/*
 * Lets an income stand run in simulated time and checks when its sign appears, what a collection
 * pays and which effects go with it. The clock starts with StartStand, which also sets the money
 * to zero, so that SecondsPaid can express the total as seconds of income. A collection, by tap or
 * by itself, restarts the cycle. The expected amounts are whole seconds, with fractions dropped.
 */
#include "park/scenery/sushi_income.h"

#include "engine/audio/audio.h"
#include "engine/scene/world.h"
#include "state/economy_manager.h"
#include "state/game_data_manager.h"
#include "support/park_test.h"

namespace cove {
namespace {

/// The sign comes 3.5 s after a collection, and the stand collects by itself 4 s after that.
class SushiIncomeTest : public ParkTest {
 protected:
  void StartStand() {
    StartPark(R"(
      object "Pool" {
        ObjectPool {
          pools = each({ "MoneyFX", "CollectMoneyFx", "moneyText" }, function(name)
            return { name = name, prefab = object(name) {} }
          end),
        },
      },
      object "Effects" { EffectManager {} },
      object "Stand" {
        position = { 4, 0, -2 },
        SushiIncome { timeShowIncomeSushi = 3.5, timeAutoReceiveIncomeSushi = 4 },
      })");
    Frames(2);
    GameDataManager::totalMoney = 0;
    // SecondsPaid divides by this income, so a zero would make the checks meaningless.
    ASSERT_GT(EconomyManager::CalculatorSushiIncome(), 0);
  }
  static SushiIncome& Stand() { return Named<SushiIncome>("Stand"); }
  /// The money, in seconds of the stand's income.
  static double SecondsPaid() { return GameDataManager::totalMoney / EconomyManager::CalculatorSushiIncome(); }
  static const Object* Shown(std::string_view effect) {
    for (const Object* it : TheWorld().TopObjects()) {
      // The pool may hold hidden objects of the same name, so an effect counts as shown only when
      // it is active.
      if (it->Name() == effect && it->IsActive()) return it;
    }
    return nullptr;
  }
  static bool Shows(std::string_view effect) { return Shown(effect) != nullptr; }
};

TEST_F(SushiIncomeTest, LeftAloneItCollectsQuietlyAndStartsOver) {
  StartStand();
  // Just short of 3.5 + 4 = 7.5 seconds, when the stand collects by itself. The next wait passes
  // that moment and finds 7 seconds paid.
  Wait(7.3);
  EXPECT_TRUE(Shows("CollectMoneyFx"));
  EXPECT_EQ(SecondsPaid(), 0);
  Wait(0.6);
  EXPECT_DOUBLE_EQ(SecondsPaid(), 7);
  EXPECT_FALSE(Shows("CollectMoneyFx"));
  EXPECT_FALSE(Shows("moneyText"));
  EXPECT_EQ(Audio().PlayCount("get reward"), 0);
  // Now at 11.2 seconds, just past the next sign at 7.5 + 3.5 = 11.
  Wait(3.3);
  EXPECT_TRUE(Shows("CollectMoneyFx"));
}

TEST_F(SushiIncomeTest, ATapCollectsOnlyUnderTheSignAndCallsOffTheStandsOwnCollection) {
  StartStand();
  Wait(3.2);
  Stand().OnPointerClick({});
  EXPECT_EQ(SecondsPaid(), 0);
  // At 5.5 seconds the sign is up. The first tap pays 5 and takes the sign away, so the second
  // pays nothing.
  Wait(2.3);
  Stand().OnPointerClick({});
  Stand().OnPointerClick({});
  EXPECT_DOUBLE_EQ(SecondsPaid(), 5);
  EXPECT_EQ(Audio().PlayCount("get reward"), 1);
  // At 8.8 seconds the stand's own collection, due at 7.5, would have happened. The next sign is
  // due at 5.5 + 3.5 = 9, between the two checks.
  Wait(3.3);
  ASSERT_TRUE(Shows("moneyText"));
  EXPECT_EQ(Shown("moneyText")->Position(), Vec3(4, 6, -2)) << "the money text rises away from the stand";
  EXPECT_FALSE(Shows("CollectMoneyFx"));
  Wait(0.4);
  EXPECT_TRUE(Shows("CollectMoneyFx"));
  EXPECT_DOUBLE_EQ(SecondsPaid(), 5);
}

TEST_F(SushiIncomeTest, DuringTheTutorialItSavesUpAndWaits) {
  save.values["IsTutoriaShowed"] = 0;
  StartStand();
  Wait(10.5);
  EXPECT_FALSE(Shows("CollectMoneyFx"));
  Stand().ShowEffectReceice(false);
  // Longer than the 4 seconds after which the stand would otherwise collect. The tap then pays for
  // the whole 20.5 seconds since the start, as 20.
  Wait(10);
  EXPECT_EQ(SecondsPaid(), 0);
  Stand().OnPointerClick({});
  EXPECT_DOUBLE_EQ(SecondsPaid(), 20);
}

}  // namespace
}  // namespace cove
