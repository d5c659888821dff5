/*
 * Builds the park manager with its tabs, the short panel and the badges as a Lua scene, and checks
 * them against the state. `ManagerTabs` supplies the prefabs and `StartManager` the scene; each
 * test then opens a screen through the bus, changes the state and reads the widgets. Some changes
 * are announced by a message, others are left for the screens to notice by themselves, so the
 * waits matter. Cards and rows exist only once a screen has made them, which is why they are
 * looked up by index after that.
 */
#include "engine/text/localized_text.h"
#include "engine/widgets/rect.h"
#include "state/economy_manager.h"
#include "support/manager_test.h"
#include "ui/buttons/price_button.h"
#include "ui/constructions/ticket_building_ui.h"
#include "ui/manager/manager_tab.h"

namespace cove {
namespace {

// Fills the place of the marketing tab, so that the manager has a tab for each of its three
// buttons without needing that screen's content.
class EmptyTab final : public ManagerTab {
  void InitTab() override {}
  void DisableTab() override {}
};

class ManagerTabs : public ManagerTest {
 protected:
  // The class and the prefabs have to be in place before `StartManager` loads the scene that uses
  // them.
  ManagerTabs() {
    registry.Add<EmptyTab>("EmptyTab");
    files["prefabs/Constructions/BuildNewGameComingSoonUI.lua"] = "return object 'Soon' {}";
    files["prefabs/Constructions/BuildNewGameUI.lua"] = R"lua(return object "Card" {
      BuildNewGameUI {},
      parts { "IconImg", "BuildNewGameBtn", "TitleTxt", "ContentTxt", "BuildTxt", "PriceTxt", "Bg" },
      object "VisitBtn" { active = false, Button {} }, object "IconBuyed" { active = false },
    })lua";
    files["prefabs/Constructions/GameInParkStatsUI.lua"] = R"lua(return object "Row" {
      GameInParkStatsUI {},
      parts { "LevelTxt", "Icon", "Bg", "TitleTxt", "ValueTxt", "ProfitTxt", "CapacityTxt", "StatusProfitTxt" },
    })lua";
  }

  /// With `objects` in the scene too.
  void StartManager(const std::string& objects = "") {
    // `objects` is pasted in front of this list, so unless it is empty it must end in a comma, as
    // the car park's does below.
    StartScreens(objects + R"lua(
      parts { "NotificationBuildNewGameUI" },
      object "Build Manager" { object "NotificationBuildNewGameInPark" {} },
      object "Sign" { NotificationConstruction { constructionType = "WHEEL" }, object "GroupObj" {} },
      object "Manager" {
        ThemeParkManagerInfoPopup {},
        object "PopupGroupManager" { active = false }, parts { "TopBarObj", "ClosePopup" },
        each({ "BuildingTabBtn", "MarketingTabBtn", "StatsTabBtn" }, function(name)
          return object(name) { Rect {}, Button {}, parts { "TabWhiteImg" } }
        end),
        object "BuildingManagerPopup" {
          BuildingManagerInfoPopup {},
          object "BuildingManagerPopupGroup" { active = false, CanvasGroup {}, object "ContentListGameInPark" {} },
        },
        object "MarketingPopup" { EmptyTab {}, object "MarketingPopupGroup" { CanvasGroup {} } },
        object "StatsPopup" {
          StatsInfoPopup {},
          object "StatsPopupGroup" {
            active = false, CanvasGroup {},
            parts { "AttractionEarningsTxt", "EntranceFeeEarningsTxt", "ParkingSpaceEarningsTxt", "VisitorRateTxt",
                    "AttractionRideCapacityTxt", "QueuesTxt", "FreeParkingSpacesTxt", "BgQueuesImg",
                    "BgFreeParkingSpacesImg", "ContentGameInParkStats" },
          },
        },
      },
      object "Short" {
        ShortStatsInfoPopup {},
        object "PopupGroup" {
          active = false, parts { "BgEvent", "ParkingIncomeTxt", "EntranceTicketIncomeTxt", "AttractionsIncomeTxt" },
        },
      })lua");
  }
  // Sends the request and returns at once, without letting time pass, so a test can act while the
  // tabs are still switching.
  static void Open(ConstructionType type) { Bus().Send("OpenPopupConstruction_", type); }
  // Cards follow the order of the data: 0 is the coaster, 1 the wheel, 2 the balloon. The card and
  // its part must exist, as nothing is checked for null.
  static Object& Card(std::size_t index, std::string_view part) {
    return *Named("ContentListGameInPark").Child(index).Find(part);
  }
  // An empty string means that the row carries no label.
  static std::string Label(std::size_t row) {
    return Named("ContentGameInParkStats").Child(row).Find("StatusProfitTxt")->Get<Text>()->GetText();
  }
  // 0 for a tab button at rest, 12 for the chosen one.
  static float Rise(std::string_view tab) { return Named<Rect>(tab).AnchoredPosition().y; }
};

TEST_F(ManagerTabs, ASwitchLocksTheButtonsAndLeavesOnlyTheChosenTabRaised) {
  StartManager();
  Open(ConstructionType::MANAGERMENT);
  Wait(0.1);
  // Comes 0.1 seconds after the opening, while the buttons are locked, and must be lost. The
  // request by message below does switch.
  Click("StatsTabBtn");
  EXPECT_TRUE(IsShown("BuildingManagerPopupGroup"));

  Open(ConstructionType::STATS);
  Wait(0.3);
  EXPECT_FALSE(IsShown("BuildingManagerPopupGroup"));
  EXPECT_TRUE(IsShown("StatsPopupGroup"));
  EXPECT_EQ(Rise("BuildingTabBtn"), 0);
  EXPECT_EQ(Rise("StatsTabBtn"), 12);

  Click("BuildingTabBtn");
  EXPECT_TRUE(IsShown("BuildingManagerPopupGroup"));
  // Sent right after the click, in the middle of a switch; everything must be gone at once and not
  // after the movement.
  Bus().Send("CloseAllPopup");
  EXPECT_FALSE(IsShown("BuildingManagerPopupGroup") || IsShown("TopBarObj"));
  EXPECT_TRUE(Common::LstBtnClose.empty());
}

TEST_F(ManagerTabs, CardsAreBuiltForSaleOrLocked) {
  StartManager();
  Open(ConstructionType::MANAGERMENT);
  // Card n must show the n-th of these parts and hide the other two: the coaster is built, the
  // wheel is for sale, and the balloon is not available on the first island.
  const std::string_view shown[] = {"IconBuyed", "BuildNewGameBtn", "VisitBtn"};
  for (std::size_t card = 0; card < std::size(shown); ++card) {
    for (const std::string_view part : shown)
      EXPECT_EQ(Card(card, part).IsActive(), part == shown[card]) << card << part;
  }
  EXPECT_EQ(Card(1, "PriceTxt").Get<Text>()->GetText(), "<sprite=0>1.00k");
  EXPECT_EQ(Card(2, "ContentTxt").Get<LocalizedText>()->Key(), "game_available-");
}

TEST_F(ManagerTabs, TheButtonAndTheBadgesComeOnAtExactlyThePrice) {
  StartManager();
  // One short of the wheel's price of 1000, then exactly the price, then nothing, so that
  // everything must also go off again.
  for (const double money : {999, 1000, 0}) {
    GameDataManager::totalMoney = money;
    // No message and no click tells the screens about the new amount; they have to notice it
    // within this time.
    Wait(1.1);
    const bool affords = money >= 1000;
    EXPECT_EQ(Card(1, "BuildNewGameBtn").Get<Button>()->IsInteractable(), affords);
    EXPECT_EQ(Named<Image>("NotificationBuildNewGameUI").IsEnabled(), affords);
    EXPECT_EQ(IsShown("NotificationBuildNewGameInPark"), affords);
    EXPECT_EQ(IsShown("Sign/GroupObj"), affords);
  }
}

TEST_F(ManagerTabs, OnlyAFirstBuildClosesTheManagerAndAsksForARating) {
  for (const bool isFirst : {true, false}) {
    // Ends the running game before its save is changed for the next round.
    engine.reset();
    // Puts the wheel up for sale again but keeps the rest of the save, by which the second round
    // can tell that this is no longer a first build.
    save.values.erase("IsGameBuiledWHEEL");
    save.values["TotalMoney"] = "1200";
    StartManager();
    Open(ConstructionType::MANAGERMENT);
    Card(1, "BuildNewGameBtn").Get<Button>()->Click();
    EXPECT_EQ(GameDataManager::totalMoney.Get(), 200);
    // Message counts start afresh with each engine, so it is 1 in both rounds.
    EXPECT_EQ(Bus().SentCount("BuildNewConstruction"), 1);
    EXPECT_EQ(IsShown("PopupGroupManager"), !isFirst);
    // The request for a rating comes with a delay. In the second round the same wait shows that it
    // does not come at all.
    Wait(3.1);
    EXPECT_EQ(Bus().SentCount("EventOpenRatePopup"), isFirst ? 1 : 0);
  }
}

TEST_F(ManagerTabs, RowsAreLabelledOnceThereAreTwoAndTheLabelsMove) {
  StartManager();
  Open(ConstructionType::STATS);
  EXPECT_EQ(Label(0), "");

  GameDataManager::SetStateBuildNewGame(ConstructionType::WHEEL);
  // The state alone is not enough here: this message announces the wheel, and its row is looked up
  // after the next frame.
  Bus().Send("BuildNewConstruction", ConstructionType::WHEEL);
  Frames();
  Open(ConstructionType::STATS);
  // The wheel's base ticket is 10 against the coaster's 2, so it leads while both are at level 1.
  EXPECT_EQ(Label(0) + " " + Label(1), "least_profit best_ride");
  // Two attractions with 4 seats each.
  EXPECT_EQ(TextOf("AttractionRideCapacityTxt"), "8");

  // Stored 19 is level 20, which lifts the coaster past the wheel. Both labels have to change
  // places, not just one be added.
  GameDataManager::SetLevelTicketPriceConstruction(ConstructionType::ROLLER_COASTER, 19);
  Open(ConstructionType::STATS);
  EXPECT_EQ(Label(0) + " " + Label(1), "best_ride least_profit");
}

TEST_F(ManagerTabs, ARowShowsSeatsThatWereBoughtSinceItWasMade) {
  StartManager();
  GameDataManager::SetLevelSeatConstruction(ConstructionType::ROLLER_COASTER, 1);
  Open(ConstructionType::STATS);
  // One upgrade makes 8 seats, and a ride takes 25 seconds: 8 * 60 / 25 = 19.2 guests a minute.
  EXPECT_EQ(TextOf("Row/CapacityTxt"), "<sprite=0>19.2/min");
}

TEST_F(ManagerTabs, GaugesTurnOrangeAtThirtyPercentAndRedAtSeventy) {
  constexpr Color kBlue = Color::FromBytes(0, 93, 200);
  constexpr Color kOrange = Color::FromBytes(243, 139, 9);
  constexpr Color kRed = Color::FromBytes(243, 57, 8);
  // Two booths with a `maxQueue` of 10 hold 20 guests, so 6 is exactly 30 percent and 14 exactly
  // 70. The neighbours 5 and 13 show that each colour starts at its limit and not before.
  save.values["CurrentAmountEntranceTicket"] = 2;
  StartManager();
  auto& booth = TheWorld().Create("Booth").Add<TicketBuildingUI>();
  for (const auto& [guests, color] : {std::pair(5, kBlue), {6, kOrange}, {13, kOrange}, {14, kRed}}) {
    booth.amountUserInQueue = guests;
    Wait(1.1);
    EXPECT_EQ(TextOf("QueuesTxt"), std::to_string(guests));
    EXPECT_EQ(Named<Image>("BgQueuesImg").GetColor(), color) << guests;
  }

  Open(ConstructionType::STATS);
  // Fills all 4 slots of `defaultSlot`. This gauge goes by the spaces taken, so none free means
  // red.
  Common::AmountCarOccupied = 4;
  Bus().Send("CarIn");
  EXPECT_EQ(TextOf("FreeParkingSpacesTxt"), "0");
  EXPECT_EQ(Named<Image>("BgFreeParkingSpacesImg").GetColor(), kRed);
}

TEST_F(ManagerTabs, TheShortPanelTogglesAndRefreshesEverySecond) {
  StartManager();
  Bus().Send("OpenShortStats");
  const std::string before = TextOf("AttractionsIncomeTxt");
  // Changed without `BuildNewConstruction`, so only the panel's own refresh can bring the new
  // income to the text.
  GameDataManager::SetStateBuildNewGame(ConstructionType::WHEEL);
  Wait(1.1);
  EXPECT_NE(TextOf("AttractionsIncomeTxt"), before);
  // Computed after the change, so the text must hold the new total and not merely differ from the
  // old one.
  EXPECT_EQ(TextOf("AttractionsIncomeTxt"),
            EconomyManager::ConvertToFormatCurrency(EconomyManager::CalculatorIncomeAllGameInPark()) + "/min");
  Click("BgEvent");
  EXPECT_FALSE(IsShown("Short/PopupGroup"));
  Bus().Send("OpenShortStats");
  EXPECT_TRUE(IsShown("Short/PopupGroup"));
}

// The car park is paid its fee every second, however many cars stand in it.
TEST_F(ManagerTabs, BothParkingLinesShowWhatTheCarParkIsPaidInAMinute) {
  StartManager(R"(object "Car park" { ConstructionIncome { constructionType = "CAR_PARK" } },)");
  Common::AmountCarOccupied = 3;
  Open(ConstructionType::STATS);
  Bus().Send("OpenShortStats");
  // The loop below runs until the first payment and would never end if the car park paid nothing.
  const double first = GameDataManager::totalMoney;
  while (GameDataManager::totalMoney == first) Frames();
  // Read just after a payment, so the next 180.5 seconds hold 180 of them. The extra half second
  // keeps the last one away from the edge, where a frame more or less would decide whether it
  // counts.
  const double before = GameDataManager::totalMoney;
  Wait(3 * 60 + 0.5);
  const double perMinute = (GameDataManager::totalMoney - before) / 3;
  // Makes the open screens read the income again before their texts are compared with what was
  // really paid.
  Bus().Send("CarIn");
  Frames(2);
  EXPECT_EQ(TextOf("ParkingSpaceEarningsTxt"), MoneyTextWithIcon(perMinute) + " / MIN");
  EXPECT_EQ(TextOf("ParkingIncomeTxt"), MoneyText(perMinute) + "/min");
}

}  // namespace
}  // namespace cove
