#include <algorithm>
#include <cmath>

#include "engine/text/culture.h"
#include "state/economy_manager.h"

namespace cove {

namespace {

struct Unit {
  double size;
  const char* suffix;
};
constexpr Unit kUnits[] = {{1, ""},     {1e3, "k"},  {1e6, "M"},  {1e9, "B"},  {1e12, "T"}, {1e15, "q"}, {1e18, "Q"},
                           {1e21, "s"}, {1e24, "S"}, {1e27, "O"}, {1e30, "N"}, {1e33, "d"}, {1e36, "U"}, {1e39, "D"}};
constexpr int kDecimals = 2;
constexpr int kMostWholeDigits = 3;

/// The digits before the decimals of a positive amount written with two decimals. The rounding is that of the text
/// itself, so 999.995 has four.
std::ptrdiff_t WholeDigits(double amount) {
  const std::string text = FormatFixed(amount, kDecimals);
  return std::ranges::find_if_not(text, [](char c) { return c >= '0' && c <= '9'; }) - text.begin();
}

/// Beyond the last unit, a power of ten keeps the text short: "1.00e42".
std::string WithPowerOfTen(double money) {
  int power = static_cast<int>(std::floor(std::log10(money)));
  if (WholeDigits(money / std::pow(10, power)) > 1) ++power;  // 9.999e44 is written 1.00e45
  return FormatFixed(money / std::pow(10, power), kDecimals) + "e" + std::to_string(power);
}

}  // namespace

// The amount is rounded to what is written before its unit is chosen, so that 999,999.3 reads 1.00M and not 1,000.00k.
std::string EconomyManager::ConvertToFormatCurrency(double money) {
  if (money < 0 || !std::isfinite(money)) return FormatGrouped(money, kDecimals);
  for (const auto& [size, suffix] : kUnits) {
    if (WholeDigits(money / size) <= kMostWholeDigits) return FormatGrouped(money / size, kDecimals) + suffix;
  }
  return WithPowerOfTen(money);
}

}  // namespace cove
