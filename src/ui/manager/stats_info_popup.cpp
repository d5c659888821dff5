/*
 * Runs the statistics tab: earnings by source, two coloured gauges for queues and parking, and a
 * row for each active attraction. OnFirstRun finds the widgets, creates the rows and subscribes to
 * events; later builds add their rows through OnBuilt. Opening the tab rewrites the whole summary,
 * while a routine refreshes the gauges each second even when the tab is hidden. The queue gauge
 * reads a stored list of booth rows, which is collected anew when a ticket booth is added.
 */
#include "ui/manager/stats_info_popup.h"

#include "engine/scene/world.h"
#include "engine/text/localization.h"
#include "engine/text/text.h"
#include "engine/widgets/image.h"
#include "state/data/car_park_content.h"
#include "state/data/game_in_park_data.h"
#include "state/data/table.h"
#include "state/data/ticket_building_data.h"
#include "state/game_data_manager.h"
#include "state/master.h"
#include "state/messages.h"
#include "ui/buttons/price_button.h"
#include "ui/constructions/ticket_building_ui.h"
#include "ui/manager/earnings.h"
#include "ui/manager/game_in_park_stats_ui.h"
#include "ui/popup/parts.h"

namespace cove {
namespace {

constexpr Seconds kFirstGaugeUpdate{0.1};
constexpr Seconds kGaugePeriod{1};
constexpr int kGuestsPerCar = 2;

constexpr float kBusyPercent = 30;
constexpr float kCrowdedPercent = 70;
constexpr Color kCalm = Color::FromBytes(0, 93, 200);
constexpr Color kBusy = Color::FromBytes(243, 139, 9);
constexpr Color kCrowded = Color::FromBytes(243, 57, 8);

// Turns a share of places taken into a colour. Each limit belongs to the higher band: 3 of 10 is
// 30 percent and already busy, 7 of 10 is 70 percent and already crowded.
Color ColorOfLoad(int taken, int places) {
  const float percent = static_cast<float>(taken) * 100 / static_cast<float>(places);
  if (percent < kBusyPercent) return kCalm;
  return percent < kCrowdedPercent ? kBusy : kCrowded;
}

std::string MoneyPerMinute(double money) { return Localize("unit_per_minute_upper", {MoneyTextWithIcon(money)}); }

}  // namespace

void StatsInfoPopup::OnFirstRun() {
  Object& tab = GetObject();
  _popupGroup = &Part(tab, "StatsPopupGroup");
  _attractionRideEarningsTxt = &Part<Text>(tab, "AttractionEarningsTxt");
  _entranceFeeEarningsTxt = &Part<Text>(tab, "EntranceFeeEarningsTxt");
  _parkingSpaceEarningsTxt = &Part<Text>(tab, "ParkingSpaceEarningsTxt");
  _visitorRateTxt = &Part<Text>(tab, "VisitorRateTxt");
  _attractionRideCapacityTxt = &Part<Text>(tab, "AttractionRideCapacityTxt");
  _queuesTxt = &Part<Text>(tab, "QueuesTxt");
  _freeParkingSpacesTxt = &Part<Text>(tab, "FreeParkingSpacesTxt");
  _bgQueuesImg = &Part<Image>(tab, "BgQueuesImg");
  _bgFreeParkingSpacesImg = &Part<Image>(tab, "BgFreeParkingSpacesImg");
  _parentGameInParkStats = &Part(tab, "ContentGameInParkStats");

  StartRoutine(this, KeepGaugesUpToDate());
  // Covers the attractions that are active now. Later ones arrive with the build message, so each
  // way of adding a row has its own moment.
  for (const GameInParkData* game : GameDataManager::GetListGameInParkActive()) CreateRow(*game);

  Bus().Listen(MessageName::Upgrade(ConstructionType::ENTRANCE_TICKETS, UpgradeType::_UPGRADE_BUILD_NEW_TICKET_SUCCESS),
               this, &StatsInfoPopup::CollectBoothRows, Takes::NextFrame);
  Bus().Listen(ConstString::BuildNewConstruction, this, &StatsInfoPopup::OnBuilt, Takes::NextFrame);
  Bus().Listen(ConstString::CarIn, this, &StatsInfoPopup::OnCarsChanged, Takes::NextFrame);
  Bus().Listen(ConstString::CarOut, this, &StatsInfoPopup::OnCarsChanged, Takes::NextFrame);
}

Routine StatsInfoPopup::KeepGaugesUpToDate() {
  co_await kFirstGaugeUpdate;
  // Needed before the first gauge update, since the list of booths is empty until then and the
  // queues would read as nobody waiting.
  CollectBoothRows();
  while (true) {
    UpdateStateQueueStats();
    UpdateStateFreeParkingStats();
    co_await kGaugePeriod;
  }
}

void StatsInfoPopup::CollectBoothRows() {
  const std::vector<TicketBuildingUI*> rows = FindAllByType<TicketBuildingUI>(Among::All);
  // The list is replaced as a whole, so collecting again after an upgrade leaves no duplicates.
  _lstTicketBuilding.assign(rows.begin(), rows.end());
}

void StatsInfoPopup::CreateRow(const GameInParkData& game) const {
  Instantiate(Master::LoadPrefab("Constructions/GameInParkStatsUI"), _parentGameInParkStats.Get())
      .Get<GameInParkStatsUI>()
      ->InitData(game);
}

void StatsInfoPopup::OnBuilt(ConstructionType type) {
  // The build message may name a kind that has no attraction data; such a kind gets no row.
  if (const GameInParkData* game = GameDataManager::GetGameInParkDataFromConstructionType(type)) CreateRow(*game);
}

void StatsInfoPopup::InitTab() {
  EconomyManager::Instance->CallbackUpgradeTicket();
  // The rows listen for this and refresh on the next frame; the summary is written directly below.
  Bus().Send(ConstString::UpdateStatusProfit);
  _popupGroup->SetActive(true);
  InitDescription();
}

void StatsInfoPopup::InitDescription() const {
  _attractionRideEarningsTxt->SetText(MoneyPerMinute(EconomyManager::CalculatorIncomeAllGameInPark()));
  _entranceFeeEarningsTxt->SetText(MoneyPerMinute(EntranceEarnings()));
  _parkingSpaceEarningsTxt->SetText(MoneyPerMinute(ParkingEarnings()));

  // The parking level picks the number of cars from the upgrade table, and each car counts as two
  // guests: 5 cars give a rate of 10.
  const int cars = NearestRow(GameDataManager::Instance->carParkContent->lstCarEntranceDataUpgrade,
                              GameDataManager::currentLevelParkSpacing);
  _visitorRateTxt->SetText(Localize("unit_per_minute_upper", {std::to_string(kGuestsPerCar * cars)}));

  int seats = 0;
  // Adds up the seats of the active attractions only; those not yet built do not count.
  for (const GameInParkData* game : GameDataManager::GetListGameInParkActive()) {
    seats += GameDataManager::GetAmountSeatConstruction(game->constructionType);
  }
  _attractionRideCapacityTxt->SetText(std::to_string(seats));

  UpdateStateQueueStats();
  UpdateStateFreeParkingStats();
}

void StatsInfoPopup::OnCarsChanged() {
  // Nothing is lost by skipping this while the tab is hidden, since InitDescription writes both
  // figures again on opening.
  if (!_popupGroup->IsActiveSelf()) return;
  _parkingSpaceEarningsTxt->SetText(MoneyPerMinute(ParkingEarnings()));
  UpdateStateFreeParkingStats();
}

void StatsInfoPopup::UpdateStateQueueStats() const {
  const int waiting = GuestsInLines(_lstTicketBuilding);
  // Capacity is the number of ticket booths times the longest queue allowed at one. With 2 booths
  // and a limit of 10 there are 20 places, so 6 guests waiting make 30 percent and the busy
  // colour.
  const int places =
      GameDataManager::currentAmountEntranceTicket * GameDataManager::Instance->ticketBuildingData->maxQueue;
  _queuesTxt->SetText(std::to_string(waiting));
  _bgQueuesImg->SetColor(ColorOfLoad(waiting, places));
}

void StatsInfoPopup::UpdateStateFreeParkingStats() const {
  const int spaces = GameDataManager::GetAmountCarSpacing();
  // The text counts the free spaces while the colour goes by the taken ones: with 15 of 20
  // occupied it reads 5, and 75 percent gives the crowded colour.
  _freeParkingSpacesTxt->SetText(std::to_string(spaces - Common::AmountCarOccupied));
  _bgFreeParkingSpacesImg->SetColor(ColorOfLoad(Common::AmountCarOccupied, spaces));
}

}  // namespace cove
