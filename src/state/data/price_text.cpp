/*
 * Parses prices written as text, and refuses a price field whose text is no finite number or is
 * negative.
 */
#include "state/data/price_text.h"

#include <charconv>
#include <cmath>

namespace cove {

std::optional<double> ParseAmount(std::string_view text) {
  double amount = 0;
  const auto [stop, error] = std::from_chars(text.data(), text.data() + text.size(), amount);
  // `from_chars` stops at the first character it cannot use, so "12abc" is caught by the
  // comparison with the end. It also reads "inf" and "nan", which the last test refuses.
  if (error != std::errc() || stop != text.data() + text.size() || !std::isfinite(amount)) return std::nullopt;
  return amount;
}

void Read(const Field& field, PriceText& out) {
  const std::optional<double> amount = ParseAmount(field.Text());
  if (!amount) field.FailExpecting("the text of a number");
  if (*amount < 0) field.FailExpecting("the text of a price of 0 or more");
  out = {field.Text(), *amount};
}

}  // namespace cove
