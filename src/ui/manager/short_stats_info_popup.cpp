/*
 * Shows the incomes from attractions, entrance and parking in a panel that a message toggles and a
 * tap on the background hides. While it is open, the figures are rewritten about once a second;
 * cars coming and going rewrite the parking line between those times.
 */
#include "ui/manager/short_stats_info_popup.h"

#include "engine/core/clock.h"
#include "engine/core/message_bus.h"
#include "engine/text/localization.h"
#include "engine/text/text.h"
#include "engine/widgets/button.h"
#include "state/const_string.h"
#include "ui/buttons/price_button.h"
#include "ui/manager/earnings.h"
#include "ui/popup/parts.h"

namespace cove {
namespace {

std::string PerMinute(double money) { return Localize("unit_per_minute", {MoneyText(money)}); }

}  // namespace

void ShortStatsInfoPopup::OnFirstRun() {
  Object& panel = GetObject();
  _popupGroup = &Part(panel, "PopupGroup");
  _parkingIncomeTxt = &Part<Text>(panel, "ParkingIncomeTxt");
  _EntranceTicketTxt = &Part<Text>(panel, "EntranceTicketIncomeTxt");
  _AttractionTxt = &Part<Text>(panel, "AttractionsIncomeTxt");
  Part<Button>(panel, "BgEvent").Clicked().Subscribe(this, [this] { Show(false); });

  // The same message opens and closes the panel, while the background tap above can only close it.
  Bus().Listen(ConstString::OpenShortStats, this, [this] { Show(!_isShowStats); }, Takes::NextFrame);
  Bus().Listen(ConstString::CarIn, this, &ShortStatsInfoPopup::WriteParkingLine, Takes::NextFrame);
  Bus().Listen(ConstString::CarOut, this, &ShortStatsInfoPopup::WriteParkingLine, Takes::NextFrame);
}

void ShortStatsInfoPopup::OnFrame() {
  if (!_isShowStats) return;
  _timeUpdateShortStats -= Time().Delta();
  if (_timeUpdateShortStats > 0) return;
  // Reset to a full second instead of adding one, so a long frame causes one refresh and not a run
  // of them to catch up.
  _timeUpdateShortStats = kRefreshSeconds;
  WriteLines();
}

void ShortStatsInfoPopup::Show(bool shown) {
  _isShowStats = shown;
  _popupGroup->SetActive(shown);
  // Written at once, because the timer keeps whatever was left when the panel was last hidden and
  // could leave old figures standing for up to a second.
  if (shown) WriteLines();
}

void ShortStatsInfoPopup::WriteLines() {
  _AttractionTxt->SetText(PerMinute(EconomyManager::CalculatorIncomeAllGameInPark()));
  _EntranceTicketTxt->SetText(PerMinute(EntranceEarnings()));
  WriteParkingLine();
}

void ShortStatsInfoPopup::WriteParkingLine() { _parkingIncomeTxt->SetText(PerMinute(ParkingEarnings())); }

}  // namespace cove
