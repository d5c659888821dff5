#include "engine/text/culture.h"
#include "state/economy_manager.h"

namespace cove {

namespace {

struct Unit {
  double size;
  const char* suffix;
};
constexpr Unit kUnits[] = {{1e39, "D"}, {1e36, "U"}, {1e33, "d"}, {1e30, "N"}, {1e27, "O"}, {1e24, "S"}, {1e21, "s"},
                           {1e18, "Q"}, {1e15, "q"}, {1e12, "T"}, {1e9, "B"},  {1e6, "M"},  {1e3, "k"}};
constexpr double kBeyondTheUnits = 1e42;
constexpr int kDecimals = 2;

}  // namespace

std::string EconomyManager::ConvertToFormatCurrency(double money) {
  for (const auto& [size, suffix] : kUnits) {
    if (money >= size && money < kBeyondTheUnits) return FormatGrouped(money / size, kDecimals) + suffix;
  }
  return FormatGrouped(money, kDecimals);
}

}  // namespace cove
