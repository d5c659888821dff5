/*
 * Reads and writes wall-clock moments as text, keeping UTC and the zone offset apart. Calendar
 * days are worked out in local time, by adding the offset, and results go back to UTC by
 * subtracting it. Parsing runs straight through a scanner that remembers failure, so the text is
 * judged once, at the end.
 */
#include "engine/machine/date_time.h"

#include <charconv>
#include <cstdlib>

#include <fmt/format.h>

namespace cove {
namespace {

namespace chrono = std::chrono;

/// Takes numbers and separators off the front of a text, and remembers whether all were there.
class Scanner {
 public:
  explicit Scanner(std::string_view text) : _rest(text) {}

  // After a failure this and later calls return 0. A sign is refused because the number is
  // unsigned, and leading zeros are accepted, so "1" and "01" read alike.
  int Number(unsigned limit) {
    unsigned number = 0;
    const auto [end, error] = std::from_chars(_rest.data(), _rest.data() + _rest.size(), number);
    _isGood = _isGood && error == std::errc{} && number <= limit;
    _rest.remove_prefix(end - _rest.data());
    return _isGood ? static_cast<int>(number) : 0;
  }
  int NumberAfter(char separator, unsigned limit) {
    _isGood = Skip(separator) && _isGood;
    return Number(limit);
  }
  bool Skip(char symbol) {
    if (!_rest.starts_with(symbol)) return false;
    _rest.remove_prefix(1);
    return true;
  }
  bool ReadAll() const { return _isGood && _rest.empty(); }

 private:
  std::string_view _rest;
  bool _isGood = true;
};

constexpr unsigned kLastYear = 9999;

}  // namespace

// Rounding down, not towards zero, also gives the right day before 1970.
chrono::year_month_day DateTime::Date() const { return chrono::floor<chrono::days>(utc + offset); }

// Midnight in a zone of +120 minutes is 22:00 UTC on the day before.
DateTime DateTime::StartOfDay() const { return {chrono::sys_days(Date()) - offset, offset}; }

std::string DateTime::ToText() const {
  const chrono::year_month_day date = Date();
  const chrono::hh_mm_ss time(utc - StartOfDay().utc);
  // The sign is printed apart from the digits: -330 minutes become "-05:30".
  const auto zone = std::abs(offset.count());
  return fmt::format("{:04}-{:02}-{:02}T{:02}:{:02}:{:02}{}{:02}:{:02}", int{date.year()}, unsigned{date.month()},
                     unsigned{date.day()}, time.hours().count(), time.minutes().count(), time.seconds().count(),
                     offset.count() < 0 ? '-' : '+', zone / 60, zone % 60);
}

std::string DateTime::ToShortDateText() const {
  const chrono::year_month_day date = Date();
  return fmt::format("{}/{}/{:02}", unsigned{date.month()}, unsigned{date.day()}, int{date.year()} % 100);
}

std::string DateTime::ToDateText() const {
  const chrono::year_month_day date = Date();
  return fmt::format("{:02}/{:02}/{:04}", unsigned{date.month()}, unsigned{date.day()}, int{date.year()});
}

std::optional<DateTime> DateTime::Parse(std::string_view text, chrono::minutes offset) {
  Scanner scanner(text);
  int year = 0;
  int month = 0;
  int day = 0;
  chrono::seconds time{0};
  // A slash marks the two short forms, which keep the caller's offset and a time of zero.
  if (text.find('/') != std::string_view::npos) {
    month = scanner.Number(12);
    day = scanner.NumberAfter('/', 31);
    year = scanner.NumberAfter('/', kLastYear);
    // "27" becomes 2027. The 0 of a failed scan changes too, but ReadAll still refuses that text.
    if (year < 100) year += 2000;
  } else {
    year = scanner.Number(kLastYear);
    month = scanner.NumberAfter('-', 12);
    day = scanner.NumberAfter('-', 31);
    time += chrono::hours(scanner.NumberAfter('T', 23));
    time += chrono::minutes(scanner.NumberAfter(':', 59));
    // The limit of 60 admits a leap second, which runs over into the next minute.
    time += chrono::seconds(scanner.NumberAfter(':', 60));
    // The full form names its own zone, which replaces the caller's.
    offset = {};
    if (!scanner.Skip('Z')) {
      const bool isWest = scanner.Skip('-');
      offset += chrono::hours(isWest ? scanner.Number(23) : scanner.NumberAfter('+', 23));
      offset += chrono::minutes(scanner.NumberAfter(':', 59));
      // Hours and minutes are negated together, so "-05:30" gives -330.
      if (isWest) offset = -offset;
    }
  }
  // The limits above allow day 31 in any month; ok() turns down dates such as February 30.
  const chrono::year_month_day date = chrono::year(year) / month / day;
  if (!scanner.ReadAll() || !date.ok()) return std::nullopt;
  return DateTime{chrono::sys_days(date) + time - offset, offset};
}

}  // namespace cove
