#include "figures_test.h"

namespace cove {
namespace {

using testing::Each;
using testing::ElementsAre;

class EggMachine : public FiguresTest {
 protected:
  /// Buys the normal machine, which holds these budgets, and leaves gold for another.
  void Buy(int common, int rare, int collector) {
    dataChanges += fmt::format(
        "local machine = data.epicMachineData.lstMachineData[1] "
        "machine.NormalEpic, machine.SpecialEpic, machine.CollectorEpic = {}, {}, {} ",
        common, rare, collector);
    save.values["TotalGold"] = 250;
    StartScreens();
    const auto keep = [this](const EggResult& egg) { eggs.push_back(egg.fragmentPlus); };
    Bus().Listen(MessageName::kShowDetailEpicWithAnim, Owner::None(), keep, Takes::Now);
    Open(ConstructionType::SHOP);
    Tap("BgNormalMachineEvent");
    Tap("BuyMachineBtn");
  }
  void AwaitFullBar() {
    for (int frame = 0; frame < 400 && !(IsShown(kNext) && IsUsable(kNext)); ++frame) Frames();
  }
  void HatchAll() {
    for (int egg = 0; egg < 40 && Common::IsUseMachine; ++egg) {
      AwaitFullBar();
      Tap(kNext);
    }
  }
  /// By rarity.
  static std::vector<int> Owned() {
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
  PressBack();
  EXPECT_TRUE(IsShown("MachinePopupGroup"));

  HatchAll();
  EXPECT_THAT(Owned(), ElementsAre(10, 2, 1));
  ASSERT_GE(eggs.size(), 5U);
  EXPECT_THAT(std::vector(eggs.end() - 4, eggs.end()), Each(1));
  EXPECT_FALSE(Common::IsUseMachine);
  EXPECT_GT(Named("TotalGemBtn").SiblingIndex(), Named("ConstructionManager").SiblingIndex());

  PressBack();
  EXPECT_EQ(TextOf("IncreaseProfit/TargetProcessTxt"), "2/5");
}

TEST_F(EggMachine, PassesOverCompleteFiguresAndNeverOverfillsOne) {
  save.values[kCommon] = save.values[kWalker] = kComplete;
  save.values[kRare] = kComplete - 1;
  Buy(5, 9, 0);
  EXPECT_TRUE(IsShown("Rare egg"));
  AwaitFullBar();
  EXPECT_EQ(TextOf("DetailEpicAnimGroup/TargetProcessTxt"), "10/10");
  HatchAll();
  EXPECT_THAT(Owned(), ElementsAre(2 * kComplete, kComplete, 0));
  EXPECT_EQ(eggs.front(), 1);
  EXPECT_THAT(std::vector(eggs.begin() + 1, eggs.end()), Each(0));
}

TEST_F(EggMachine, AnEggFillsTheBarThroughALevelAndIsStoredAtTheEnd) {
  StartScreens();
  Wait(2);
  Bus().Send(MessageName::kShowDetailEpicWithAnim, EggResult{&Named<EpicUpgradeUI>("ReduceCost"), 0, 8});
  EXPECT_THAT(pets, ElementsAre("GAME_REDUCE_COST"));

  Wait(2.7);
  EXPECT_EQ(TextOf("DetailEpicAnimGroup/TargetProcessTxt"), "0/10");
  EXPECT_THAT(TextOf("DetailEpicAnimGroup/DetailTxt"), testing::HasSubstr(" 10%")) << "the bonus that is in force";
  Tap(kNext);
  EXPECT_EQ(TheStore().GetInt(kCommon), 0);

  Wait(1.4);
  EXPECT_EQ(TextOf("DetailEpicAnimGroup/TargetProcessTxt"), "3/10");
  EXPECT_EQ(TheStore().GetInt(kCommon), 8);
  EXPECT_TRUE(IsShown(kNext));
}

TEST_F(EggMachine, AParkWideSpeedFigureTellsTheMoversAndIsNoPet) {
  save.values[kCommon] = kComplete;
  Buy(1, 0, 0);
  HatchAll();
  EXPECT_EQ(Bus().SentCount(ConstString::EventChangeSpeedMove), 1);
  EXPECT_THAT(pets, ElementsAre("GAME_REDUCE_COST"));
}

TEST_F(EggMachine, GoldThatArrivesMeanwhileCostsNoEggs) {
  Buy(6, 3, 1);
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
