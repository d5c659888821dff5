/*
 * Writes numbers with ICU in the device's culture. The public functions choose a style and a
 * number of digits and meet in `Format`, which keeps one formatter for each combination and reuses
 * it.
 */
#include "engine/text/culture.h"

#include <map>
#include <tuple>

#include <unicode/numberformatter.h>

#include "engine/machine/machine.h"

namespace cove {
namespace {

enum class Style { Grouped, Fixed, Significant };

// Few enough digits to hide binary noise: 0.1 + 0.2 is stored as 0.30000000000000004 and shows as
// 0.3.
constexpr int kDoubleDigits = 15;
constexpr int kFloatDigits = 7;

icu::number::LocalizedNumberFormatter MakeFormatter(const std::string& culture, Style style, int digits) {
  using icu::number::Precision;
  UErrorCode status = U_ZERO_ERROR;
  icu::Locale locale = icu::Locale::createCanonical(culture.c_str());
  // Asks for the digits 0 to 9 even where the culture prefers others.
  locale.setKeywordValue("numbers", "latn", status);
  // ICU would round a half to the even neighbour; here 2.5 without decimals gives 3, and -2.5
  // gives -3. The sign setting drops the minus of a rounded zero, so -0.001 with two decimals
  // shows no sign.
  return icu::number::NumberFormatter::withLocale(locale)
      .precision(style == Style::Significant ? Precision(Precision::maxSignificantDigits(digits))
                                             : Precision(Precision::fixedFraction(digits)))
      .roundingMode(UNUM_ROUND_HALFUP)
      .sign(UNUM_SIGN_NEGATIVE)
      .grouping(style == Style::Grouped ? UNUM_GROUPING_ON_ALIGNED : UNUM_GROUPING_OFF);
}

std::string Format(double value, Style style, int digits) {
  static std::map<std::tuple<std::string, Style, int>, icu::number::LocalizedNumberFormatter> formatters;
  // The culture is part of the key, so a change of it on the device takes effect with the next
  // call.
  const std::tuple key(TheDevice().Culture(), style, digits);
  auto found = formatters.find(key);
  if (found == formatters.end()) found = formatters.emplace(key, MakeFormatter(std::get<0>(key), style, digits)).first;

  UErrorCode status = U_ZERO_ERROR;
  std::string text;
  found->second.formatDouble(value, status).toTempString(status).toUTF8String(text);
  return text;
}

}  // namespace

std::string FormatGrouped(double value, int decimals) { return Format(value, Style::Grouped, decimals); }
std::string FormatFixed(double value, int decimals) { return Format(value, Style::Fixed, decimals); }
std::string FormatNumber(double value) { return Format(value, Style::Significant, kDoubleDigits); }
std::string FormatNumber(float value) { return Format(value, Style::Significant, kFloatDigits); }

}  // namespace cove
