#pragma once

#include "engine/widgets/rect.h"
#include "presentation/register.h"
#include "progression/boosters/register_boosters.h"
#include "state/economy_manager.h"
#include "state/game_data_manager.h"
#include "support/offer_test.h"
#include "ui/constructions/ticket_building_ui.h"
#include "ui/display/game_play_ui.h"

namespace cove {

/// A park with a queue of 4 places at its one attraction, and one booth whose line holds 10.
class BoosterTest : public OfferTest {
 protected:
  static constexpr std::string_view kShip = "NotificationCallShip";
  static constexpr std::string_view kCheckIn = "NotificationFreeCheckinBtn";
  static constexpr std::string_view kInvestor = "NotificationInvestorBtn";
  /// Long enough for a widget to finish sliding.
  static constexpr double kSlide = 0.6;

  BoosterTest() {
    RegisterPresentation(registry);
    RegisterBoosters(registry);
    files["lib/booster_scene.lua"] = ReadFile(ProjectFolder() / "tests/progression/boosters/booster_scene.lua");
    files["prefabs/Effects/MoneyEffect.lua"] = "return object 'Money text' { Text {}, MoneyEffect {} }";
    dataChanges = R"(
      data.listDialogData.lstDialogData = each({
        "INVESTER_REWARD_MONEY", "INVESTER_REWARD_GOLD", "CALL_SHIP", "FREE_CHECKIN", "INCREASE_SPEED_GAME",
        "INCREASE_REVENUE",
      }, function(kind) return { dialogType = kind, content = "view ads to win" } end)
    )";
  }

  /// `boosters` are the components of one object, "Boosters".
  void StartWith(std::string_view boosters) {
    StartPark(fmt::format("(require 'lib.booster_scene'), object 'Boosters' {{ {} }}", boosters));
    // Without its first run, the row is only its count.
    Object& row = TheWorld().Create("Booth row");
    row.SetActive(false);
    GamePlayUI::Instance->lstTicketBuildingUI.emplace_back(&row.Add<TicketBuildingUI>());
    Frames(2);
  }

  static void SetBoothLine(int guests) {
    GamePlayUI::Instance->lstTicketBuildingUI.front()->amountUserInQueue = guests;
    Bus().Send(ConstString::CheckAdsFreeCheckIn);
  }
  /// A guest joins the attraction's queue, and makes it that long.
  static void QueueGrowsTo(int guests) {
    EconomyManager::UserInQueue = guests - 1;
    Bus().Send(ConstString::GuestInQueueEvent);
  }
  bool IsOffered(std::string_view button) {
    Wait(kSlide);
    return Named<Button>(button).IsInteractable();
  }
  void OpenOffer(std::string_view button) {
    ASSERT_TRUE(IsOffered(button)) << button;
    Named<Button>(button).Click();
  }
  static Vec2 PlaceOf(std::string_view widget) { return Named<Rect>(widget).AnchoredPosition(); }
  static std::string Countdown(std::string_view panel) { return Named(panel).Find("TimeTxt")->Get<Text>()->GetText(); }
  static double Money() { return GameDataManager::totalMoney; }
  static int Views(AdsType kind) { return GameDataManager::GetAmountUserViewAds(kind); }

  /// How many of 200 offers of an investor whose wait is 0 pay gold.
  int GoldOffers() {
    frameSeconds = 0.1F;
    int gold = 0;
    for (int offer = 0; offer < 200; ++offer) {
      OpenOffer(kInvestor);
      const bool isGold = OpenPanel() == "InvestGoldDialog";
      const int before = GameDataManager::totalGold;
      Accept();
      EXPECT_EQ(GameDataManager::totalGold > before, isGold);
      gold += isGold ? 1 : 0;
      Frames();
    }
    return gold;
  }
};

}  // namespace cove
