/*
 * Drives small parks written in Lua by bus messages and direct calls, and checks what their
 * components make of them: money credited, a popup opened, wired actions run, a reward announced.
 * Results are read from `GameDataManager`, from the state of named objects, or from a listener
 * that the test puts on the bus before it acts.
 */
#include "engine/core/clock.h"
#include "state/bridges/event_show_construction_info_popup.h"
#include "state/bridges/send_event.h"
#include "state/game_data_manager.h"
#include "state/messages.h"
#include "support/state_test.h"

namespace cove {
namespace {

using enum ConstructionType;
using IncomeTest = StateTest;
using BridgeTest = StateTest;

TEST_F(IncomeTest, EachTicketIsCreditedByItsOwnConstructionAndThriceForAVip) {
  StartPark(R"(object "Wheel" { ConstructionIncome { constructionType = "WHEEL" } },
               object "Gate" { ConstructionIncome { constructionType = "ENTRANCE_TICKETS" } })");
  Frames(2);
  // The plain entrance price follows from the VIP row: 4.5 / 3 = 1.5. No object here earns for
  // BALLOON, so its sale must credit 0 and not fall to one of the other two.
  const std::tuple<std::string_view, bool, double> cases[] = {{"BuyTicket_WHEEL", false, 20},
                                                              {"BuyTicket_WHEEL", true, 60},
                                                              {"BuyTicket_ENTRANCE_TICKETS", true, 4.5},
                                                              {"BuyTicket_BALLOON", false, 0}};
  for (const auto& [message, isVip, credit] : cases) {
    GameDataManager::totalMoney = 0;
    Bus().Send(message, TicketSale{isVip});
    EXPECT_EQ(GameDataManager::totalMoney, credit) << message;
  }
}

TEST_F(IncomeTest, TheCarParkEarnsEveryGameSecond) {
  StartPark(R"(object "Cars" { ConstructionIncome { constructionType = "CAR_PARK" } })");
  Wait(3.5);
  // At scale 0 game time stands still, so the 3 real seconds that follow must add nothing. The
  // total was not zeroed first, so 201.5 includes whatever the park starts with.
  Time().SetScale(0);
  Wait(3);
  EXPECT_EQ(GameDataManager::totalMoney, 201.5);
}

TEST_F(BridgeTest, ATapOpensThePopupUnlessItWasADragOrOneIsOpen) {
  StartPark(R"(object "Wheel" { EventShowConstructionInfoPopup { constructionType = "WHEEL" } })");
  Frames(2);
  std::vector<ConstructionType> opened;
  Bus().Listen(
      "OpenPopupConstruction_", Owner::None(), [&](ConstructionType type) { opened.push_back(type); }, Takes::Now);
  auto& bridge = Named<EventShowConstructionInfoPopup>("Wheel");

  // The drag cancels just the release that ends it; the next release counts as a tap and opens the
  // popup.
  bridge.OnDrag({});
  bridge.OnPointerUp({});
  EXPECT_TRUE(opened.empty());
  bridge.OnPointerUp({});
  bridge.OnPointerUp({});
  EXPECT_THAT(opened, testing::ElementsAre(WHEEL));
  // Until this message the bridge takes the popup for open, which is why the second tap in a row
  // added nothing.
  Bus().Send("ClosePopupConstruction");
  bridge.OnPointerUp({});
  EXPECT_EQ(opened.size(), 2U);
}

TEST_F(BridgeTest, MessagesRunTheWiredActions) {
  StartPark(R"(object "Built" { active = false }, object "Ship" { active = false },
    object "Camera" { active = false }, object "Guard" { active = false },
    object "Bridges" {
      EventBuildNewConstruction { constructionType = "WHEEL", onBuildConstruction = { action("Built", "SetActive", true) } },
      EventCallship { upgradeSecurityCarParkingEvent = { action("Ship", "SetActive", true) } },
      EventUpgradeCamera { upgradeCameraEvent = { action("Camera", "SetActive", true) } },
      EventUpgradeSecurityCarParking { upgradeSecurityCarParkingEvent = { action("Guard", "SetActive", true) } },
    })");
  // A build of another type must not run the wheel's action; the first EXPECT_FALSE of the loop
  // would show it.
  Bus().Send("OnBuildConstruction", BALLOON);
  const std::pair<Message, std::string_view> cases[] = {{{"OnBuildConstruction", WHEEL}, "Built"},
                                                        {{"CallShip", 5}, "Ship"},
                                                        {{"UpgradeCamera"}, "Camera"},
                                                        {{"UpgradeSecurity"}, "Guard"}};
  for (const auto& [message, shown] : cases) {
    EXPECT_FALSE(Named(shown).IsActive()) << shown;
    Bus().Send(message);
    EXPECT_TRUE(Named(shown).IsActive()) << shown;
  }
}

TEST_F(BridgeTest, ARewardCarriesItsPlaceWhenItHasOne) {
  StartPark(R"(object "Pier" { position = { 1, 2, 3 }, FishStoreEvent { moneyTextPos = "." } },
               object "Boat" { EventIncreaseMoney {} })");
  std::vector<std::optional<Vec3>> places;
  const auto note = [&](const Message& message) {
    const auto* place = message.Payload<Vec3>();
    places.push_back(place != nullptr ? std::optional(*place) : std::nullopt);
  };
  Bus().Listen("IncreaseAdditionalMoney", Owner::None(), note, Takes::Now);

  Named<SendEventBase>("Pier").SendEvent();
  Named<SendEventBase>("Boat").SendEvent();
  EXPECT_THAT(places, testing::ElementsAre(Vec3(1, 2, 3), std::nullopt));
  // Both objects announce a reward, but just one of the two sends may add to this count.
  EXPECT_EQ(GameDataManager::amountTapBuildingFishing, 1);
}

}  // namespace
}  // namespace cove
