/*
 * Runs the entrance's sheet, which shows ticket income, booths and visitors per minute, and sells
 * further booths. The stored booth count drives it: it tells how many rows to create at setup,
 * which data row prices the next booth, and when building ends. A purchase raises that count,
 * pays, adds one row to the list and then reports to the rest of the game.
 */
#include "ui/constructions/entrance_ticket_info_popup.h"

#include <fmt/format.h>

#include "engine/text/culture.h"
#include "engine/text/localization.h"
#include "engine/text/text.h"
#include "engine/widgets/scroll_list.h"
#include "state/data/table.h"
#include "state/data/ticket_building_data.h"
#include "state/economy_manager.h"
#include "state/game_data_manager.h"
#include "state/master.h"
#include "ui/constructions/ticket_building_ui.h"
#include "ui/display/game_play_ui.h"
#include "ui/popup/records.h"

namespace cove {
namespace {

using State = GameDataManager;
constexpr ConstructionType kEntrance = ConstructionType::ENTRANCE_TICKETS;

const ListTicketBuildingData& BoothsData() { return *State::Instance->ticketBuildingData; }
const TicketBuildingData& Booth(int index) { return *NearestRow(BoothsData().lstTicketBuilding, index); }
bool AreAllBuilt() { return State::currentAmountEntranceTicket >= BoothsData().maxLineTicketEntrance; }
// Booths are indexed from 0, so the current count is the index of the next one: with booths 0 to 2
// built, row 3 holds the price.
double PriceOfNextBooth() { return Booth(State::currentAmountEntranceTicket).PriceBuild; }

}  // namespace

void EntranceTicketInfoPopup::OnFirstRun() {
  SetUpSheet("ClosePopup", "NotificationTutorialTicketSkipTut", State::isShowedNotificationTicketSkipTut);
  _parentListTicket = &Find("ContentUpgradeEntranceTicket");
  _ticketPriceTxt = Find<Text>("TicketPriceTxt");
  _entranceTicketTxt = Find<Text>("EntranceTicketsTxt");
  _visitorTxt = Find<Text>("VisitorTxt");
  _buildingBtn = PriceButton(GetObject(), {"BuildingBtn", "BuildPriceTxt", "BuildingInfoTxt", "MaxBuildPrice"});
  // Recreates the rows of booths that are already owned; later rows come from
  // CallbackBuildNewTicket.
  for (int booth = 0; booth < State::currentAmountEntranceTicket; ++booth) CreateRow(booth);
}

Object& EntranceTicketInfoPopup::CreateRow(int booth) {
  Object& object = Instantiate(Master::LoadPrefab("Constructions/TicketBuildingUI"), _parentListTicket);
  // Places the row at its booth's position, ahead of other content that stands after the booths in
  // the same list.
  object.SetSiblingIndex(booth);
  auto* row = object.Get<TicketBuildingUI>();
  row->indexBuilding = booth;
  row->InitData(Booth(booth));
  // The row is also registered in the list shared through GamePlayUI, so creating one has an
  // effect outside this popup.
  GamePlayUI::Instance->lstTicketBuildingUI.emplace_back(row);
  return object;
}

void EntranceTicketInfoPopup::OnOpening(ConstructionType /*type*/) {
  // Purchases made elsewhere can alter the figures, so these two messages redraw them while the
  // sheet is open.
  ListenWhileOpen(ConstString::BuildNewGameInPark, [this] { ShowFigures(); });
  ListenWhileOpen(ConstString::UpgradeEntrance, [this] { ShowFigures(); });
  OnRequest(UpgradeType::_UPGRADE_BUILD_NEW_TICKET, [this] { CallbackBuildNewTicket(); });
  ShowFigures();
}

void EntranceTicketInfoPopup::InitData() {
  ShowFigures();
  UpdateButtons();
}

void EntranceTicketInfoPopup::ShowFigures() const {
  _ticketPriceTxt->SetText(MoneyText(EconomyManager::CalculatorIncomeEntranceTicket()));
  _entranceTicketTxt->SetText(
      fmt::format("{}/{}", State::currentAmountEntranceTicket.Get(), BoothsData().maxLineTicketEntrance));
  _visitorTxt->SetText(Localize("unit_per_minute", {FormatNumber(EconomyManager::CalculatorTotalVisitorInMin())}));
}

void EntranceTicketInfoPopup::UpdateButtons() {
  if (AreAllBuilt()) {
    _buildingBtn.ShowMaximum();
  } else {
    _buildingBtn.ShowPrice(MoneyText(PriceOfNextBooth()), CanPay(PriceOfNextBooth()));
  }
}

void EntranceTicketInfoPopup::CallbackBuildNewTicket() {
  // Read before the count rises, since the price depends on it; afterwards the same call would
  // price the booth after this one.
  const double price = PriceOfNextBooth();
  if (AreAllBuilt() || !CanPay(price)) return;
  // The old count becomes the new booth's index: with 3 booths, the new one gets index 3 and the
  // count becomes 4.
  const int booth = State::currentAmountEntranceTicket;
  // Raised before the money is taken, so that the redraw after the money change offers the
  // following booth or the maximum state.
  ++State::currentAmountEntranceTicket;
  State::totalMoney -= price;

  ScrollList::Reveal(CreateRow(booth));
  ShowFigures();
  Bus().Send(MessageName::Upgrade(kEntrance, UpgradeType::_UPGRADE_BUILD_NEW_TICKET_SUCCESS));
  if (RaiseRecord(State::currentAmountEntranceTicketQuest, booth + 1)) {
    SendQuestProgress(kEntrance, QuestType::BUILD_NEW_TICKET, booth);
  }
}

}  // namespace cove
