/*
 * Runs one booth's row: it shows level, price, visitor rate and line, and sells levels through a
 * button that can be held. The booth's level is kept twice, in GameDataManager and in
 * _currentLevel, and UpgradeTimeTicket raises both together. What the row shows of prices and
 * guests follows messages, while check-in times go out as UpgradeEntrance messages. The caller
 * sets indexBuilding before InitData, since the stored level, the costs and the name of the queue
 * message all depend on it.
 */
#include "ui/constructions/ticket_building_ui.h"

#include <algorithm>

#include <fmt/format.h>

#include "engine/core/routine.h"
#include "engine/text/culture.h"
#include "engine/text/localization.h"
#include "engine/text/localized_text.h"
#include "engine/text/text.h"
#include "state/data/ticket_building_data.h"
#include "state/economy_manager.h"
#include "state/game_data_manager.h"
#include "state/messages.h"
#include "ui/buttons/click.h"
#include "ui/buttons/hold_button.h"
#include "ui/popup/parts.h"
#include "ui/popup/records.h"

namespace cove {
namespace {

using State = GameDataManager;

constexpr HoldPace kPace{.firstInterval = 0.5F, .laterInterval = 0.5F, .speedUp = 0.04F};
/// By then the entrance has opened the booth's line.
constexpr Seconds kFirstReport{1};
// How full a line is, in percent, when it counts as normal and as overloaded.
constexpr int kNormalFrom = 40;
constexpr int kOverloadedFrom = 80;

// Levels count from 0, and without open booths the result is 0 too. Booths at 2, 5 and 0 give 5.
int HighestBoothLevel() {
  int highest = 0;
  for (int booth = 0; booth < State::currentAmountEntranceTicket; ++booth) {
    highest = std::max(highest, State::GetLevelEntranceTicket(booth));
  }
  return highest;
}

}  // namespace

void TicketBuildingUI::InitData(const TicketBuildingData& data) {
  ticketBuildingDataData = &data;
  _currentLevel = State::GetLevelEntranceTicket(indexBuilding);
  After(this, kFirstReport, [this] { SendDurationTicketEntrance(); });

  Object& row = GetObject();
  _upgradeBtn = PriceButton(row, {"UpgradeBtn", "UpgradePriceTxt", "UpgradePriceInfoTxt", "MaxObj"});
  // Each firing is a complete purchase, so UpgradeTimeTicket checks the money and the maximum
  // every time.
  Part(row, "UpgradeBtn").Add<HoldButton>(kPace).Fired().Subscribe(this, [this] { UpgradeTimeTicket(); });
  _userAttendedInfo = &Part<LocalizedText>(row, "UserAttendedInfo");
  _levelBuildingTxt = &Part<LocalizedText>(row, "LevelBuildingTxt");
  _peopleInQueueTxt = &Part<Text>(row, "PeopleInQueueTxt");
  _goodStatus = &Part(row, "GoodStatus");
  _normalStatus = &Part(row, "NormalStatus");
  _overLoadStatus = &Part(row, "OverLoadStatus");

  Part<Text>(row, "IndexBuildingTxt").SetText(fmt::format("0{}", indexBuilding + 1));
  // The row starts as good and stays so until the first message about its line arrives.
  _goodStatus->SetActive(true);
  ShowVisitors();
  ShowLevel();
  StateButtonUpgrade();

  const auto listen = [this](std::string_view name, auto operation) {
    Bus().Listen(name, this, operation, Takes::NextFrame);
  };
  listen(ConstString::EventTotalMoneyChange, &TicketBuildingUI::StateButtonUpgrade);
  // The name contains the booth's index, so the row hears about its own line only. The message
  // without an index, below, refreshes the visitor rate.
  listen(MessageName::UpdateQueueTicketEntrance(indexBuilding), &TicketBuildingUI::CallbackUpdateStateUiPeopleInQueue);
  listen(ConstString::ChangeSpeedCheckOut, &TicketBuildingUI::SendDurationTicketEntrance);
  listen(ConstString::UpdateQueueTicketEntrance, &TicketBuildingUI::ShowVisitors);
}

// With a MaxLevel of 10 the levels run from 0 to 9 and are shown as 1 to 10.
bool TicketBuildingUI::IsAtMaximum() const { return _currentLevel >= ticketBuildingDataData->MaxLevel - 1; }

void TicketBuildingUI::ShowLevel() const { _levelBuildingTxt->SetKey(fmt::format("level#{}", _currentLevel + 1)); }

void TicketBuildingUI::ShowVisitors() {
  const std::string rate =
      Localize("unit_per_minute", {FormatNumber(EconomyManager::GetClientAttendedInTimeTicketEntrance(indexBuilding))});
  _userAttendedInfo->SetKey("client_attack_to#" + rate);
  _userAttendedInfo->Get<Text>()->SetText(Localize("client_attack_to") + rate);
}

void TicketBuildingUI::StateButtonUpgrade() {
  if (IsAtMaximum()) {
    _upgradeBtn.ShowMaximum();
    return;
  }
  const double cost = EconomyManager::CalculatorCostTicketEntrance(indexBuilding);
  _upgradeBtn.ShowPrice(MoneyText(cost), CanPay(cost));
}

void TicketBuildingUI::UpgradeTimeTicket() {
  PlayClick();
  // Taken before the level is raised, so that the player pays for the level being bought and not
  // for the one after it.
  const double cost = EconomyManager::CalculatorCostTicketEntrance(indexBuilding);
  if (!CanPay(cost) || IsAtMaximum()) return;
  State::SetLevelEntranceTicket(indexBuilding, ++_currentLevel);
  ShowLevel();
  ShowVisitors();
  State::totalMoney -= cost;
  // Has to follow SetLevelEntranceTicket: the duration is asked for by booth index alone, without
  // the new level being handed over.
  SendDurationTicketEntrance();
  if (RaiseRecord(&State::GetLevelQuestEntranceTicket, &State::SetLevelQuestEntranceTicket, indexBuilding,
                  _currentLevel)) {
    // Reports the best of all open booths: if this one reaches 3 while another has 5, the quest is
    // told 5.
    SendQuestProgress(ConstructionType::ENTRANCE_TICKETS, QuestType::LEVEL_HIGHEST_TICKET, HighestBoothLevel());
  }
}

void TicketBuildingUI::SendDurationTicketEntrance() {
  const float duration = EconomyManager::GetTimeCheckInTicketEntrance(indexBuilding);
  Bus().Send(ConstString::UpgradeEntrance, EntranceUpgrade{.indexBuilding = indexBuilding, .duration = duration});
}

void TicketBuildingUI::CallbackUpdateStateUiPeopleInQueue(int guests) {
  const int places = State::Instance->ticketBuildingData->maxQueue;
  // Multiplying instead of dividing keeps the limits exact in whole numbers. With 10 places, 0 to
  // 3 guests are good, 4 to 7 normal, and 8 or more overloaded. Since the first limit lies below
  // the second, one status shows at a time. With 0 places even an empty line counts as overloaded.
  const bool isGood = guests * 100 < kNormalFrom * places;
  const bool isOverloaded = guests * 100 >= kOverloadedFrom * places;
  _goodStatus->SetActive(isGood);
  _normalStatus->SetActive(!isGood && !isOverloaded);
  _overLoadStatus->SetActive(isOverloaded);
  _peopleInQueueTxt->SetText(std::to_string(guests));
  // Stored before the message goes out, so that a listener that adds up the lines with
  // GuestsInLines gets the new number.
  amountUserInQueue = guests;
  Bus().Send(ConstString::CheckAdsFreeCheckIn);
}

int GuestsInLines(const std::vector<Handle<TicketBuildingUI>>& rows) {
  int guests = 0;
  // An empty handle counts as no guests.
  for (const Handle<TicketBuildingUI>& row : rows) guests += row ? row->amountUserInQueue : 0;
  return guests;
}

}  // namespace cove
