#pragma once

#include <chrono>
#include <optional>
#include <string>
#include <string_view>

namespace cove {

/// A moment on the wall clock, with the zone it was read in.
struct DateTime {
  std::chrono::sys_time<std::chrono::milliseconds> utc;
  std::chrono::minutes offset{0};

  /// The calendar day in its own zone.
  std::chrono::year_month_day Date() const;
  /// Midnight at the start of that day.
  DateTime StartOfDay() const;

  /// The device's full text, ISO 8601 with the offset: "2027-01-01T12:00:00+00:00".
  std::string ToText() const;
  /// "1/9/27": month, day, year.
  std::string ToShortDateText() const;
  /// "01/09/2027".
  std::string ToDateText() const;
  /// Reads any of the three texts; a date alone means midnight in the zone `offset`. Nothing for any other text.
  static std::optional<DateTime> Parse(std::string_view text, std::chrono::minutes offset);

  friend std::chrono::duration<double> operator-(const DateTime& later, const DateTime& earlier) {
    return later.utc - earlier.utc;
  }
};

}  // namespace cove
