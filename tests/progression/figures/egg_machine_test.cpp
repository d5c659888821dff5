/*
 * Buys egg machines in the shop and follows their fragments from the budgets in the machine data
 * to the counts in the store. Buy rewrites the budgets, starts the screens and makes the purchase;
 * HatchAll then taps through the eggs until the machine reports that it is done. The tests compare
 * totals by rarity, because which of the two common figures gets a fragment is left open. They
 * also cover complete figures, interruptions and restarts in the middle of hatching.
 */
#include "figures_test.h"

namespace cove {
namespace {

using testing::Each;
using testing::ElementsAre;

class EggMachine : public FiguresTest {
 protected:
  /// Buys the normal machine, which holds these budgets, and leaves gold for another.
  void Buy(int common, int rare, int collector) {
    // Appended, since assigning would drop the fragment steps that FiguresTest has put there. It
    // must happen before StartScreens, which loads the data.
    dataChanges += fmt::format(
        "local machine = data.epicMachineData.lstMachineData[1] "
        "machine.NormalEpic, machine.SpecialEpic, machine.CollectorEpic = {}, {}, {} ",
        common, rare, collector);
    // The normal machine costs 120, so 130 remains, enough for a second purchase.
    save.values["TotalGold"] = 250;
    StartScreens();
    const auto keep = [this](const EggResult& egg) { eggs.push_back(egg.fragmentPlus); };
    // Attached before the purchase so that the first egg is recorded too.
    Bus().Listen(MessageName::kShowDetailEpicWithAnim, Owner::None(), keep, Takes::Now);
    Open(ConstructionType::SHOP);
    Tap("BgNormalMachineEvent");
    Tap("BuyMachineBtn");
  }
  // The button has to be both shown and usable, as it may be visible before a tap counts. The
  // frame limit turns a stuck animation into a failed expectation instead of an endless loop.
  void AwaitFullBar() {
    for (int frame = 0; frame < 400 && !(IsShown(kNext) && IsUsable(kNext)); ++frame) Frames();
  }
  // Runs until the machine clears its flag, with 40 eggs as the limit for one that does not
  // finish.
  void HatchAll() {
    for (int egg = 0; egg < 40 && Common::IsUseMachine; ++egg) {
      AwaitFullBar();
      Tap(kNext);
    }
  }
  /// By rarity.
  static std::vector<int> Owned() {
    // The two common figures draw on one budget, so their counts are added up; the other rarities
    // have one figure each.
    const KeyValueStore& store = TheStore();
    return {store.GetInt(kCommon) + store.GetInt(kWalker), store.GetInt(kRare), store.GetInt(kCollector)};
  }

  static constexpr std::string_view kNext = "DetailEpicAnimGroup/NextAnimBtn";
  /// The fragments in each.
  std::vector<int> eggs;
};

TEST_F(EggMachine, HandsOutEachBudgetInTurnAndEndsItWithASingleFragment) {
  Buy(10, 2, 1);
  EXPECT_EQ(GameDataManager::totalGold, 130);
  EXPECT_TRUE(IsShown("Common egg"));
  // The back key must not close the machine while an egg is hatching.
  PressBack();
  EXPECT_TRUE(IsShown("MachinePopupGroup"));

  HatchAll();
  EXPECT_THAT(Owned(), ElementsAre(10, 2, 1));
  // A budget ends with a lone fragment, so 10 needs at least two eggs, 2 becomes 1 + 1, and 1 is a
  // single egg: five or more in all. The last four are therefore the final common one, both rare
  // ones and the collector's.
  ASSERT_GE(eggs.size(), 5U);
  EXPECT_THAT(std::vector(eggs.end() - 4, eggs.end()), Each(1));
  EXPECT_FALSE(Common::IsUseMachine);
  EXPECT_GT(Named("TotalGemBtn").SiblingIndex(), Named("ConstructionManager").SiblingIndex());

  PressBack();
  EXPECT_EQ(TextOf("IncreaseProfit/TargetProcessTxt"), "2/5");
}

TEST_F(EggMachine, NeverOverfillsAFigureAndDropsOnlyWhatNoFigureOfTheMachineCanTake) {
  // Both common figures are full and the rare one lacks a single fragment. The 5 common fragments
  // pass to the rare budget of 9, one of the 14 is taken and the other 13 are dropped.
  save.values[kCommon] = save.values[kWalker] = kComplete;
  save.values[kRare] = kComplete - 1;
  Buy(5, 9, 0);
  EXPECT_TRUE(IsShown("Rare egg"));
  AwaitFullBar();
  // Before the egg the rare figure has 14, which is 9/10 in the second step.
  EXPECT_EQ(TextOf("DetailEpicAnimGroup/TargetProcessTxt"), "10/10");
  HatchAll();
  EXPECT_THAT(Owned(), ElementsAre(2 * kComplete, kComplete, 0)) << "the collector figure is not the machine's";
  EXPECT_THAT(eggs, ElementsAre(1));
}

/// What is stored beforehand, the machine's budgets, and what is owned afterwards; all by rarity.
struct HandOn {
  // The common entry is the count of each of the two figures, not their sum.
  std::array<int, 3> owned;
  std::array<int, 3> budgets;
  // Here the common entry is the sum of both figures, as Owned returns it; two full ones give 30.
  std::array<int, 3> afterwards;
};

class HandingOn : public EggMachine, public testing::WithParamInterface<HandOn> {};
constexpr int kFull = FiguresTest::kComplete;
// In the last case each common figure has 14 and can take one. Of the 5 common fragments 2 are
// used, and the remaining 3 join the rare budget of 3 to give 6.
INSTANTIATE_TEST_SUITE_P(Cases, HandingOn,
                         testing::Values(
                             // The common figures are complete, and the rare one takes their share.
                             HandOn{{kFull, 0, 0}, {5, 2, 0}, {2 * kFull, 7, 0}},
                             // The commoner rarity takes it first.
                             HandOn{{0, kFull, 0}, {3, 4, 2}, {7, kFull, 2}},
                             // Only a rarity that the machine hands out takes it.
                             HandOn{{0, kFull, 0}, {0, 4, 2}, {0, kFull, 6}},
                             // What a figure cannot take of a roll stays in the budget, and is handed on when none can.
                             HandOn{{kFull - 1, 0, 0}, {5, 3, 0}, {2 * kFull, 6, 0}}));

TEST_P(HandingOn, ARarityWithNoFigureLeftHandsItsShareOnToTheNearestOne) {
  const auto& [owned, budgets, afterwards] = GetParam();
  save.values[kCommon] = save.values[kWalker] = owned[0];
  save.values[kRare] = owned[1];
  save.values[kCollector] = owned[2];
  Buy(budgets[0], budgets[1], budgets[2]);
  HatchAll();
  EXPECT_THAT(Owned(), ElementsAre(afterwards[0], afterwards[1], afterwards[2]));
  // Handing a share on must not produce an empty egg on the way.
  EXPECT_THAT(eggs, Each(testing::Gt(0)));
}

TEST_F(EggMachine, AMachineWithNothingLeftSaysSoAndCannotBeBought) {
  save.values[kCommon] = save.values[kWalker] = save.values[kRare] = kComplete;
  // The special machine's 4, 2 and 1 fragments all go to it.
  save.values[kCollector] = kComplete - 7;
  // Enough for either machine, so it is not the price that locks the normal one.
  save.values["TotalGold"] = 500;
  StartScreens();
  Open(ConstructionType::SHOP);
  EXPECT_FALSE(Named<Image>("NotificationNormalMachine").IsEnabled()) << "the shop's card beckons";
  EXPECT_TRUE(Named<Image>("NotificationSpecialMachine").IsEnabled());
  Tap("BgNormalMachineEvent");
  EXPECT_EQ(TextOf("DescriptionTxt"), "Every figure that hatches from it is complete. Nothing is left to hatch!");
  EXPECT_FALSE(IsUsable("BuyMachineBtn"));
  EXPECT_FALSE(Named<Image>("NotificationMachine").IsEnabled());
  // A tap on the locked button must leave both the gold and the machine flag alone.
  Tap("BuyMachineBtn");
  EXPECT_EQ(GameDataManager::totalGold, 500);
  EXPECT_FALSE(Common::IsUseMachine);

  PressBack();
  Tap("BgSpecialMachineEvent");
  EXPECT_TRUE(IsUsable("BuyMachineBtn")) << "its collector figure is not complete";
  Tap("BuyMachineBtn");
  HatchAll();
  // It starts at 8 and takes the special machine's whole 7, because the other rarities have no
  // room.
  EXPECT_EQ(TheStore().GetInt(kCollector), kComplete);
  Frames(2);
  EXPECT_FALSE(IsUsable("BuyMachineBtn")) << "the last egg completed it";
  EXPECT_FALSE(Named<Image>("NotificationSpecialMachine").IsEnabled()) << "the shop's card beckons";
}

TEST_F(EggMachine, AnEggFillsTheBarThroughALevelAndIsStoredAtTheEnd) {
  StartScreens();
  Wait(2);
  // Sent directly, without a purchase, so the size of the egg is fixed. Of its 8 fragments 5
  // finish the first step and 3 count towards the next 10.
  Bus().Send(MessageName::kShowDetailEpicWithAnim, EggResult{&Named<EpicUpgradeUI>("ReduceCost"), 0, 8});
  // The pet is announced when the egg appears, before its fragments are stored.
  EXPECT_THAT(pets, ElementsAre("GAME_REDUCE_COST"));

  Wait(2.7);
  EXPECT_EQ(TextOf("DetailEpicAnimGroup/TargetProcessTxt"), "0/10");
  EXPECT_THAT(TextOf("DetailEpicAnimGroup/DetailTxt"), testing::HasSubstr(" 10%")) << "the bonus that is in force";
  // The bar has passed the first level but is still filling; a tap at this moment must not store
  // the egg early.
  Tap(kNext);
  EXPECT_EQ(TheStore().GetInt(kCommon), 0);

  Wait(1.4);
  EXPECT_EQ(TextOf("DetailEpicAnimGroup/TargetProcessTxt"), "3/10");
  EXPECT_EQ(TheStore().GetInt(kCommon), 8);
  EXPECT_TRUE(IsShown(kNext));
}

TEST_F(EggMachine, AParkWideSpeedFigureTellsTheMoversAndIsNoPet) {
  save.values[kCommon] = kComplete;
  // With the other common figure complete, the one fragment can go nowhere but to the walker.
  Buy(1, 0, 0);
  HatchAll();
  EXPECT_EQ(Bus().SentCount(ConstString::EventChangeSpeedMove), 1);
  // This pet comes from the figure that was complete at the start; the walker adds none.
  EXPECT_THAT(pets, ElementsAre("GAME_REDUCE_COST"));
}

TEST_F(EggMachine, GoldThatArrivesMeanwhileCostsNoEggs) {
  Buy(6, 3, 1);
  // The gold changes after the price was paid, and the budgets must still be handed out in full.
  GameDataManager::totalGold += 5;
  HatchAll();
  EXPECT_THAT(Owned(), ElementsAre(6, 3, 1));
}

/// The seconds after the purchase: while the egg spins, while the bar fills, and when it is full.
class InterruptedMachine : public EggMachine, public testing::WithParamInterface<double> {};
INSTANTIATE_TEST_SUITE_P(At, InterruptedMachine, testing::Values(1, 2.7, 8));

TEST_P(InterruptedMachine, ClosingAllPopupsHandsOutTheRest) {
  Buy(6, 3, 1);
  Wait(GetParam());
  Bus().Send(ConstString::CloseAllPopup);
  // No tap follows the message, so the remaining eggs have to be settled without the player.
  Wait(8);
  EXPECT_THAT(Owned(), ElementsAre(6, 3, 1));
  EXPECT_FALSE(Common::IsUseMachine);
  EXPECT_TRUE(Common::LstBtnClose.empty());

  Tap("TotalGemBtn");
  EXPECT_TRUE(IsShown("ShopInfoPopup/PopupGroup")) << "nothing is left in the way";
}

TEST_P(InterruptedMachine, TheNextStartHandsOutTheRestOnce) {
  Buy(6, 3, 1);
  Wait(GetParam());
  // The first start grants what was outstanding, and the second shows that it is not granted
  // again. Gold stays at 130, so the purchase is neither charged twice nor returned.
  for (int start = 0; start < 2; ++start) {
    StartScreens();
    EXPECT_THAT(Owned(), ElementsAre(6, 3, 1));
    EXPECT_EQ(GameDataManager::totalGold, 130);
    EXPECT_FALSE(Common::IsUseMachine);
    EXPECT_EQ(TextOf("IncreaseProfit/TargetProcessTxt"), "3/5");
  }
}

}  // namespace
}  // namespace cove
