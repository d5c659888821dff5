/*
 * Components that help try the game out by hand: test sends ticket purchases over the message bus,
 * ForTest switches the language from a dropdown, and PropertyHolder and Test write to the log. The
 * buttons reach them through the operations they offer by name in Offer, while Describe binds
 * their fields. ForFastTest also holds a money formatter that needs no instance.
 */
#include "debug/debug_tools.h"

#include <algorithm>
#include <cctype>
#include <cmath>

#include "engine/core/clock.h"
#include "engine/core/log.h"
#include "engine/core/message_bus.h"
#include "engine/scene/action_list.h"
#include "engine/text/culture.h"
#include "engine/text/localization.h"
#include "engine/widgets/dropdown.h"
#include "park/movers/car.h"
#include "state/game_data_manager.h"
#include "state/messages.h"
#include "ui/popup/parts.h"

namespace cove {

void test::Describe(Fields& fields) { fields("car", car); }

void test::Offer(Operations& operations) {
  operations("BuyShooting", BuyShooting);
  operations("BuyEntranceTicket", BuyEntranceTicket);
}

void test::BuyShooting() { Bus().Send(MessageName::BuyTicket(ConstructionType::BALLOON), TicketSale{false}); }

void test::BuyEntranceTicket() {
  Bus().Send(MessageName::BuyTicket(ConstructionType::ENTRANCE_TICKETS), TicketSale{false});
}

void ForTest::Offer(Operations& operations) {
  operations("ChangeLanguage", [this] { ChangeLanguage(); });
}

void ForTest::OnFirstRun() {
  _dropdown = &Part<Dropdown>(GetObject(), "Dropdown");
  // Entry 1 is Vietnamese and entry 0 stands for every other language. ChangeLanguage maps the
  // entries back the same way, so the two must change together.
  _dropdown->SetValue(GameDataManager::language.Get() == "Vietnamese" ? 1 : 0);
}

void ForTest::OnFrame() { _time -= Time().Delta(); }

void ForTest::ChangeLanguage() const {
  if (_time > 0) return;
  const std::string language = _dropdown->Value() == 1 ? "Vietnamese" : "English";
  // Both are set: the localization switches the texts, and the stored name is what OnFirstRun
  // reads to preset the dropdown.
  GameDataManager::language = language;
  TheLocalization().SetLanguage(language);
}

void PropertyHolder::Describe(Fields& fields) {
  fields("state", state);
  fields("valForAB", valForAB);
  fields("valForA", valForA);
  fields("valForC", valForC);
  fields("controllable", controllable);
}

void PropertyHolder::OnFrame() { LogError("controllable: {}", controllable ? "True" : "False"); }

void Test::Offer(Operations& operations) { operations.With<std::string>("OnHrefClick", OnHrefClick); }

void Test::OnHrefClick(std::string_view link) { LogInfo("Href clicked: {}", link); }

void ForFastTest::Describe(Fields& fields) {
  fields("second", second);
  fields("time", time);
  fields("money", money);
}

std::string ForFastTest::ConvertToFormatCurrency(double amount) {
  constexpr std::size_t kLength = 5;
  constexpr std::string_view kSuffixes = "kMBTqQsSONdUD";
  if (amount < 1000) return FormatNumber(amount).substr(0, amount < 10 ? kLength - 1 : kLength);

  const std::string grouped = FormatGrouped(amount, 0);
  const auto isDigit = [](unsigned char symbol) { return std::isdigit(symbol) != 0; };
  // Counts full groups of three after the leading digit: "1,500" has 4 digits and gives 1,
  // "12,345,678" has 8 and gives 2. Amounts from 1000 up give at least 1, so the index below
  // cannot fall under 0.
  const auto thousands = static_cast<std::size_t>(std::ranges::count_if(grouped, isDigit) - 1) / 3;
  std::string text = grouped.substr(0, kLength);
  while (text.back() == '0') text.pop_back();
  while (!isDigit(text.back())) text.pop_back();
  // For 1000, "1,000" loses its zeros, then the bare separator, and becomes "1 k". Amounts past
  // the last suffix keep that suffix.
  return fmt::format("{} {}", text, kSuffixes[std::min(thousands, kSuffixes.size()) - 1]);
}

}  // namespace cove
