/*
 * Drives the collection screen through the fixture's shipped scenes and checks how stored fragment
 * counts turn into levels, bars, bonuses, texts and badges. A test first fills the save or the
 * language files, then calls StartScreens, then taps tiles by scene path and reads the widgets
 * back. Fragments live in the key-value store, so a change made after the start needs a message
 * before the tiles show it.
 */
#include "engine/text/localization.h"
#include "engine/widgets/image.h"
#include "engine/widgets/rect.h"
#include "figures_test.h"
#include "ui/popup/close_stack.h"

namespace cove {
namespace {

using testing::ElementsAre;
using Collection = FiguresTest;

TEST_F(Collection, TileAndDetailShowTheStepOfTheStoredCount) {
  struct Case {
    int fragments;
    std::string level, progress, bonus, next;
    float tileBar, detailBar;
  };
  // Steps cost 5 and then 10, so 7 stored fragments mean level 1 with 7 - 5 = 2 of 10. The bars
  // are 170 and 433.8 wide when full: 2/10 gives 34 and 86.76. An empty step is drawn at 40, not
  // 0.
  const Case cases[] = {{1, "0", "1/5", "0", "Level 1", 34, 86.76F},
                        {5, "1", "0/10", "10", "Level 2", 40, 40},
                        {7, "1", "2/10", "10", "Level 2", 34, 86.76F},
                        {15, "1", "10/10", "50", "MAX", 170, 433.8F}};
  StartScreens();
  Open(ConstructionType::EPIC);
  for (const Case& it : cases) {
    SCOPED_TRACE(it.fragments);
    // Writing to the store alone notifies nobody here; the message after it makes the open screen
    // read the count again.
    TheStore().SetInt(kRare, it.fragments);
    Bus().Send(ConstString::UpdateListEpicData);
    Tap("IncreaseProfit/Bg");
    for (const auto& [screen, bar] :
         {std::pair<std::string, float>{"IncreaseProfit", it.tileBar}, {"DetailEpicGroup", it.detailBar}}) {
      EXPECT_EQ(TextOf(screen + "/CurLevelTxt"), it.level);
      EXPECT_EQ(TextOf(screen + "/TargetProcessTxt"), it.progress);
      EXPECT_NEAR(Named<Rect>(screen + "/BgFillAmountProcessImg").Size().x, bar, 0.01);
    }
    EXPECT_EQ(TextOf("IncreaseProfit/StatusInfoTxt"), "<sprite=1>+" + it.bonus + "%");
    EXPECT_EQ(TextOf("DetailEpicGroup/LevelTxt"), it.next);
    EXPECT_EQ(TextOf("DetailEpicGroup/DetailTxt"),
              "Richer <color=#C0E54C>Ride</color> <color=#27EB70> " + it.bonus + "%</color>");
    Tap("DetailEpicGroup/ClosePopupBtn");
  }
}

TEST_F(Collection, AParkFiguresBonusEndsAsItsLanguageEndsASentence) {
  files["locale/languages.lua"] = "return { tags = { English = 'en', Japanese = 'ja', Thai = 'th' } }";
  files["locale/Japanese/figures.lua"] = "return { walk = '歩く', full_stop = '。' }";
  files["locale/Thai/figures.lua"] = "return { walk = 'เดิน', full_stop = '' }";
  // Five fragments finish the first step, which is where the 10% in the three texts comes from.
  save.values[kWalker] = 5;
  StartScreens();
  Open(ConstructionType::EPIC);
  for (const auto& [language, text] : {std::pair{"English", "Walk <color=#12EF5E> 10%</color>."},
                                       {"Japanese", "歩く <color=#12EF5E> 10%</color>。"},
                                       {"Thai", "เดิน <color=#12EF5E> 10%</color>"}}) {
    // The language changes while the detail is closed, and the next tap has to build its text in
    // the new one.
    TheLocalization().SetLanguage(language);
    Tap("Walker tile/Bg");
    EXPECT_EQ(TextOf("DetailEpicGroup/DetailTxt"), text) << language;
    Tap("DetailEpicGroup/ClosePopupBtn");
  }
}

TEST_F(Collection, TheBackKeyLeavesNoDetailBehind) {
  save.values[kRare] = 1;
  StartScreens();
  Open(ConstructionType::EPIC);
  Tap("IncreaseProfit/Bg");
  // Without this the check after the back key would also pass if the detail had not opened at all.
  ASSERT_TRUE(IsShown("DetailEpicGroup/PopupGroup"));
  CloseStack::PressTop();
  EXPECT_FALSE(IsShown("DetailEpicGroup/PopupGroup"));
}

TEST_F(Collection, AFigureWithoutFragmentsHasNoDetail) {
  StartScreens();
  Open(ConstructionType::EPIC);
  Tap("ReduceCost/Bg");
  EXPECT_FALSE(IsShown("DetailEpicGroup/PopupGroup"));
}

TEST_F(Collection, AnnouncesAllOwnedFiguresAtTheStartButOnlyTheFirstOfANewAttraction) {
  for (const char* key : {kCommon, kCollector, kWalker, "EpicFragmentsGAME_INCREASE_PROFITWHEEL",
                          "EpicFragmentsGAME_INCREASE_SPEEDWHEEL"}) {
    save.values[key] = 1;
  }
  StartScreens();
  Wait(2);
  // Of the five owned figures, the walker has no ride and the wheel is not built, which leaves
  // two. The exchange empties the list, so the next check sees just what the wheel adds.
  EXPECT_THAT(std::exchange(pets, {}), ElementsAre("GAME_REDUCE_COST", "GAME_INCREASE_SPEED"));

  Bus().Send(ConstString::BuildNewConstruction, ConstructionType::WHEEL);
  EXPECT_THAT(pets, ElementsAre("GAME_INCREASE_PROFIT"));
  EXPECT_EQ(FindByType<EpicUpgradeInfoPopup>()->epicUpgradeUis.size(), 7U);
}

TEST_F(Collection, BadgesLightAtExactlyThePrice) {
  const std::pair<std::string_view, int> badges[] = {{"NotificationEpic", 120},
                                                     {"NotificationGetMascots", 120},
                                                     {"NotificationNormalMachine", 120},
                                                     {"NotificationSpecialMachine", 300}};
  StartScreens();
  for (const auto& [badge, price] : badges) {
    // One gold below the price and the price itself pin the comparison: 119 leaves a badge dark
    // and 120 lights it. No frame runs between setting the gold and reading the badge.
    for (const int gold : {price - 1, price}) {
      GameDataManager::totalGold = gold;
      EXPECT_EQ(Named<Image>(badge).IsEnabled(), gold == price) << badge;
    }
  }
}

}  // namespace
}  // namespace cove
